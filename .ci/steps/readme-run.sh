# SPDX-License-Identifier: MIT
# The README's command that builds and runs the tool, as it stands there,
# alone in a fresh clone: no folder another step configured helps it.
source .ci/lib.sh
need_build
git clone -q . "$tmp/fresh"
cd "$tmp/fresh"
cmake -B build && cmake --build build --parallel && ./build/tarvix build/tarvix
