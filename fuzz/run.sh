#!/usr/bin/env bash
# Builds the layout-file fuzz target when needed, replays the regression cases, then fuzzes for
# the given number of seconds from a seed corpus made of the test fixtures and the regression
# cases. One worker only. New corpus entries and crash files go to a working folder outside the
# repository.
#
#   fuzz/run.sh SECONDS [more libFuzzer options]
#
# KVF_FUZZ_BUILD  build folder (default: build-fuzz in the repository, configured with clang)
# KVF_FUZZ_WORK   working folder (default: /tmp/kvf-fuzz); its corpus/ grows from run to run
#
# tests/fixtures/fuzz-regressions/ holds the inputs replayed before every run: the input of each
# fault the fuzzer found, and edge cases of the line rules (edge-*.kvf).
set -euo pipefail

if [ $# -lt 1 ] || ! [[ "$1" =~ ^[0-9]+$ ]]; then
    echo "usage: $0 SECONDS [libFuzzer options]" >&2
    exit 2
fi
seconds="$1"
shift

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${KVF_FUZZ_BUILD:-$root/build-fuzz}"
work="${KVF_FUZZ_WORK:-/tmp/kvf-fuzz}"
regressions="$root/tests/fixtures/fuzz-regressions"

for tool in clang clang++ cmake; do
    command -v "$tool" >/dev/null || { echo "$0: $tool is missing (scripts/setup.sh tests installs it)" >&2; exit 1; }
done

if [ ! -f "$build/CMakeCache.txt" ]; then
    CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DKVF_CORE_ONLY=ON -DKVF_BUILD_FUZZ=ON -DKVF_BUILD_TESTS=OFF >/dev/null
fi
cmake --build "$build" -j2 --target fuzz_layout >/dev/null
target="$build/fuzz/fuzz_layout"

mkdir -p "$work/corpus" "$work/artifacts"
rm -rf "$work/seeds"
mkdir -p "$work/seeds"
# Fixture names may repeat in sub-folders; the seeds are numbered so that none is lost.
n=0
while IFS= read -r -d '' seed; do
    n=$((n + 1))
    cp "$seed" "$work/seeds/$n-$(basename "$seed")"
done < <(find "$root/tests/fixtures" -type f \( -name '*.kvf' -o -path "$regressions/*" \) -print0 | sort -z)
echo "fuzz: $n seed files"

mapfile -t cases < <(find "$regressions" -type f 2>/dev/null | sort)
if [ ${#cases[@]} -gt 0 ]; then
    echo "fuzz: replaying ${#cases[@]} regression cases"
    "$target" -runs=1 "${cases[@]}" 2>"$work/replay.log" || { cat "$work/replay.log" >&2; exit 1; }
fi

echo "fuzz: running for $seconds s, corpus $work/corpus"
exec "$target" "$work/corpus" "$work/seeds" \
    -dict="$root/fuzz/layout.dict" -max_len=8192 -timeout=10 -rss_limit_mb=2048 \
    -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$work/artifacts/" "$@"
