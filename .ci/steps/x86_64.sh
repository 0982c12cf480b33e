# SPDX-License-Identifier: MIT
# The static release for x86-64, built by zig with musl: the tarball's
# contents, notices and SBOM, the suite against its tool, its hardening and
# its page, and the RPM package.
source .ci/lib.sh
zig_release x86_64-linux-musl x86_64 'x86-64' x86_64
lint_page "$tmp/x86_64/tarvix-$version-linux-x86_64/share/man/man1/tarvix.1"
