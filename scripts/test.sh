#!/usr/bin/env bash
# Builds the application with its tests and runs every test headless.
# Pass a build folder and further CMake options to build a variant, e.g.
#   scripts/test.sh build/asan -DVARNOLEX_SANITIZE=ON
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-packages.sh
build_dir="${1:-build/test}"
shift || true
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=Debug "$@"
cmake --build "$build_dir" -j"$(nproc)"
QT_QPA_PLATFORM=offscreen ctest --test-dir "$build_dir" --output-on-failure -j"$(nproc)"
