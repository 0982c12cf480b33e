# SPDX-License-Identifier: MIT
# What the CI steps share, in parts under .ci/lib/ that this sources:
#   builds.sh   installing packages and the toolchain; the builds and
#               packages that several steps check
#   tool.sh     a built tool, its page, a package's modes, lintian, the
#               README a package ships
#   release.sh  a static release archive: notices, SBOM, hardening; and
#               the whole check of one release target
#   rpm.sh      an RPM package
# and the shell's reader of packaging/release-targets, which release.sh
# shares (packaging/release-targets.sh).
# Each step sources this from the top of the checkout, and builds whatever
# it checks itself, so that it can run alone on a fresh clone. A grep that
# only tests what a pipeline gave reads all of it (>/dev/null, not -q): one
# that left early would end the writer with SIGPIPE, and fail the pipeline
# now and then.
set -euo pipefail

# A folder of the step's own, removed when it ends.
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

version=$(packaging/version.sh)

for part in builds tool release rpm; do
  source ".ci/lib/$part.sh"
done
source packaging/release-targets.sh
