# Prints the licences of a machine-readable Debian copyright file (DEP-5) that apply to a list of
# source files, with their copyright lines and texts:
#   awk -f dep5.awk SOURCES COPYRIGHT
# SOURCES holds one source per line: a path from the top of the upstream source
# ("mingw-w64-crt/crt/crtdll.c"), a bare file name where the build recorded no folder, or a
# description with a space in it ("libkernel32.a (import stubs)"), which only the stanza for
# every file ("Files: *") describes.
#
# A source falls under every stanza with a pattern that names it, not only the last one: the
# packages list a file under each notice it carries. A source that no other stanza names falls
# under "Files: *". For each stanza that applies, in the file's order, it prints:
#   Licence: NAME
#   Copyright: LINE            (one such line each)
#   Applies to: SOURCE         (one such line each, sorted)
#   then the licence's text, one blank line before it and one after
# The text is the stanza's own, or that of the stand-alone License paragraphs its name gives
# ("BSD-2-clause-NetBSD and ISC" has two). A licence without a text fails the run.

function glob_to_regex(glob, out, i, c) {
    out = ""
    for (i = 1; i <= length(glob); i++) {
        c = substr(glob, i, 1)
        if (c == "*")
            out = out ".*"
        else if (c == "?")
            out = out "."
        else if (index("\\^$.[]|()+{}", c))
            out = out "\\" c
        else
            out = out c
    }
    return "^" out "$"
}

# A bare file name matches a pattern's last part, unless that part is a bare "*".
function names(pattern, source, last) {
    if (source ~ / /)
        return pattern == "*"
    if (source ~ /\//)
        return source ~ glob_to_regex(pattern)
    last = pattern
    sub(/.*\//, "", last)
    return last != "*" && source ~ glob_to_regex(last)
}

function end_paragraph() {
    if (field_files != "") {
        stanzas++
        stanza_files[stanzas] = field_files
        stanza_copyright[stanzas] = field_copyright
        stanza_licence[stanzas] = field_licence
        stanza_text[stanzas] = field_text
    } else if (field_licence != "") {
        standalone[field_licence] = field_text
    }
    field_files = field_copyright = field_licence = field_text = current = ""
}

# Continuation lines begin with a space; " ." stands for an empty line of a text.
function continuation(line) {
    sub(/^[ \t]/, "", line)
    if (line == ".")
        line = ""
    return line
}

NR == FNR {
    if ($0 != "")
        wanted[$0] = 1
    next
}

/^[ \t]*$/ {
    end_paragraph()
    next
}

/^[ \t]/ {
    line = continuation($0)
    if (current != "License")
        sub(/^[ \t]+/, "", line)
    if (current == "Files")
        field_files = field_files " " line
    else if (current == "Copyright")
        field_copyright = field_copyright (field_copyright == "" ? "" : "\n") line
    else if (current == "License")
        field_text = field_text (field_text == "" ? "" : "\n") line
    next
}

/^[A-Za-z-]+:/ {
    current = $0
    sub(/:.*/, "", current)
    value = $0
    sub(/^[A-Za-z-]+:[ \t]*/, "", value)
    if (current == "Files")
        field_files = value
    else if (current == "Copyright")
        field_copyright = value
    else if (current == "License")
        field_licence = value
}

function text_of(licence, parts, n, i, text) {
    n = split(licence, parts, / (and|or) /)
    text = ""
    for (i = 1; i <= n; i++) {
        if (!(parts[i] in standalone)) {
            printf "dep5.awk: %s: no text for the licence %s\n", FILENAME, parts[i] > "/dev/stderr"
            exit 1
        }
        text = text (text == "" ? "" : "\n\n") standalone[parts[i]]
    }
    return text
}

END {
    end_paragraph()
    for (s in wanted) {
        specific = 0
        for (i = 1; i <= stanzas; i++) {
            n = split(stanza_files[i], patterns, /[ \t]+/)
            for (p = 1; p <= n; p++) {
                if (patterns[p] != "*" && names(patterns[p], s)) {
                    applies[i] = applies[i] "\n" s
                    specific = 1
                    break
                }
            }
        }
        if (specific)
            continue
        for (i = 1; i <= stanzas; i++)
            if (stanza_files[i] == "*")
                applies[i] = applies[i] "\n" s
    }
    for (i = 1; i <= stanzas; i++) {
        if (!(i in applies))
            continue
        print "Licence: " stanza_licence[i]
        n = split(stanza_copyright[i], lines, "\n")
        for (l = 1; l <= n; l++)
            print "Copyright: " lines[l]
        n = split(substr(applies[i], 2), sources, "\n")
        # Sorted, so that the notice does not depend on awk's order of iteration.
        for (a = 2; a <= n; a++)
            for (b = a; b > 1 && sources[b - 1] > sources[b]; b--) {
                t = sources[b]; sources[b] = sources[b - 1]; sources[b - 1] = t
            }
        for (a = 1; a <= n; a++)
            print "Applies to: " sources[a]
        text = stanza_text[i] != "" ? stanza_text[i] : text_of(stanza_licence[i])
        print ""
        print text
        print ""
    }
}
