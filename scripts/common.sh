# shellcheck shell=bash
# Shared by run.sh and test.sh (sourced, not run): the repository root, the
# build tree, and a configure step that runs only once per build tree; after
# that, ninja re-runs cmake by itself whenever a CMakeLists.txt or a globbed
# folder changes.

VESK_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
# build/ in the repository unless VESK_BUILD_DIR names another tree.
VESK_BUILD_DIR="${VESK_BUILD_DIR:-$VESK_ROOT/build}"

vesk_configure() {
    if [[ -f "$VESK_BUILD_DIR/build.ninja" && -f "$VESK_BUILD_DIR/CMakeCache.txt" ]]; then
        return 0
    fi
    cmake -S "$VESK_ROOT" -B "$VESK_BUILD_DIR" -G Ninja
}
