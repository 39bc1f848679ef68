#!/bin/sh
# Every relative link in the project's Markdown pages leads somewhere: to a file that exists and,
# with an anchor (#section), to one of that page's headings, named as GitHub names them. A
# section moved from one page to another leaves the links to it behind otherwise.
#   doc-links.sh ROOT
set -u
root=$1
cd "$root" || exit 1
status=0
count=0

# Lines outside fenced code blocks, where a "# ..." is a shell comment and "](" is code.
prose() {
    awk '/^ *```/ { fenced = !fenced; next } !fenced' "$1"
}

# The anchors of a page's headings: lower case, punctuation dropped, spaces as hyphens.
anchors() {
    prose "$1" | sed -n 's/^#\{1,6\} \{1,\}//p' | tr '[:upper:]' '[:lower:]' |
        sed "s/[][!\"#\$%&'()*+,./:;<=>?@\\\\^\`{|}~]//g; s/ /-/g"
}

# Inline link and image targets, "](target)", and reference definitions, "[name]: target".
targets() {
    prose "$1" | grep -oE '\]\([^)[:space:]]+\)|^\[[^]]+\]: +[^[:space:]]+' |
        sed -E 's/^\]\((.*)\)$/\1/; s/^\[[^]]+\]: +//'
}

pages=$(find . \( -name 'build*' -type d -o -name .git \) -prune -o -name '*.md' -print | sort)
for page in $pages; do
    dir=$(dirname "$page")
    for target in $(targets "$page"); do
        case $target in
        *:*) continue ;; # https:, mailto: and the like: not this tree's
        esac
        count=$((count + 1))
        file=${target%%#*}
        anchor=
        case $target in
        *#*) anchor=${target#*#} ;;
        esac
        if [ -z "$file" ]; then
            file=$page
        else
            file=$dir/$file
        fi
        if [ ! -e "$file" ]; then
            echo "FAIL: ${page#./} links to $target: there is no ${file#./}"
            status=1
        elif [ -n "$anchor" ] && ! anchors "$file" | grep -qxF "$anchor"; then
            echo "FAIL: ${page#./} links to $target: ${file#./} has no heading for #$anchor"
            status=1
        fi
    done
done
[ $status -eq 0 ] && echo "ok: $count links in $(echo "$pages" | wc -l) pages lead somewhere"
exit $status
