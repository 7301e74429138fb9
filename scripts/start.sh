#!/usr/bin/env bash
# Starts the built program; without a display it runs inside Xvfb.
# --mosarco starts the node-editor edition "Filter Mosarco" instead.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
program="$top/build/bin/Zanther Velarte 2"
if [ "${1:-}" = "--mosarco" ]; then
  program="$top/build/bin/Filter Mosarco"
  shift
fi
if [ -z "${DISPLAY:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1600x1200x24" "$program" "$@"
fi
exec "$program" "$@"
