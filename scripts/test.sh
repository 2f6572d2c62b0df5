#!/usr/bin/env bash
# Installs what is missing, builds everything once with AddressSanitizer and
# UndefinedBehaviorSanitizer at -O1, and runs every test under them.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
export ASAN_OPTIONS="allocator_may_return_null=1:detect_leaks=1:abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
cmake -S . -B build-ci -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCX_SANITIZE=ON
cmake --build build-ci
cd build-ci
ctest --output-on-failure -j "$(nproc)"
