#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, skipping those
# already present. Runs as root (or through sudo when available).
#   scripts/install-deps.sh        the build and the tests
#   scripts/install-deps.sh fuzz   also clang and its libFuzzer runtime
set -euo pipefail

packages=(
    cmake ninja-build g++ make
    qt6-base-dev qt6-image-formats-plugins
    libgif-dev libtiff-dev libpng-dev
    libgtest-dev libgmock-dev libbenchmark-dev
    fonts-dejavu-core fonts-liberation2 fontconfig
    strace    # a test watches the order of a save's disk syncs and rename
    xvfb xauth xclip   # the clipboard tests: an X server (xvfb-run needs xauth), and another program that reads and writes it
    icoutils imagemagick python3-pil   # independent readers of the pictures we write
    poppler-utils                      # reads back the PDF pages printing writes
)
if [ "${1:-}" = fuzz ]; then
    packages+=(clang-14 libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

echo "Installing: ${missing[*]}"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then
    SUDO="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
