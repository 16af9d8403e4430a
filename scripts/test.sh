#!/bin/bash
# Installs what is missing, builds Marrowvale with its tests and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

ensure_packages "${BUILD_PACKAGES[@]}" "${RUNTIME_PACKAGES[@]}" "${DISPLAY_PACKAGES[@]}" \
    "${TEST_PACKAGES[@]}"

# The program refuses root, so tests of the whole binary run as this user.
if [ "$(id -u)" -eq 0 ]; then
    ensure_user marrowvale-test
fi

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMARROWVALE_BUILD_TESTS=ON
cmake --build build -j"$(nproc)"
cd build
ctest --output-on-failure -j"$(nproc)" --timeout 900
