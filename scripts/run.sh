#!/usr/bin/env bash
# Installs what is missing, builds and runs the program's main job.
# Until the main window exists, the main job is the engine benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --parallel "$(nproc)"
exec ./build/out/bin/tavinor_bench "$@"
