# Sourced by the packaging test scripts: named checks, counted, and a summary at the end.
#   check WHAT COMMAND [ARGS...]   runs the command; prints "ok: WHAT" or "FAIL: WHAT"
#   checks_summary                 prints the counts; its status is 0 only if nothing failed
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
