#!/usr/bin/env bash
# Builds in release mode and runs the benchmarks (not part of the test run), then the GS v 0
# raster comparison with a public npm encoder (bench/encoder-compare), which fails when the rows
# differ or ours is not at least ten times faster per image.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
if [ ! -f build-bench/CMakeCache.txt ]; then
    cmake -S . -B build-bench -G Ninja -DCMAKE_BUILD_TYPE=Release -DRUKVAD_BUILD_TESTS=OFF
fi
cmake --build build-bench --target rukvad_bench rukvad_encode_raster -j"$(nproc)"
"$root/build-bench/bench/rukvad_bench" --benchmark_repetitions=10 \
    --benchmark_report_aggregates_only=true "$@"

compare="$root/bench/encoder-compare"
if [ ! -d "$compare/node_modules" ]; then
    (cd "$compare" && npm ci --no-audit --no-fund)
fi
node "$compare/compare.mjs" --encoder "$root/build-bench/bench/rukvad_encode_raster"
