#!/usr/bin/env bash
# Installs what the build needs from Debian's packages, then configures and builds.
# Shared by run.sh and test.sh. Usage: prepare.sh [--program] [BUILD_FOLDER [CMAKE_OPTION...]]
#   --program   builds only the program, not its tests and benchmarks.
# EXTRA_PACKAGES names further packages to install first (build-package.sh's tools).
# The list is checked on a bare Debian 12 root (apt and git only): a machine that happens to
# have a package installed hides its absence here.
set -euo pipefail

targets=()
if [ "${1:-}" = "--program" ]; then targets=(--target vcwinlog); shift; fi

# make: the build program the configure uses, which Debian's cmake only recommends.
# Qt Charts needs the OpenGL module's development files, which Debian's qt6-charts-dev leaves out.
packages=(cmake make g++ libgtest-dev libbenchmark-dev qt6-base-dev qt6-serialport-dev
          qt6-charts-dev libqt6opengl6-dev libgl-dev pkg-config libhamlib-dev libhamlib-utils
          locales)
read -r -a extra <<< "${EXTRA_PACKAGES:-}"
packages+=("${extra[@]}")
"$(dirname "$0")/install-packages.sh" "${packages[@]}"
# The date tests run under a day-first locale.
if ! locale -a 2>/dev/null | grep -qx 'en_GB\.utf8'; then
  if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
  $sudo localedef -i en_GB -c -f UTF-8 en_GB.UTF-8
fi

build="${1:-build}"
shift $(($# > 0 ? 1 : 0))
jobs=$(nproc 2>/dev/null || echo 2)
# A compiler cache, where one is installed, makes rebuilds in several checkouts cheap.
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
# Configure's progress lines are left out; its warnings and errors come through.
cmake -S . -B "$build" -G "Unix Makefiles" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" \
  --log-level=NOTICE "$@"
cmake --build "$build" -j "$jobs" "${targets[@]}"
