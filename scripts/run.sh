#!/usr/bin/env bash
# Installs what is missing, builds the `vesk` program and runs it; the
# arguments go to vesk (try --help).
set -euo pipefail

# shellcheck source=scripts/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

"$VESK_ROOT/scripts/setup.sh"
vesk_configure
cmake --build "$VESK_BUILD_DIR" --target vesk
exec "$VESK_BUILD_DIR/app/vesk" "$@"
