#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in build-fuzz and runs each one for
# SECONDS (default 60) on its corpus under fuzz/corpus/. Crashes are kept in
# fuzz/artifacts/. Usage: fuzz/run.sh [SECONDS] [TARGET...]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/setup.sh

seconds=${1:-60}
shift || true
ensure_packages "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}" "${FUZZ_PACKAGES[@]}"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DTEXTCONV_FUZZ=ON -DTEXTCONV_BENCH=OFF >/dev/null
cmake --build build-fuzz --target fuzzers --parallel "$(nproc)"

targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for binary in build-fuzz/fuzz/*_fuzz; do targets+=("$(basename "$binary")"); done
fi

mkdir -p fuzz/artifacts
failed=()
for target in "${targets[@]}"; do
  mkdir -p "fuzz/corpus/$target"
  echo "== $target: ${seconds}s"
  if ! "build-fuzz/fuzz/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 \
      -artifact_prefix="fuzz/artifacts/$target-" "fuzz/corpus/$target" 2>"fuzz/artifacts/$target.log"; then
    failed+=("$target")
  fi
  tail -n 3 "fuzz/artifacts/$target.log"
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "Failed: ${failed[*]} (see fuzz/artifacts/)"
  exit 1
fi
echo "All fuzz targets ran clean."
