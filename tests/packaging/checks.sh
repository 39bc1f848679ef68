# shellcheck shell=sh
# Sourced by the packaging test scripts: named checks, counted, and a summary at the end.
#   check WHAT COMMAND [ARGS...]   runs the command; prints "ok: WHAT" or "FAIL: WHAT"
#   checks_summary                 prints the counts; its status is 0 only if nothing failed
#   says FILE TEXT                 FILE holds TEXT, read as one line (for phrases that wrap)
passed=0
failed=0
check() {
    what=$1
    shift
    if "$@"; then
        echo "ok: $what"
        passed=$((passed + 1))
    else
        echo "FAIL: $what"
        failed=$((failed + 1))
    fi
}
checks_summary() {
    echo "$passed passed, $failed failed"
    [ $failed -eq 0 ]
}
# A file as one line: its line ends and runs of spaces as one space each.
flat() { tr -s '\r\n ' '   ' <"$1"; }
says() { flat "$1" | grep -qF -- "$2" || { echo "  '$2' not in $1"; return 1; }; }
