#!/usr/bin/env bash
# Builds the editor (installing what it needs first, when something is missing) and starts it,
# optionally with a file.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/setup.sh" editor
exec "$here/build/kvfedit" "$@"
