#!/usr/bin/env bash
# Installs what is missing, builds everything (program, tests, benchmarks) and
# runs every test through ctest; extra arguments go to ctest (e.g. -R test_rt).
set -euo pipefail

# shellcheck source=scripts/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

"$VESK_ROOT/scripts/setup.sh"
vesk_configure
cmake --build "$VESK_BUILD_DIR"
# Headless: Qt's offscreen platform wherever a test opens a window.
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
ctest --test-dir "$VESK_BUILD_DIR" --output-on-failure -j "$(nproc)" "$@"
