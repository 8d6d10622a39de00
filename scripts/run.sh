#!/usr/bin/env bash
# Installs what is missing, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DPAIRO_BUILD_TESTS=OFF -DPAIRO_BUILD_BENCH=OFF
cmake --build build --target pairo pairo-cli
exec ./build/app/pairo "$@"
