# SPDX-License-Identifier: MIT
# The README's commands, word for word, in the order a reader meets them,
# in one fresh clone, where no folder that another step configured helps
# them: the install from source (as root, so without sudo, and into a
# scratch prefix whose name holds a space), its uninstall, then Set-up's
# two, which build and run the tool alone and build and pass the tests.
# Each folder is its own, so any order works; and the test command fails
# where no test runs.
source .ci/lib.sh
need_build
commands=(
  'cmake -B build-tool -DBUILD_TESTING=OFF && cmake --build build-tool --parallel && sudo cmake --install build-tool --prefix /usr/local --strip'
  "tr '\\n' '\\0' < build-tool/install_manifest.txt | sudo xargs -0 rm --"
  'cmake -B build-tool -DBUILD_TESTING=OFF && cmake --build build-tool --parallel && build-tool/tarvix build-tool/tarvix'
  'cmake -B build -DBUILD_TESTING=ON -DTARVIX_WERROR=ON && cmake --build build --parallel && ctest --test-dir build --output-on-failure --no-tests=error'
)
# Each is in the README, after the one before.
last=0
for command in "${commands[@]}"; do
  line=$(grep -nF -- "$command" README.md | sed -n '1s/:.*//p')
  [ -n "$line" ] || { echo "the README no longer says: $command"; exit 1; }
  ((line > last)) || { echo "the README says this before the command above it: $command"; exit 1; }
  last=$line
done
git clone -q . "$tmp/fresh"
cd "$tmp/fresh"
# A prefix with a space in it, which the uninstall must take.
prefix="$tmp/my prefix"
for command in "${commands[@]}"; do
  command=${command//sudo /}
  command=${command//--prefix \/usr\/local/--prefix \"$prefix\"}
  printf '\n$ %s\n' "$command"
  eval "$command"
  case $command in
  *--install*) check_self_report "$prefix/bin/tarvix" ;;
  *install_manifest*)
    left=$(find "$prefix" -type f)
    [ -z "$left" ] || { echo "the uninstall left: $left"; exit 1; }
    ;;
  esac
done
# A test command in a folder without tests would have passed with none run.
if ctest --test-dir build-tool --no-tests=error >/dev/null 2>&1; then
  echo "ctest --no-tests=error passed where no test was built"
  exit 1
fi
# ctest's closing reasons for skipped tests are the run's own, one for each
# skip: a run that skips two after one that skipped none, and a run that
# skips none after it.
reasons_match() {
  local out skipped reasons
  out=$(ctest --test-dir build -R "$1" 2>&1)
  skipped=$(grep -c '(Skipped)$' <<<"$out" || true)
  reasons=$(sed -n '/^Why they were skipped:$/,$p' <<<"$out" | grep -c "^$(printf '\t')" || true)
  [ "$skipped" = "$2" ] && [ "$reasons" = "$2" ] ||
    { echo "ctest -R $1 skipped $skipped and gave $reasons reasons, not $2:"; echo "$out"; exit 1; }
}
reasons_match '^Driver\.' 0
reasons_match '^Names\.(OpenInAnyScriptWithoutTheManifest|ShortNameOfALongPathOpensVerbatim)$' 2
reasons_match '^Driver\.' 0
echo "ctest gives the reasons of its own run's skips"
