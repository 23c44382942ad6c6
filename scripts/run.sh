#!/usr/bin/env bash
# Installs what is missing, builds and runs the program's main job.
# Until the main window exists, the main job is the engine benchmark.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --parallel "$(nproc)"
# Without arguments every benchmark runs once for a short while; pass Google
# Benchmark options (for example --benchmark_filter=Nlm) to choose.
if [ $# -eq 0 ]; then
  set -- --benchmark_min_time=0.2
fi
exec ./build/out/bin/tavinor_bench "$@"
