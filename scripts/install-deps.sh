#!/usr/bin/env bash
# Installs every Debian package the build, the program and the tests need.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
missing=()
for p in $(cat "$here/packages.txt"); do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
