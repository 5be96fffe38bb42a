#!/usr/bin/env bash
# Builds the project and opens the demo album.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/install-deps.sh
source scripts/build-env.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j "$(nproc)"
if [ -x build/src/viewer/ebkview ]; then
  exec build/src/viewer/ebkview "$@"
fi
# Until the viewer lands, show what the demo album holds.
exec build/src/cli/ebk info build/data/demo/demo.ebk
