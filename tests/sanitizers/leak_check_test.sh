#!/usr/bin/env bash
# Runs an AddressSanitizer program as a developer does by hand, with none of the test preset's
# sanitizer options: it waits until the program has loaded Mesa's OpenGL driver (whose unloading
# at exit hid its allocations from the suppressions), closes the window as a window manager's
# close button does, and reads how the program ended.
#   clean: the program must exit with 0 and print no sanitizer report.
#   leak:  the program leaks 1234 bytes of ours; the report must name that block, with the
#          function that allocated it, and nothing else.
# Usage: leak_check_test.sh clean|leak PROGRAM CLOSE-WINDOW WINDOW-TITLE, with DISPLAY set.
set -uo pipefail
mode=$1 program=$2 close_window=$3 title=$4

fail() {
    echo "leak_check_test: $*" >&2
    [ -s "${work:-}/program.log" ] && sed 's/^/  | /' "$work/program.log" >&2
    exit 1
}

work=$(mktemp -d)
pid=
cleanup() {
    if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
        kill -KILL "$pid"
        wait "$pid" 2>/dev/null
    fi
    rm -rf "$work"
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

mkdir -m 700 "$work/home" "$work/runtime"
report=$work/program.log

# One run of the program, from start to its window's close; sets status.
run_once() {
    env -u ASAN_OPTIONS -u LSAN_OPTIONS -u UBSAN_OPTIONS HOME="$work/home" \
        XDG_RUNTIME_DIR="$work/runtime" "$program" >"$work/program.log" 2>&1 &
    pid=$!

    # Generous bounds for software OpenGL under the sanitizer on a busy machine; they only turn a
    # hang into a failure.
    ready_by=$((SECONDS + 180))
    window=
    until [ -n "$window" ] && grep -q '_dri\.so' "/proc/$pid/maps" 2>/dev/null; do
        kill -0 "$pid" 2>/dev/null || fail "the program ended before its window showed"
        [ "$SECONDS" -lt "$ready_by" ] || fail "no window titled '$title' drew with OpenGL"
        if [ -z "$window" ]; then
            info=$(xwininfo -name "$title" 2>/dev/null)
            if grep -q 'Map State: IsViewable' <<<"$info"; then
                window=$(sed -n 's/^xwininfo: Window id: \(0x[0-9a-f]*\) .*/\1/p' <<<"$info")
            fi
        fi
        sleep 0.2
    done

    "$close_window" "$window" || fail "the window could not be asked to close"
    closed_by=$((SECONDS + 120))
    while kill -0 "$pid" 2>/dev/null; do
        [ "$SECONDS" -lt "$closed_by" ] || fail "the program did not end after its window was closed"
        sleep 0.2
    done
    wait "$pid"
    status=$?
    pid=
}

# LeakSanitizer's own tracer thread now and then crashes while it stops the program's threads at
# exit ("Tracer caught signal 11", "LeakSanitizer has encountered a fatal error"): a failure of
# the tool, not a finding about the program, so such a run is run again, a few times at most.
for attempt in 1 2 3; do
    run_once
    grep -q 'LeakSanitizer has encountered a fatal error' "$report" || break
    echo "leak_check_test: LeakSanitizer failed in run $attempt, running again:" >&2
    sed 's/^/  | /' "$report" >&2
done

case $mode in
clean)
    [ "$status" -eq 0 ] || fail "the program exited with $status"
    if grep -q 'Sanitizer' "$report"; then
        fail "the program printed a sanitizer report"
    fi
    ;;
leak)
    [ "$status" -ne 0 ] || fail "the program leaked and still exited with 0"
    grep -q 'ERROR: LeakSanitizer: detected memory leaks' "$report" || fail "no leak report"
    grep -q 'Direct leak of 1234 byte(s) in 1 object(s)' "$report" || fail "the leak of ours is not reported"
    grep -q 'in leakOnPurpose' "$report" || fail "the report does not name the allocating function"
    grep -q 'SUMMARY: AddressSanitizer: 1234 byte(s) leaked in 1 allocation(s)' "$report" ||
        fail "the report holds more than the leak of ours"
    ;;
*)
    fail "unknown mode '$mode'"
    ;;
esac
echo "leak_check_test: $mode: passed (exit status $status)"
