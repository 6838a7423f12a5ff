#!/usr/bin/env bash
# Builds the libFuzzer targets in ./build-fuzz (clang, with AddressSanitizer and
# UndefinedBehaviorSanitizer on the whole core) and runs each one for SECONDS on its corpus,
# one job at a time. New interesting inputs go to build-fuzz/corpus/<target>/ (the committed
# seeds in fuzz/corpus/ are only read); crash inputs are kept as fuzz/crashes/<target>-*.
#
#   scripts/fuzz.sh [SECONDS] [TARGET...]     SECONDS defaults to 60; targets: all of them
#
# FUZZ_KEEP_GOING=1 keeps a target running after a crash (libFuzzer's -fork=1 mode), so one
# known fault does not end the run. FUZZ_BUILD_JOBS sets the build's parallelism (default 1).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
[ $# -gt 0 ] && shift
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(emvqr records socketio escpos codescan reports)

if ! [[ "$seconds" =~ ^[0-9]+$ ]] || [ "$seconds" -eq 0 ]; then
    echo "fuzz: SECONDS must be a whole number above 0, not '$seconds'" >&2
    exit 2
fi

# Debian 12: clang is the compiler, libclang-rt-14-dev holds libFuzzer and the sanitizer
# runtimes.
missing=()
for pkg in clang libclang-rt-14-dev; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$pkg")
    fi
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "fuzz: missing Debian packages: ${missing[*]}" >&2
    echo "fuzz: install them with: sudo apt-get install ${missing[*]}" >&2
    exit 1
fi

build="$root/build-fuzz"
flags="-O1 -g -fno-omit-frame-pointer -fsanitize=address,undefined -fsanitize=fuzzer-no-link"
# clang 14 cannot emit the function-type checks of -fsanitize=function next to the coverage
# counters in coroutine code ("Cannot represent a difference across sections"); that one check
# stays off.
flags+=" -fno-sanitize=function -fno-sanitize-recover=undefined"
if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -G Ninja \
        -DCMAKE_CXX_COMPILER=clang++ \
        -DCMAKE_BUILD_TYPE= \
        -DCMAKE_CXX_FLAGS="$flags" \
        -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
        -DRUKVAD_BUILD_FUZZ=ON -DRUKVAD_BUILD_TESTS=OFF \
        -DRUKVAD_BUILD_APP=OFF -DRUKVAD_BUILD_BENCH=OFF
fi
cmake --build "$build" -j"${FUZZ_BUILD_JOBS:-1}" --target fuzzers

mkdir -p "$root/fuzz/crashes"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
export TZ=Asia/Vientiane LC_ALL=C.UTF-8

status=0
for target in "${targets[@]}"; do
    binary="$build/fuzz/fuzz_$target"
    if [ ! -x "$binary" ]; then
        echo "fuzz: no target '$target'" >&2
        status=2
        continue
    fi
    work="$build/corpus/$target"
    mkdir -p "$work"
    args=("$work" "$root/fuzz/corpus/$target"
        -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=20 -print_final_stats=1
        -artifact_prefix="$root/fuzz/crashes/$target-")
    [ -f "$root/fuzz/dict/$target.dict" ] && args+=(-dict="$root/fuzz/dict/$target.dict")
    # Each socket round leaves Qt's event and socket bookkeeping unbalanced, so libFuzzer would
    # run LeakSanitizer after every input (20x slower); leaks are still checked at exit.
    [ "$target" = socketio ] && args+=(-detect_leaks=0)
    if [ "${FUZZ_KEEP_GOING:-0}" = 1 ]; then
        args+=(-fork=1 -ignore_crashes=1 -ignore_ooms=1 -ignore_timeouts=1)
    fi
    before=$(find "$root/fuzz/crashes" -name "$target-*" | wc -l)
    echo "== fuzz_$target for ${seconds} s"
    if ! "$binary" "${args[@]}" 2>"$build/fuzz-$target.log"; then
        status=1
    fi
    tail -n 15 "$build/fuzz-$target.log"
    after=$(find "$root/fuzz/crashes" -name "$target-*" | wc -l)
    if [ "$after" -gt "$before" ]; then
        echo "== fuzz_$target: $((after - before)) new crash input(s) in fuzz/crashes/"
        status=1
    fi
done
[ $status -eq 0 ] && echo "fuzz: no crashes"
exit $status
