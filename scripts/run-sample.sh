#!/usr/bin/env bash
# Installs what is missing, builds the converter (Release) and runs it on the
# sample drawing that ships with the repository.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=Release -DCX_TESTS=OFF -DCX_BENCH=OFF
cmake --build build --target cx2019
mkdir -p out
./build/bin/cx2019 tests/data/sample/sample.dxf out/sample.pdf -F=PDF || true
