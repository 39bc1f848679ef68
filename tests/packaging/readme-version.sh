#!/bin/sh
# The README's version mentions (package names and "version X.Y.Z") are the project version,
# and so are those of the pages that took over parts of it (each of which mentions it), and the
# changelog's newest entry: its first "## [X.Y.Z]" heading, an "## [Unreleased]" one above it
# aside.
#   readme-version.sh README CHANGELOG VERSION [PAGE...]
set -u
readme=$1
changelog=$2
version=$3
shift 3
status=0

# The mentions in one page: each is the version, and there is at least one.
check_page() {
    page_status=0
    found=$(grep -oE 'Jestomat-[0-9]+\.[0-9]+\.[0-9]+|[Vv]ersion [0-9]+\.[0-9]+\.[0-9]+' "$1" |
        grep -oE '[0-9]+\.[0-9]+\.[0-9]+')
    if [ -z "$found" ]; then
        echo "FAIL: $1 mentions no version"
        page_status=1
    fi
    for v in $found; do
        if [ "$v" != "$version" ]; then
            echo "FAIL: $1 mentions $v, the project is $version"
            page_status=1
        fi
    done
    [ $page_status -eq 0 ] && echo "ok: $(echo "$found" | wc -l) mentions of $version in $1"
    return $page_status
}

for page in "$readme" "$@"; do
    check_page "$page" || status=1
done

newest=$(grep -sE '^## \[' "$changelog" | grep -viE '^## \[unreleased\]' | head -n 1 |
    sed -E 's/^## \[([^]]*)\].*/\1/')
if [ ! -f "$changelog" ]; then
    echo "FAIL: there is no $changelog"
    status=1
elif [ -z "$newest" ]; then
    echo "FAIL: $changelog has no entry for a version"
    status=1
elif [ "$newest" != "$version" ]; then
    echo "FAIL: the newest entry of $changelog is $newest, the project is $version"
    status=1
else
    echo "ok: the newest entry of $changelog is $version"
fi
exit $status
