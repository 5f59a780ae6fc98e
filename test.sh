#!/usr/bin/env bash
# Installs what is missing, builds, and runs every test: once in the normal build,
# once under AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
export QT_QPA_PLATFORM=offscreen

configure_and_build build RelWithDebInfo -DTEXTCONV_BENCH=OFF
ctest --test-dir build --output-on-failure --parallel "$(nproc)"

configure_and_build build-asan RelWithDebInfo -DTEXTCONV_SANITIZE=ON -DTEXTCONV_BENCH=OFF
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 LSAN_OPTIONS=suppressions=$PWD/tests/lsan.supp \
  ctest --test-dir build-asan --output-on-failure --parallel "$(nproc)"
