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
cmake --build build-bench --target rukvad_bench rukvad_encode_raster rukvad rukvad_bench_memory rukvad_bench_idle \
    -j"$(nproc)"
"$root/build-bench/bench/rukvad_bench" --benchmark_repetitions=10 \
    --benchmark_report_aggregates_only=true "$@"

# Start-up: from the process start to the first frame of the sign-in screen, offscreen, on a
# fresh till of its own; the median of ten starts.
startup_dir="$(mktemp -d)"
trap 'rm -rf "$startup_dir"' EXIT
times=()
for _ in $(seq 1 10); do
    start=$(date +%s%N)
    line=$(XDG_DATA_HOME="$startup_dir/data" XDG_CONFIG_HOME="$startup_dir/config" \
        XDG_CACHE_HOME="$startup_dir/cache" RUKVAD_SETTINGS="$startup_dir/none.ini" \
        QT_QPA_PLATFORM=offscreen "$root/build-bench/src/app/rukvad" --first-frame 2>/dev/null |
        grep -m1 '^first frame at ')
    times+=($(( (${line##* } - start) / 1000000 )))
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
echo "start-up to the first frame of the sign-in screen: median ${sorted[5]} ms (runs: ${times[*]})"

# Peak memory of a signed-in till with 10,000 products.
"$root/build-bench/bench/rukvad_bench_memory"

# CPU of a till left alone for 30 s: the sale screen, the product editor, its file dialog.
"$root/build-bench/bench/rukvad_bench_idle"

compare="$root/bench/encoder-compare"
if [ ! -d "$compare/node_modules" ]; then
    (cd "$compare" && npm ci --no-audit --no-fund)
fi
node "$compare/compare.mjs" --encoder "$root/build-bench/bench/rukvad_encode_raster"
