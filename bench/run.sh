#!/usr/bin/env bash
# Builds the benchmarks in Release and prints their figures against the
# targets: start-up and peak memory against a bare Qt window, one key stroke in
# each input box and one camera click. Exits 1 when a figure misses its target.
# Start-up is also counted in instructions under valgrind's callgrind, where
# valgrind is installed; that figure is for reference and has no target.
#   bench/run.sh [build folder]        (default: build-bench-release)
# Needs the project's packages (cmake, g++, qt6-base-dev); valgrind is optional.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-bench-release}"

cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF -DVARNOLEX_BENCHMARKS=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target bench_startup bench_keystroke >/dev/null

export QT_QPA_PLATFORM=offscreen
rows="$(mktemp)"
cleanup() { rm -f "$rows"; }
trap cleanup EXIT
if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    # Qt wants a private runtime folder and says so on every start otherwise.
    XDG_RUNTIME_DIR="$(mktemp -d)"
    export XDG_RUNTIME_DIR
    trap 'cleanup; rm -rf "$XDG_RUNTIME_DIR"' EXIT
fi

echo "Start-up and memory: 60 launches of each program, interleaved, and one under callgrind ..."
"$build/bench/bench_startup" 60 >>"$rows"
echo "Key strokes and camera clicks ..."
"$build/bench/bench_keystroke" >>"$rows"
echo

awk -F'\t' '
    BEGIN { printf "%-34s  %-46s  %-16s  %s\n", "measure", "value", "target", "result" }
    { printf "%-34s  %-46s  %-16s  %s\n", $1, $2, $3, $4; if ($4 != "PASS" && $4 != "-") failed = 1 }
    END { exit failed }
' "$rows"
