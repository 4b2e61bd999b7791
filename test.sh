#!/usr/bin/env bash
# Sets up, builds and runs every test.
# Usage: ./test.sh [--sanitize | --windows]
#   --sanitize  builds into build-asan with AddressSanitizer and UndefinedBehaviorSanitizer and
#               runs every test there; the first fault either finds fails its test.
#   --windows   cross-builds the core and its model tests for Windows into build-windows with
#               mingw-w64 and runs them under wine.
set -euo pipefail
cd "$(dirname "$0")"
case "${1:-}" in
  "") build=build; options=() ;;
  --sanitize) build=build-asan; options=(-DVC_SANITIZE=ON) ;;
  --windows) exec ./scripts/windows-tests.sh build-windows ;;
  *) echo "Usage: $0 [--sanitize | --windows]" >&2; exit 2 ;;
esac
# The RealtimeKit test brings up the system bus, polkitd and rtkit-daemon itself.
EXTRA_PACKAGES="${EXTRA_PACKAGES:-} dbus polkitd rtkit" ./scripts/prepare.sh "$build" "${options[@]}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
# fast_unwind_on_malloc=0: Hamlib has no frame pointers; the leak suppressions need the Hamlib
# call an allocation was made under on its stack.
export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_stack_use_after_return=1:fast_unwind_on_malloc=0:suppressions=$PWD/tests/sanitizers/asan.supp}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$PWD/tests/sanitizers/lsan.supp}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
# A test that hangs (a helper process it started kept running) fails after five minutes.
ctest --test-dir "$build" --output-on-failure --timeout 300 -j "$(nproc 2>/dev/null || echo 2)"
