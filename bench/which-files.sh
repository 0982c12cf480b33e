#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Times the README's two ways to the files of a tree that carry texts, in
# one run: one `tarvix` per file (the way of 1.3.0 and before), and `grep`
# finding the marker first, with `tarvix` run on those files alone. Prints
# the median of each (hyperfine, page cache warm) and their ratio, and the
# count of files in the tree and of those that hold the marker.
#
#   bench/which-files.sh [TREE]      # /usr/lib by default
#   RUNS=5 bench/which-files.sh      # timed runs of each (3 by default)
#
# Both write into /dev/null: what is timed is the finding and the scanning.
# The first one's status is that of the last file of a batch, and so says
# nothing: it is set aside.
# Needs hyperfine (installed from Debian when missing, as root) and a
# tarvix on PATH, or TARVIX naming one.
set -euo pipefail
tree=${1:-/usr/lib}
runs=${RUNS:-3}
tool=${TARVIX:-$(command -v tarvix || true)}
[ -x "$tool" ] || { echo "bench: no tarvix on PATH; name one in TARVIX" >&2; exit 1; }
if ! command -v hyperfine >/dev/null; then
  [ "$(id -u)" = 0 ] || { echo "bench: please install hyperfine" >&2; exit 1; }
  apt-get -o DPkg::Lock::Timeout=600 update -qq
  DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq hyperfine >/dev/null
fi
PATH=$(dirname "$tool"):$PATH
export PATH

per_file='find "$TREE" -type f -exec sh -c '\''for f; do [ -n "$(tarvix < "$f" | head -c 1)" ] && printf "%s\n" "$f"; done'\'' sh {} +'
grep_first='LC_ALL=C grep -rlsZaF -- "@(#)" "$TREE" | xargs -0r sh -c '\''s=0; for f; do tarvix "$f" || s=1; echo; done; exit $s'\'' sh'
export TREE=$tree

files=$(find "$tree" -type f | wc -l)
marked=$(LC_ALL=C grep -rlsaF -- '@(#)' "$tree" | wc -l || true)
json=$(mktemp)
trap 'rm -f "$json"' EXIT
hyperfine --style basic --warmup 1 --runs "$runs" --shell bash --export-json "$json" \
  -n 'one tarvix per file' "$per_file > /dev/null || true" \
  -n 'grep first, then tarvix' "$grep_first > /dev/null" >&2
python3 - "$json" "$tree" "$files" "$marked" <<'PYTHON'
import json, sys
results = json.load(open(sys.argv[1]))["results"]
tree, files, marked = sys.argv[2:]
old, new = (r["median"] for r in results)
print(f"{tree}: {files} files, {marked} of them hold the marker")
print("| recipe | median | against one tarvix per file |")
print("|---|---:|---:|")
print(f"| one tarvix per file | {old:.2f} s | 1.00 |")
print(f"| grep first, then tarvix | {new:.2f} s | {new / old:.3f} |")
PYTHON
