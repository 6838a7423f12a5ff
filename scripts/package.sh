#!/usr/bin/env bash
# Builds the release Debian package into ./build-release and prints its path:
#   build-release/rukvad_<version>_<arch>.deb   (the app, rukvad-print and escpos-sim)
# Install it with: sudo apt install ./build-release/rukvad_<version>_<arch>.deb
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
cd "$root"
cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DRUKVAD_BUILD_TESTS=OFF -DRUKVAD_BUILD_BENCH=OFF -DRUKVAD_BUILD_FUZZ=OFF
cmake --build build-release -j"$(nproc)" --target rukvad rukvad-print escpos-sim
cd build-release
rm -f rukvad_*.deb
cpack -G DEB > cpack.log || { cat cpack.log >&2; exit 1; }
ls "$PWD"/rukvad_*.deb
