#!/usr/bin/env bash
# The app's whole-process start against the development server: `vesk
# --screenshot` from exec to the PNG of the home screen's first frame (it
# writes it once the screen is up, laid out and its pictures are in), against
# bench_bare_labels, a bare Qt program drawing 300 labels in a window of the
# same size (and 2,400, x8). Each runs RUNS times (5); the medians of wall
# time, CPU time and peak RSS are printed, then the ratios. Build first:
#   cmake --build build --target vesk vesk-devserver bench_bare_labels
# Usage: bench/app_start.sh [BUILD_DIR]
set -euo pipefail

build="${1:-$(dirname "${BASH_SOURCE[0]}")/../build}"
runs="${RUNS:-5}"
work="$(mktemp -d)"
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
# The runs keep their settings apart from the user's own, and start alike.
export VESK_STORAGE_DIR="$work/storage"

"$build/devserver/vesk-devserver" --port 0 >"$work/server.log" 2>&1 &
server_pid=$!
trap 'kill "$server_pid" 2>/dev/null || true; wait "$server_pid" 2>/dev/null || true; rm -rf "$work"' EXIT
url=""
for _ in $(seq 1 100); do
    url="$(sed -n 's/^listening on \(http:\/\/127\.0\.0\.1:[0-9]*\).*$/\1/p' "$work/server.log" | head -n 1)"
    [[ -n "$url" ]] && break
    kill -0 "$server_pid" 2>/dev/null || { cat "$work/server.log" >&2; exit 1; }
    sleep 0.1
done
[[ -n "$url" ]] || { echo "app_start.sh: the development server did not start" >&2; exit 1; }

# Prints "wall cpu rss" (seconds, seconds, KiB) of one run of the command.
measure() {
    /usr/bin/time -f '%e %U %S %M' -o "$work/time" "$@" >/dev/null 2>"$work/stderr" ||
        { cat "$work/stderr" >&2; exit 1; }
    awk '{ printf "%s %.3f %s\n", $1, $2 + $3, $4 }' "$work/time"
}

# The median of each column over the runs.
median() {
    sort -n -k"$1" | awk -v k="$1" '{ v[NR] = $k } END { print v[int((NR + 1) / 2)] }'
}

summary() {
    local name="$1" file="$2"
    printf '%s: wall %s s, CPU %s s, peak RSS %s KiB\n' "$name" \
        "$(median 1 <"$file")" "$(median 2 <"$file")" "$(median 3 <"$file")"
}

for _ in $(seq 1 "$runs"); do
    measure "$build/app/vesk" --server "$url" --screenshot "$work/vesk.png" >>"$work/vesk"
    measure "$build/bench/bench_bare_labels" 300 "$work/bare.png" >>"$work/bare"
    measure "$build/bench/bench_bare_labels" 2400 "$work/bare8.png" >>"$work/bare8"
done

summary "vesk to the home screen's first frame" "$work/vesk"
summary "bare Qt, 300 labels" "$work/bare"
summary "bare Qt, 2,400 labels (x8)" "$work/bare8"
ratio() {
    awk -v a="$(median "$2" <"$work/$3")" -v b="$(median "$2" <"$work/$4")" -v l="$1" \
        'BEGIN { if (b > 0) printf "%s: %.2fx\n", l, a / b }'
}
ratio "start, wall / bare Qt" 1 vesk bare
ratio "start, CPU / bare Qt" 2 vesk bare
ratio "start, peak RSS / bare Qt" 3 vesk bare
ratio "bare Qt, wall x8 / x1" 1 bare8 bare
