#!/usr/bin/env bash
# Builds a fuzz target when needed, replays its regression cases, then fuzzes for the given
# number of seconds from a seed corpus made of the test fixtures and the regression cases. One
# worker only. New corpus entries and crash files go to a working folder outside the repository.
#
#   fuzz/run.sh SECONDS [more libFuzzer options]
#
# KVF_FUZZ_TARGET layout (default): the layout-file core, seeded from the *.kvf fixtures and
#                 tests/fixtures/fuzz-regressions/;
#                 rcscript: the resource-script reader, seeded from tests/fixtures/rc/, its
#                 fuzz-regressions/ folder and the *.kvf fixtures (a mask is a resource script too)
# KVF_FUZZ_BUILD  build folder (default: build-fuzz in the repository, configured with clang)
# KVF_FUZZ_WORK   working folder (default: /tmp/kvf-fuzz, /tmp/kvf-fuzz-rcscript); its corpus/
#                 grows from run to run
#
# The regression folders hold the inputs replayed before every run: the input of each fault the
# fuzzer found, and edge cases of the reader's rules (edge-*).
set -euo pipefail

if [ $# -lt 1 ] || ! [[ "$1" =~ ^[0-9]+$ ]]; then
    echo "usage: $0 SECONDS [libFuzzer options]" >&2
    exit 2
fi
seconds="$1"
shift

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${KVF_FUZZ_BUILD:-$root/build-fuzz}"
name="${KVF_FUZZ_TARGET:-layout}"
case "$name" in
layout)
    regressions="$root/tests/fixtures/fuzz-regressions"
    default_work=/tmp/kvf-fuzz
    seeds_from=("$root/tests/fixtures" -type f \( -name '*.kvf' -o -path "$regressions/*" \))
    max_len=8192
    ;;
rcscript)
    regressions="$root/tests/fixtures/rc/fuzz-regressions"
    default_work=/tmp/kvf-fuzz-rcscript
    seeds_from=("$root/tests/fixtures" -type f \( -name '*.kvf' -o -path "$root/tests/fixtures/rc/*" \))
    max_len=16384
    ;;
*)
    echo "$0: KVF_FUZZ_TARGET is layout or rcscript, not $name" >&2
    exit 2
    ;;
esac
work="${KVF_FUZZ_WORK:-$default_work}"

for tool in clang clang++ cmake; do
    command -v "$tool" >/dev/null || { echo "$0: $tool is missing (scripts/setup.sh tests installs it)" >&2; exit 1; }
done

if [ ! -f "$build/CMakeCache.txt" ]; then
    CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DKVF_CORE_ONLY=ON -DKVF_BUILD_FUZZ=ON -DKVF_BUILD_TESTS=OFF >/dev/null
fi
cmake --build "$build" -j2 --target "fuzz_$name" >/dev/null
target="$build/fuzz/fuzz_$name"

mkdir -p "$work/corpus" "$work/artifacts"
rm -rf "$work/seeds"
mkdir -p "$work/seeds"
# Fixture names may repeat in sub-folders; the seeds are numbered so that none is lost.
n=0
while IFS= read -r -d '' seed; do
    n=$((n + 1))
    cp "$seed" "$work/seeds/$n-$(basename "$seed")"
done < <(find "${seeds_from[@]}" -print0 | sort -z)
echo "fuzz: $n seed files"

mapfile -t cases < <(find "$regressions" -type f 2>/dev/null | sort)
if [ ${#cases[@]} -gt 0 ]; then
    echo "fuzz: replaying ${#cases[@]} regression cases"
    "$target" -runs=1 "${cases[@]}" 2>"$work/replay.log" || { cat "$work/replay.log" >&2; exit 1; }
fi

echo "fuzz: running for $seconds s, corpus $work/corpus"
exec "$target" "$work/corpus" "$work/seeds" \
    -dict="$root/fuzz/$name.dict" -max_len="$max_len" -timeout=10 -rss_limit_mb=2048 \
    -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$work/artifacts/" "$@"
