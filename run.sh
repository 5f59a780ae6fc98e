#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program. Its arguments go to the
# program: files named there (relative to where you are) are put into its list.
set -euo pipefail
caller=$PWD
cd "$(dirname "$0")"
source scripts/setup.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
configure_and_build build RelWithDebInfo -DTEXTCONV_BENCH=OFF
program=$PWD/build/src/app/textconv
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  echo "textconv is built ($program), but there is no display to open its window on:"
  echo "neither DISPLAY nor WAYLAND_DISPLAY is set. Start ./run.sh from a desktop session."
  exit 1
fi
cd "$caller"
exec "$program" "$@"
