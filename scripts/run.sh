#!/usr/bin/env bash
# Sets up, builds the two programs and the manual page (not the tests and
# benchmarks) and starts the window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/build.sh aproksymator aproksymator-cli aproksymator-cli-man-page
if [[ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-}" ]]; then
  cat >&2 <<'TEXT'
run.sh: the window needs a display, and none is set (DISPLAY, WAYLAND_DISPLAY).
On a machine without one, start it on a virtual display:
    apt-get install xvfb && xvfb-run -a build/bin/aproksymator
or use the command-line tool, which needs none:
    build/bin/aproksymator-cli --help
TEXT
  exit 1
fi
exec build/bin/aproksymator "$@"
