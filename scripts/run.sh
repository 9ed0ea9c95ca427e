#!/usr/bin/env bash
# Installs what is missing, builds the `vesk` program and the development
# server, starts the server on sample content (devserver/fixtures) on a free
# loopback port and runs vesk against it; the arguments go to vesk (try
# --help). With --server among them vesk runs against that server instead.
set -euo pipefail

# shellcheck source=scripts/common.sh
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

"$VESK_ROOT/scripts/setup.sh"
vesk_configure
cmake --build "$VESK_BUILD_DIR" --target vesk vesk-devserver

for arg in "$@"; do
    case "$arg" in
        --server|--server=*|-h|--help|-v|--version) exec "$VESK_BUILD_DIR/app/vesk" "$@" ;;
    esac
done

# The sample run keeps its settings apart from the user's own.
export VESK_STORAGE_DIR="${VESK_STORAGE_DIR:-$VESK_BUILD_DIR/sample-storage}"

log="$(mktemp)"
"$VESK_BUILD_DIR/devserver/vesk-devserver" --port 0 >"$log" 2>&1 &
server_pid=$!
trap 'kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; rm -f "$log"' EXIT

url=""
for _ in $(seq 1 100); do
    url="$(sed -n 's/^listening on \(http:\/\/127\.0\.0\.1:[0-9]*\).*$/\1/p' "$log" | head -n 1)"
    [[ -n "$url" ]] && break
    kill -0 "$server_pid" 2>/dev/null || { cat "$log" >&2; exit 1; }
    sleep 0.1
done
[[ -n "$url" ]] || { echo "run.sh: the development server did not start" >&2; cat "$log" >&2; exit 1; }

"$VESK_BUILD_DIR/app/vesk" --server "$url" "$@"
