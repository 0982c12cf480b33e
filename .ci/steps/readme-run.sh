# SPDX-License-Identifier: MIT
# The README's command that builds and runs the tool, as it stands there.
source .ci/lib.sh
need_build
cmake -B build && cmake --build build --parallel && ./build/tarvix build/tarvix
