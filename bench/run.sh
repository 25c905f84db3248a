#!/usr/bin/env bash
# Builds the benchmarks (installing Qt's form loader first) and prints every figure.
set -euo pipefail
cd "$(dirname "$0")/.."
packages=(qt6-tools-dev libqt6opengl6-dev libgl-dev)
missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
    SUDO=""
    [ "$(id -u)" -eq 0 ] || SUDO="sudo"
    DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi
./scripts/setup.sh >/dev/null
cmake -S . -B build-bench -DCMAKE_BUILD_TYPE=Release -DKVF_BUILD_TESTS=OFF -DKVF_BUILD_BENCH=ON >/dev/null
cmake --build build-bench --target kvfbench -j"$(nproc)" >/dev/null
QT_QPA_PLATFORM=offscreen build-bench/bench/kvfbench "$@"
