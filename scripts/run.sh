#!/usr/bin/env bash
# Builds the application and opens its window.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DVARNOLEX_BENCHMARKS=OFF
cmake --build build/release -j"$(nproc)" --target varnolex
exec build/release/varnolex
