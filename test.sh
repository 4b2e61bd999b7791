#!/usr/bin/env bash
# Sets up, builds and runs every test.
# Usage: ./test.sh [--sanitize]
#   --sanitize  builds into build-asan with AddressSanitizer and UndefinedBehaviorSanitizer and
#               runs every test there; the first fault either finds fails its test.
set -euo pipefail
cd "$(dirname "$0")"
case "${1:-}" in
  "") build=build; options=() ;;
  --sanitize) build=build-asan; options=(-DVC_SANITIZE=ON) ;;
  *) echo "Usage: $0 [--sanitize]" >&2; exit 2 ;;
esac
./scripts/prepare.sh "$build" "${options[@]}"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-abort_on_error=1:detect_stack_use_after_return=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
ctest --test-dir "$build" --output-on-failure -j "$(nproc 2>/dev/null || echo 2)"
