# Reads a GNU ld link map and prints what the link took from outside a folder: one line per
# archive member included ("ARCHIVE<TAB>MEMBER") and one per object file loaded whole
# ("OBJECT<TAB>"), with paths free of "." and "..":
#   awk -v own=FOLDER/ -f link-map.awk MAP
# FOLDER is the build folder, whose libraries and objects are the project's own (the SDK's among
# them), and so are those named by relative paths, which the build gives from inside it; archives
# that gave no member are left out.

function clean(path, parts, n, i, out, kept, k) {
    n = split(path, parts, "/")
    k = 0
    for (i = 1; i <= n; i++) {
        if (parts[i] == "" || parts[i] == ".")
            continue
        if (parts[i] == "..") {
            if (k > 0)
                k--
            continue
        }
        kept[++k] = parts[i]
    }
    out = ""
    for (i = 1; i <= k; i++)
        out = out "/" kept[i]
    return out
}

function outside(path) {
    return path ~ /^\// && index(clean(path) "/", own) != 1
}

/^Archive member included to satisfy reference by file/ {
    members = 1
    next
}

/^(Discarded input sections|Allocating common symbols|Memory Configuration)/ {
    members = 0
}

# "/usr/.../libmingwex.a(lib64_libmingwex_a-dmisc.o)", the reason after it or on the next line.
members && /^[^ \t]/ {
    at = index($0, ".a(")
    if (at == 0)
        next
    archive = substr($0, 1, at + 1)
    member = substr($0, at + 3)
    member = substr(member, 1, index(member, ")") - 1)
    if (!outside(archive))
        next
    archive = clean(archive)
    if (!((archive, member) in seen)) {
        seen[archive, member] = 1
        print archive "\t" member
    }
    next
}

/^LOAD / {
    object = substr($0, 6)
    if (object ~ /\.(o|obj)$/ && outside(object) && !(clean(object) in loaded)) {
        loaded[clean(object)] = 1
        print clean(object) "\t"
    }
}
