#!/usr/bin/env bash
# Installs what is missing, builds the release configuration, and starts Tavrik on the
# last macro file used, or on the bundled sample macros.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)"
exec build/release/bin/tavrik "$@"
