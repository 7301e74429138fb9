#!/usr/bin/env bash
# Installs the dependencies, builds, and runs every test, each on an Xvfb
# display of its own (OpenGL 3.3 core through Mesa's llvmpipe).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/scripts/install-deps.sh"
"$top/scripts/build.sh"
export LIBGL_ALWAYS_SOFTWARE=1
ctest --test-dir "$top/build" --output-on-failure --timeout 900 -j "$(nproc)" || {
    status=$?
    "$top/scripts/failure-digest.sh" "$top/build/Testing/Temporary/LastTest.log"
    exit $status
}
