#!/usr/bin/env bash
# Installs what is missing, builds the release program and starts it.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/deps.sh
zv_install_packages "${ZV_BUILD_PACKAGES[@]}"

# Built for this machine's own instruction set; the results are the same on any.
cmake --preset native >/dev/null
cmake --build --preset native --target chain-pendulum

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run.sh: no display found; to run without one, start it under a virtual X server: xvfb-run -a ./run.sh" >&2
  exit 1
fi
exec build/native/src/chain-pendulum "$@"
