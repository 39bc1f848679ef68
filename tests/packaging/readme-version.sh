#!/bin/sh
# The README's version mentions (package names and "version X.Y.Z") are the project version.
#   readme-version.sh README VERSION
set -u
readme=$1
version=$2
found=$(grep -oE 'Jestomat-[0-9]+\.[0-9]+\.[0-9]+|[Vv]ersion [0-9]+\.[0-9]+\.[0-9]+' "$readme" |
    grep -oE '[0-9]+\.[0-9]+\.[0-9]+')
if [ -z "$found" ]; then
    echo "FAIL: $readme mentions no version"
    exit 1
fi
status=0
for v in $found; do
    if [ "$v" != "$version" ]; then
        echo "FAIL: $readme mentions $v, the project is $version"
        status=1
    fi
done
[ $status -eq 0 ] && echo "ok: $(echo "$found" | wc -l) mentions of $version"
exit $status
