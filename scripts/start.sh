#!/usr/bin/env bash
# Starts the built program; without a display it runs inside Xvfb.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
program="$top/build/bin/Zanther Velarte 2"
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1600x1200x24" "$program" "$@"
fi
exec "$program" "$@"
