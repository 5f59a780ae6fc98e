#!/usr/bin/env bash
# Builds and runs every benchmark of the project and prints each one's summary lines.
# The full benchmark output goes to build/bench/<name>.log.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
configure_and_build build RelWithDebInfo -DTEXTCONV_BENCH=ON
status=0
shopt -s nullglob
programs=(build/bench/*_bench)
[ ${#programs[@]} -gt 0 ] || { echo "no benchmarks were built"; exit 1; }
for program in "${programs[@]}"; do
  name=$(basename "$program")
  echo "== $name"
  if ! "$program" >"build/bench/$name.log" 2>&1; then
    echo "$name failed; see build/bench/$name.log"
    status=1
  fi
  sed -n 's/.*SUMMARY: //p' "build/bench/$name.log"
done
exit $status
