# SPDX-License-Identifier: MIT
# Real translated text through the terminal's safe form: every message
# catalog and translated manual page of a fixed list of Debian packages,
# rich in translations, read where Debian installs them. Every language of
# 200 strings or more must show every string unchanged but those holding a
# class whose escape tools/corpus-check justifies.
source .ci/lib.sh
packages=(
  iso-codes libgtk-3-common libgtk2.0-common libglib2.0-data libgdk-pixbuf2.0-common
  at-spi2-common libpam-runtime gsettings-desktop-schemas apt dpkg login
  manpages-zh manpages-ja manpages-de
)
need_build python3 "${packages[@]}"
cmake -S . -B build-corpus -DBUILD_TESTING=OFF >/dev/null
cmake --build build-corpus --parallel "$(nproc)" >/dev/null
tools/corpus-check build-corpus/tarvix --packages "$(IFS=,; echo "${packages[*]}")"
