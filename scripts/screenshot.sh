#!/bin/bash
# Retakes docs/main-window.png: the main window in Dark Fusion with a few
# downloads, taken by the look test on its own Xvfb, which also measures it.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

prepare_test_machine

build=${MARROWVALE_BUILD_DIR:-build}
cmake -S . -B "$build" -DMARROWVALE_BUILD_TESTS=ON >/dev/null
cmake --build "$build" -j"$(nproc)" --target marrowvale tst_looks

shots=$(mktemp -d)
trap 'rm -rf "$shots"' EXIT
# Only the look whose checks pass reaches the README.
MARROWVALE_SCREENSHOTS="$shots" QT_QPA_PLATFORM=offscreen \
    "$build/tests/app/tst_looks" lookOnScreen:dark-fusion
cp "$shots/dark-fusion.png" docs/main-window.png
echo "docs/main-window.png retaken"
