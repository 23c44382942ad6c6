#!/usr/bin/env bash
# Installs what is missing, builds and starts the program. Arguments are
# handed to it (documents to open). The engine benchmark is
# build/out/bin/tavinor_bench.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build --parallel "$(nproc)"
exec ./build/out/bin/Tavinor "$@"
