# Shared set-up for run.sh, test.sh and bench/run.sh: installs the Debian packages
# the build needs when they are missing, then configures and builds with Ninja.
# Source it; it defines functions and package lists only.

BUILD_PACKAGES=(g++ cmake ninja-build pkg-config libpcre2-dev libzip-dev libicu-dev qt6-base-dev libmediainfo-dev libpoppler-cpp-dev)
TEST_PACKAGES=(libgtest-dev libgmock-dev libbenchmark-dev)
# The benchmarks compare against these programs in the same run.
BENCH_PACKAGES=(dos2unix uchardet time)
FUZZ_PACKAGES=(clang libclang-rt-14-dev)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

# Installs the named packages that are not installed yet; the package index is
# updated only when something must be installed.
ensure_packages() {
  local missing=()
  local package
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$package")
    fi
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    as_root apt-get update -qq
    DEBIAN_FRONTEND=noninteractive as_root apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

# configure_and_build DIR BUILD_TYPE [extra cmake arguments...]
configure_and_build() {
  local dir=$1 type=$2
  shift 2
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE="$type" "$@" >/dev/null
  cmake --build "$dir" --parallel "$(nproc)"
}
