#!/usr/bin/env bash
# Short fuzzing runs of the core: builds the fuzz targets with clang in their own build folder
# next to the editor's, replays every regression case, then fuzzes each target for about 30
# seconds from the fixtures: the layout-file core, then the resource-script reader. Fails on any
# crash, sanitizer report or broken consistency check.
set -euo pipefail
exe="$1"
srcdir="$2"
root="$(cd "$srcdir/.." && pwd)"

export KVF_FUZZ_BUILD="$(cd "$(dirname "$exe")" && pwd)/fuzz-smoke"
scratch="$(mktemp -d /tmp/kvf-fuzz-smoke-XXXXXX)"
trap 'rm -rf "$scratch"' EXIT

# fuzz TARGET SECONDS REGRESSION_FOLDER
fuzz() {
    local target="$1" seconds="$2" regressions="$3"
    export KVF_FUZZ_TARGET="$target"
    export KVF_FUZZ_WORK="$scratch/$target"
    mkdir -p "$KVF_FUZZ_WORK"
    local log="$KVF_FUZZ_WORK/run.log"
    # A fixed seed, so that a red run can be repeated as it happened.
    if ! bash "$root/fuzz/run.sh" "$seconds" -seed="${KVF_FUZZ_SEED:-20261214}" >"$log" 2>&1; then
        tail -n 60 "$log"
        ls "$KVF_FUZZ_WORK/artifacts" 2>/dev/null | sed 's/^/artifact: /'
        echo "fuzz smoke ($target): FAILED"
        exit 1
    fi
    local count replayed
    count=$(find "$regressions" -type f 2>/dev/null | wc -l)
    replayed=$(grep -c "^Executed " "$KVF_FUZZ_WORK/replay.log" 2>/dev/null || true)
    [ "${replayed:-0}" -eq "$count" ] || { cat "$log"; echo "replayed ${replayed:-0} of $count regression cases"; exit 1; }
    grep -q "^Done [0-9]* runs" "$log" || { cat "$log"; echo "the fuzzer did not finish its run"; exit 1; }
    grep -E "^(fuzz:|Done|stat::number_of_executed_units|stat::peak_rss_mb)" "$log"
    grep -E "^#[0-9]+" "$log" | tail -n 1
    echo "fuzz smoke ($target): passed"
}

fuzz layout "${KVF_FUZZ_SMOKE_SECONDS:-30}" "$root/tests/fixtures/fuzz-regressions"
fuzz rcscript "${KVF_FUZZ_RC_SMOKE_SECONDS:-30}" "$root/tests/fixtures/rc/fuzz-regressions"
