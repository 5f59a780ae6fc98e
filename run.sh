#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program with the arguments given here:
# files named there (relative to where you are) are put into its list, and with --batch
# it converts them unattended, without a window or display, and ends with its exit status.
set -euo pipefail
caller=$PWD
cd "$(dirname "$0")"
source scripts/setup.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
configure_and_build build RelWithDebInfo -DTEXTCONV_BENCH=OFF
program=$PWD/build/src/app/textconv
cd "$caller"
exec "$program" "$@"
