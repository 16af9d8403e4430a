#!/bin/bash
# Installs what is missing, builds Marrowvale with its tests and runs every
# test, then the sanitizer pass (scripts/sanitize.sh): a sanitizer report
# fails the run as a failed test does.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

prepare_test_machine

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMARROWVALE_BUILD_TESTS=ON
cmake --build build -j"$(nproc)"
cd build
ctest --output-on-failure -j"$(nproc)" --timeout 900
cd ..

bash scripts/sanitize.sh
