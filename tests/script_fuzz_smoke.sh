#!/usr/bin/env bash
# A short fuzzing run of the layout-file core: builds the fuzz target with clang in its own build
# folder next to the editor's, replays every regression case, then fuzzes for about 30 seconds
# from the fixtures. Fails on any crash, sanitizer report or broken consistency check.
set -euo pipefail
exe="$1"
srcdir="$2"
root="$(cd "$srcdir/.." && pwd)"

export KVF_FUZZ_BUILD="$(cd "$(dirname "$exe")" && pwd)/fuzz-smoke"
export KVF_FUZZ_WORK="$(mktemp -d /tmp/kvf-fuzz-smoke-XXXXXX)"
trap 'rm -rf "$KVF_FUZZ_WORK"' EXIT

log="$KVF_FUZZ_WORK/run.log"
# A fixed seed, so that a red run can be repeated as it happened.
if ! bash "$root/fuzz/run.sh" "${KVF_FUZZ_SMOKE_SECONDS:-30}" -seed="${KVF_FUZZ_SEED:-20261214}" >"$log" 2>&1; then
    tail -n 60 "$log"
    ls "$KVF_FUZZ_WORK/artifacts" 2>/dev/null | sed 's/^/artifact: /'
    echo "fuzz smoke: FAILED"
    exit 1
fi

regressions=$(find "$root/tests/fixtures/fuzz-regressions" -type f 2>/dev/null | wc -l)
replayed=$(grep -c "^Executed " "$KVF_FUZZ_WORK/replay.log" 2>/dev/null || true)
[ "${replayed:-0}" -eq "$regressions" ] || { cat "$log"; echo "replayed ${replayed:-0} of $regressions regression cases"; exit 1; }
grep -q "^Done [0-9]* runs" "$log" || { cat "$log"; echo "the fuzzer did not finish its run"; exit 1; }
grep -E "^(fuzz:|Done|stat::number_of_executed_units|stat::peak_rss_mb)" "$log"
grep -E "^#[0-9]+" "$log" | tail -n 1
echo "fuzz smoke: passed"
