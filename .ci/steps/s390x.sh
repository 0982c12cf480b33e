# SPDX-License-Identifier: MIT
# The static release and RPM package for IBM Z, big-endian, cross-built, the
# suite under qemu.
source .ci/lib.sh
cross_release s390x-linux-gnu s390x 'IBM S/390' s390x tests/with-qemu
