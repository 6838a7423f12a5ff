#!/usr/bin/env bash
# Builds in release mode and runs the benchmarks (not part of the test run).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
if [ ! -f build-bench/CMakeCache.txt ]; then
    cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DRUKVAD_BUILD_TESTS=OFF
fi
cmake --build build-bench --target rukvad_bench -j"$(nproc)"
"$root/build-bench/bench/rukvad_bench" --benchmark_repetitions=10 \
    --benchmark_report_aggregates_only=true "$@"
