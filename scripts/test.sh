#!/usr/bin/env bash
# Installs the dependencies, builds, and runs every test inside one Xvfb display
# (OpenGL 3.3 core through Mesa's llvmpipe).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh"
export LIBGL_ALWAYS_SOFTWARE=1
xvfb-run -a -s "-screen 0 1600x1200x24" \
  ctest --test-dir "$top/build" --output-on-failure --timeout 900 -j "$(nproc)"
