# Reads `objdump --dwarf=rawline` of object files and prints, for each object, the files of the
# upstream source tree that it was compiled from, one "OBJECT<TAB>SOURCE" line each:
#   OBJDUMP --dwarf=rawline OBJECT... | awk -f debug-sources.awk
# The build recorded those files with folders relative to the source's top ("./mingw-w64-crt/crt"),
# while installed headers have absolute folders and are left out. An object with a line table but
# no such folder (an assembler file) gives its bare file name; an object without one gives
# nothing, and the caller describes it.

# "mingw-w64-crt/stdio/../gdtoa/gdtoa.h" is "mingw-w64-crt/gdtoa/gdtoa.h".
function tidy(path, parts, n, i, kept, k, out) {
    n = split(path, parts, "/")
    k = 0
    for (i = 1; i <= n; i++) {
        if (parts[i] == "..")
            k -= k > 0
        else if (parts[i] != "." && parts[i] != "")
            kept[++k] = parts[i]
    }
    out = kept[1]
    for (i = 2; i <= k; i++)
        out = out "/" kept[i]
    return out
}

function flush() {
    if (object != "" && !found && first_file != "")
        print object "\t" first_file
}

/^[^ \t].*:[ \t]+file format / {
    flush()
    object = $1
    sub(/:$/, "", object)
    found = 0
    first_file = ""
    state = ""
    next
}

/ The Directory Table/ {
    state = "folders"
    split("", folders)
    next
}

/ The File Name Table/ {
    state = "files"
    next
}

/^ Line Number Statements:/ || /^ No Line Number Statements/ {
    state = ""
    next
}

# "  1	(indirect line string, offset: 0x2c): ./mingw-w64-crt/gdtoa"
state == "folders" && /^  [0-9]+\t/ {
    entry = $1
    path = $0
    sub(/^  [0-9]+\t(\([^)]*\): )?/, "", path)
    folders[entry] = path
    next
}

# "  2	1	(indirect line string, offset: 0x72): gdtoaimp.h"
state == "files" && /^  [0-9]+\t[0-9]+\t/ {
    folder = $2
    name = $0
    sub(/^  [0-9]+\t[0-9]+\t(\([^)]*\): )?/, "", name)
    if (name ~ /^</)
        next
    if (first_file == "")
        first_file = name
    path = folders[folder]
    if (path ~ /^\.\//) {
        path = tidy(substr(path, 3) "/" name)
        if (!((object, path) in seen)) {
            seen[object, path] = 1
            print object "\t" path
        }
        found = 1
    }
}

END {
    flush()
}
