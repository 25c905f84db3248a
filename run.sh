#!/usr/bin/env bash
# Builds the editor (installing what is missing first) and starts it, optionally with a file.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/setup.sh"
exec "$here/build/kvfedit" "$@"
