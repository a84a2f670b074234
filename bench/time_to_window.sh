#!/usr/bin/env bash
# Time from process start to the window shown, and the resident memory after start-up, of the
# real program under Xvfb, beside its floor: bench/bare_window, a bare Qt window of the same
# size and frame. The two start by turns; prints the minimum, median and maximum of each over
# the runs, and the ratio of the medians.
#   bench/time_to_window.sh [build directory] [runs]
# Needs xvfb and xev from x11-utils (scripts/install-dependencies.sh --bench).
set -euo pipefail

build=${1:-build-bench}
runs=${2:-15}
program=$build/window/trelmondavix
floor=$build/bench/bare_window
timeout_ms=20000

fail() {
    echo "time_to_window: $*" >&2
    exit 1
}
for executable in "$program" "$floor"; do
    [[ -x "$executable" ]] || fail "$executable is not built (scripts/bench.sh builds it)"
done
command -v Xvfb >/dev/null && command -v xev >/dev/null ||
    fail "needs xvfb and x11-utils: scripts/install-dependencies.sh --bench"

scratch=$(mktemp -d)
xvfb=
watcher=
child=
cleanup() {
    [[ -z "$child" ]] || kill "$child" 2>/dev/null || true
    [[ -z "$watcher" ]] || kill "$watcher" 2>/dev/null || true
    [[ -z "$xvfb" ]] || kill "$xvfb" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

# Times are $EPOCHREALTIME without its decimal separator: microseconds, read without starting a
# process.

# Starts Xvfb on display $1; true once it accepts clients (it writes the number to fd 3 then),
# false when it exits first, which it does when the display is taken.
start_xvfb() {
    : >"$scratch/display"
    Xvfb ":$1" -displayfd 3 -nolisten tcp -screen 0 1280x800x24 3>"$scratch/display" \
        2>"$scratch/xvfb.log" &
    xvfb=$!
    local deadline=$((${EPOCHREALTIME//[^0-9]/} + timeout_ms * 1000))
    until grep -q '^[0-9]' "$scratch/display"; do
        if ! kill -0 "$xvfb" 2>/dev/null; then
            xvfb=
            return 1
        fi
        ((${EPOCHREALTIME//[^0-9]/} < deadline)) || fail "Xvfb did not start within ${timeout_ms} ms"
        sleep 0.01
    done
}

# A free display away from the low numbers that others tend to fix: the first from a random
# start that has neither a lock file nor a socket, and on which Xvfb then starts.
display=$((100 + RANDOM % 800))
for ((tries = 0; ; ++tries)); do
    ((tries < 20)) || fail "Xvfb did not start: $(tail -n 5 "$scratch/xvfb.log" 2>/dev/null)"
    if [[ ! -e /tmp/.X$display-lock && ! -e /tmp/.X11-unix/X$display ]] &&
        start_xvfb "$display"; then
        break
    fi
    display=$((display + 1))
done
export DISPLAY=:$display

# One client watches the screen for top-level windows that map and prints each event as it
# comes: polling with a new client every few milliseconds would itself load the X server, which
# then refuses connections now and then.
coproc WATCH { exec stdbuf -oL xev -root -event substructure 2>/dev/null; }
watcher=$WATCH_PID
watch=${WATCH[0]}
sleep 0.5 # until it has connected and selected the events

# Starts an executable, waits for its window to map and adds the milliseconds that took to the
# array named by $2, then its resident memory to the one named by $3, and ends it.
time_one() {
    local executable=$1
    local -n times_out=$2 rss_out=$3
    local line detail end status
    while read -r -t 0.001 -u "$watch" line; do :; done # the last run's events
    local start=${EPOCHREALTIME//[^0-9]/}
    "$executable" >/dev/null 2>"$scratch/stderr" &
    child=$!
    while :; do
        if read -r -t 0.005 -u "$watch" line; then
            # A MapNotify takes two lines; the second says whether the window is a popup.
            if [[ $line == "MapNotify event"* ]] && read -r -t 1 -u "$watch" detail &&
                [[ $detail == *"override NO"* ]]; then
                break
            fi
            continue
        fi
        kill -0 "$watcher" 2>/dev/null || fail "the window watcher (xev) ended"
        kill -0 "$xvfb" 2>/dev/null || fail "Xvfb ended while $executable started"
        if ! kill -0 "$child" 2>/dev/null; then
            wait "$child" && status=0 || status=$?
            child=
            fail "$executable exited with status $status before its window showed:" \
                "$(tail -n 5 "$scratch/stderr")"
        fi
        ((${EPOCHREALTIME//[^0-9]/} - start < timeout_ms * 1000)) ||
            fail "$executable showed no window within ${timeout_ms} ms"
    done
    end=${EPOCHREALTIME//[^0-9]/}
    times_out+=($(((end - start) / 1000)))
    sleep 0.3
    rss_out+=($(awk '/^VmRSS/ {print $2}' "/proc/$child/status"))
    kill "$child"
    wait "$child" 2>/dev/null || true
    child=
}

program_times=()
program_rss=()
floor_times=()
floor_rss=()
for ((i = 0; i < runs; ++i)); do
    time_one "$program" program_times program_rss
    time_one "$floor" floor_times floor_rss
done

median() {
    sort -n | awk '{v[NR] = $1} END {print v[int((NR + 1) / 2)]}'
}
summary() {
    sort -n | awk '{v[NR] = $1} END {printf "min %d, median %d, max %d", v[1], v[int((NR + 1) / 2)], v[NR]}'
}
program_median=$(printf '%s\n' "${program_times[@]}" | median)
floor_median=$(printf '%s\n' "${floor_times[@]}" | median)
echo "time to the window (ms) over $runs runs:"
echo "  trelmondavix:     $(printf '%s\n' "${program_times[@]}" | summary)"
echo "  bare Qt window:   $(printf '%s\n' "${floor_times[@]}" | summary)"
echo "  ratio of medians: $(awk -v p="$program_median" -v f="$floor_median" 'BEGIN {printf "%.2f", p / f}')"
echo "resident memory after start-up (KiB):"
echo "  trelmondavix:     $(printf '%s\n' "${program_rss[@]}" | summary)"
echo "  bare Qt window:   $(printf '%s\n' "${floor_rss[@]}" | summary)"
