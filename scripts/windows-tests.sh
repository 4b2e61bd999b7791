#!/usr/bin/env bash
# Cross-builds the core and its model tests for Windows with mingw-w64 and runs them under wine.
# Called by ./test.sh --windows. Usage: windows-tests.sh [BUILD_FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."

# mingw-w64's posix thread model has std::thread; wine runs the tests; the GoogleTest sources
# are built with the cross compiler, as no GoogleTest is packaged for Windows.
./scripts/install-packages.sh cmake make g++-mingw-w64-x86-64-posix wine wine64 googletest

build="${1:-build-windows}"
launcher=()
if command -v ccache >/dev/null; then launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache); fi
started=$SECONDS
cmake -S . -B "$build" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake -DVC_CORE_ONLY=ON \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo "${launcher[@]}" --log-level=NOTICE
cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)" --target vctests
built=$SECONDS

# A wine prefix of the build's own, made without a display and without the Mono and Gecko
# installers it would offer.
export WINEPREFIX="$PWD/$build/wine-prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
unset DISPLAY
[ -d "$WINEPREFIX" ] || wineboot --init >/dev/null 2>&1 || true
echo "Left out of the Windows build:"
sed 's/^/  /' "$build/left-out-tests.txt"
status=0
wine "$build/vctests.exe" --gtest_brief=1 >"$build/wine-tests.log" 2>&1 || status=$?
cat "$build/wine-tests.log"
log="$build/wine-tests.log"
total() { sed -nE "s/^\[ +$1 +\] ([0-9]+) tests?[.,].*/\1/p" "$log" | tail -1; }
# The brief output names each failed test once and gives the number passed and skipped.
echo "Windows tests under wine: $(total PASSED) passed, $(total SKIPPED) skipped," \
  "$(grep -cE '^\[  FAILED  \] [A-Za-z]' "$log" || true) failed"
echo "Cross build $((built - started)) s, test run $((SECONDS - built)) s"
exit $status
