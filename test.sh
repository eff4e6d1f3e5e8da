#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test suite in each build:
# release, AddressSanitizer with UndefinedBehaviorSanitizer, and ThreadSanitizer.
# Usage: ./test.sh [preset ...]   (default: release asan tsan)
set -uo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
zv_install_packages "${ZV_BUILD_PACKAGES[@]}" "${ZV_TEST_PACKAGES[@]}" || exit 1

presets=("$@")
[ ${#presets[@]} -eq 0 ] && presets=(release asan tsan)

failed=()
for preset in "${presets[@]}"; do
  echo "=== $preset ==="
  if ! cmake --preset "$preset" >/dev/null || ! cmake --build --preset "$preset"; then
    failed+=("$preset (build)")
    continue
  fi
  # Each windowed suite starts a virtual X server of its own (cmake/with_own_display.sh).
  if ! ctest --preset "$preset" --parallel 2; then
    failed+=("$preset")
  fi
done

if [ ${#failed[@]} -ne 0 ]; then
  echo "test.sh: failed: ${failed[*]}" >&2
  exit 1
fi
echo "test.sh: all suites passed in: ${presets[*]}"
