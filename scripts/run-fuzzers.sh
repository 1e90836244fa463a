#!/bin/sh
# Builds the libFuzzer targets with clang in their own build folder and runs each for a bounded
# time (VIGILO_FUZZ_SECONDS, default 20). Fails on any crash, leak or sanitizer report; the
# failing input is kept in <build>/fuzz-artifacts.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${VIGILO_FUZZ_BUILD:-$root/build-fuzz}
seconds=${VIGILO_FUZZ_SECONDS:-20}

cmake -S "$root" -B "$build" -G Ninja \
    -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVIGILO_BUILD_FUZZ=ON -DVIGILO_BUILD_TESTS=OFF -DVIGILO_BUILD_APP=OFF -DVIGILO_BUILD_BENCH=OFF
cmake --build "$build" -j2 --target vigilo_fuzzers

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
artifacts="$build/fuzz-artifacts"
mkdir -p "$artifacts"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
for name in records host_input storage_loaders sqlite_store autostart_entry notification_ids \
    single_instance_request command_line; do
    # Work on a copy so the seeds in the tree stay as they are.
    mkdir -p "$work/$name"
    cp "$root/fuzz/corpus/$name/"* "$work/$name/"
    dict=""
    case $name in
    records | storage_loaders) dict="-dict=$root/fuzz/records.dict" ;;
    sqlite_store) dict="-dict=$root/fuzz/sqlite_store.dict" ;;
    esac
    echo "== fuzz_$name for ${seconds}s"
    # shellcheck disable=SC2086
    if ! "$build/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="$artifacts/$name-" -print_final_stats=1 $dict "$work/$name" \
        >"$work/$name.log" 2>&1; then
        tail -n 60 "$work/$name.log"
        echo "fuzz_$name FAILED; input kept in $artifacts" >&2
        exit 1
    fi
    grep -E "^stat::number_of_executed_units|^Done" "$work/$name.log" || true
done
echo "all fuzz targets passed"
