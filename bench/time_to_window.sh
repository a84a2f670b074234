#!/usr/bin/env bash
# Time from process start to the window shown, and the resident memory after start-up, of the
# real program under Xvfb. Prints the minimum, median and maximum over the runs.
#   bench/time_to_window.sh [path/to/trelmondavix] [runs]
# Needs xvfb and xdotool.
set -euo pipefail

program=${1:-build-release/window/trelmondavix}
runs=${2:-15}
display=:97

Xvfb "$display" -screen 0 1280x800x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
sleep 1

times=()
rss=()
for ((i = 0; i < runs; ++i)); do
    start=$(date +%s%N)
    DISPLAY=$display "$program" >/dev/null 2>&1 &
    pid=$!
    # xdotool's own --sync polls only twice a second: poll every few milliseconds instead.
    until DISPLAY=$display xdotool search --onlyvisible --pid "$pid" --name '^Trelmondavix' \
        >/dev/null 2>&1; do
        sleep 0.002
    done
    end=$(date +%s%N)
    times+=($(((end - start) / 1000000)))
    sleep 0.3
    rss+=($(awk '/^VmRSS/ {print $2}' /proc/$pid/status))
    kill "$pid"
    wait "$pid" 2>/dev/null || true
done

summary() {
    sort -n | awk '{v[NR] = $1} END {printf "min %d, median %d, max %d", v[1], v[int((NR + 1) / 2)], v[NR]}'
}
echo "time to the window (ms): $(printf '%s\n' "${times[@]}" | summary) over $runs runs"
echo "resident memory after start-up (KiB): $(printf '%s\n' "${rss[@]}" | summary)"
