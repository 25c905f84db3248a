#!/usr/bin/env bash
# Line coverage of the core reached by a fuzzing corpus: builds the fuzz target once more with
# source-based coverage, runs every corpus entry through it once and prints the report for
# src/kvf/. Needs llvm-cov and llvm-profdata (Debian package llvm).
#
#   fuzz/coverage.sh [CORPUS_FOLDER...]   (default: the working corpus of fuzz/run.sh)
#
# KVF_FUZZ_TARGET layout (default) or rcscript, as for fuzz/run.sh
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${KVF_FUZZ_COVERAGE_BUILD:-$root/build-fuzz-coverage}"
name="${KVF_FUZZ_TARGET:-layout}"
case "$name" in
layout) work="${KVF_FUZZ_WORK:-/tmp/kvf-fuzz}" ;;
rcscript) work="${KVF_FUZZ_WORK:-/tmp/kvf-fuzz-rcscript}" ;;
*) echo "$0: KVF_FUZZ_TARGET is layout or rcscript, not $name" >&2; exit 2 ;;
esac
[ $# -gt 0 ] || set -- "$work/corpus" "$root/tests/fixtures"

for tool in clang++ llvm-profdata llvm-cov; do
    command -v "$tool" >/dev/null || { echo "$0: $tool is missing" >&2; exit 1; }
done

if [ ! -f "$build/CMakeCache.txt" ]; then
    CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DKVF_CORE_ONLY=ON -DKVF_BUILD_FUZZ=ON -DKVF_BUILD_TESTS=OFF \
        -DCMAKE_CXX_FLAGS="-fprofile-instr-generate -fcoverage-mapping" >/dev/null
fi
cmake --build "$build" -j2 --target "fuzz_$name" >/dev/null

profile="$(mktemp -d /tmp/kvf-fuzz-coverage-XXXXXX)"
trap 'rm -rf "$profile"' EXIT
# With no runs asked for, libFuzzer executes each corpus entry once and stops.
LLVM_PROFILE_FILE="$profile/run.profraw" "$build/fuzz/fuzz_$name" -runs=0 "$@" 2>"$profile/log" ||
    { cat "$profile/log" >&2; exit 1; }
grep -E "INITED|DONE" "$profile/log" | tail -n 1
llvm-profdata merge -sparse "$profile/run.profraw" -o "$profile/run.profdata"
llvm-cov report "$build/fuzz/fuzz_$name" -instr-profile="$profile/run.profdata" "$root/src/kvf"
