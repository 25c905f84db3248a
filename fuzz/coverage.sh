#!/usr/bin/env bash
# Line coverage of the layout-file core reached by a fuzzing corpus: builds the fuzz target once
# more with source-based coverage, runs every corpus entry through it once and prints the
# report for src/kvf/. Needs llvm-cov and llvm-profdata (Debian package llvm).
#
#   fuzz/coverage.sh [CORPUS_FOLDER...]   (default: the working corpus of fuzz/run.sh)
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${KVF_FUZZ_COVERAGE_BUILD:-$root/build-fuzz-coverage}"
work="${KVF_FUZZ_WORK:-/tmp/kvf-fuzz}"
[ $# -gt 0 ] || set -- "$work/corpus" "$root/tests/fixtures"

for tool in clang++ llvm-profdata llvm-cov; do
    command -v "$tool" >/dev/null || { echo "$0: $tool is missing" >&2; exit 1; }
done

if [ ! -f "$build/CMakeCache.txt" ]; then
    CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DKVF_CORE_ONLY=ON -DKVF_BUILD_FUZZ=ON -DKVF_BUILD_TESTS=OFF \
        -DCMAKE_CXX_FLAGS="-fprofile-instr-generate -fcoverage-mapping" >/dev/null
fi
cmake --build "$build" -j2 --target fuzz_layout >/dev/null

profile="$(mktemp -d /tmp/kvf-fuzz-coverage-XXXXXX)"
trap 'rm -rf "$profile"' EXIT
# With no runs asked for, libFuzzer executes each corpus entry once and stops.
LLVM_PROFILE_FILE="$profile/run.profraw" "$build/fuzz/fuzz_layout" -runs=0 "$@" 2>"$profile/log" ||
    { cat "$profile/log" >&2; exit 1; }
grep -E "INITED|DONE" "$profile/log" | tail -n 1
llvm-profdata merge -sparse "$profile/run.profraw" -o "$profile/run.profdata"
llvm-cov report "$build/fuzz/fuzz_layout" -instr-profile="$profile/run.profdata" "$root/src/kvf"
