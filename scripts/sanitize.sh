#!/bin/bash
# The tests of src/base and src/app again under AddressSanitizer and
# UndefinedBehaviorSanitizer, and every fuzz target replaying its corpus:
# only those targets are built, and any report fails the run.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/common.sh

prepare_test_machine

CC=clang CXX=clang++ cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DMARROWVALE_BUILD_TESTS=ON -DMARROWVALE_SANITIZE=ON -DMARROWVALE_BUILD_FUZZERS=ON
cmake --build build-sanitize -j"$(nproc)" --target sanitized_tests fuzzers
export ASAN_OPTIONS=abort_on_error=1:detect_leaks=1 UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1
export LSAN_OPTIONS="suppressions=$PWD/scripts/lsan.supp"
ctest --test-dir build-sanitize -L sanitized --output-on-failure -j"$(nproc)" --timeout 900
