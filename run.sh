#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
configure_and_build build RelWithDebInfo -DTEXTCONV_BENCH=OFF
echo "The text engine is built, but the program itself (its window and its batch mode) is not built yet."
[ $# -eq 0 ]
