#!/usr/bin/env bash
# One-time set-up on a Debian machine, safe to run again: installs the
# system packages the project needs (only those missing), configures and
# builds it, which also draws the artwork into build/out.
#   scripts/setup.sh [--only "TARGET..."] [BUILD_DIR [extra cmake arguments...]]
# With --only, just those targets (and what they need) are built. The
# settings of the usual builds are CMake presets (CMakePresets.json):
#   scripts/setup.sh build-sanitize --preset sanitize
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
targets=()
if [ "${1:-}" = "--only" ]; then
  read -r -a targets <<< "$2"
  shift 2
fi
build=${1:-$top/build}
shift || true

packages=(build-essential cmake ninja-build pkg-config python3
          liballegro4-dev allegro4-doc libloadpng4-dev
          libgtest-dev libgmock-dev googletest libbenchmark-dev clang libclang-rt-dev
          xvfb xdotool imagemagick x11-utils locales acl man-db valgrind
          debhelper dpkg-dev fakeroot lintian binutils git)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "== Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}" >/dev/null
fi

echo "== Building in $build"
cmake -S "$top" -B "$build" -G Ninja "$@" >/dev/null
# A comma-decimal locale for the tests, in the build folder (no system
# change): run with LOCPATH=$build/locale LC_ALL=de_DE.UTF-8.
if [ ! -d "$build/locale/de_DE.UTF-8" ]; then
  mkdir -p "$build/locale"
  localedef -i de_DE -f UTF-8 "$build/locale/de_DE.UTF-8" >/dev/null 2>&1 || true
  [ -d "$build/locale/de_DE.UTF-8" ] || echo "== Warning: could not generate de_DE.UTF-8 in $build/locale"
fi
only=()
[ ${#targets[@]} -eq 0 ] || only=(--target "${targets[@]}")
cmake --build "$build" -j"$(nproc)" "${only[@]}"
