#!/usr/bin/env bash
# Makes the README's pictures anew from the running program under Xvfb, through the same
# end-to-end test that checks the main window. Usage: scripts/screenshots.sh [BUILD_FOLDER]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/ci}
mkdir -p docs/images
TAVRIK_SCREENSHOT="$PWD/docs/images/main-window.png" TAVRIK_SCREENSHOT_WIZARD="$PWD/docs/images/wizard.png" \
  app/tavrik_x11_test.sh "$build/bin" "$build/tests/screenshot"
echo "written: docs/images/main-window.png docs/images/wizard.png"
