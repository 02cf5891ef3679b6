# Shared by the program tests: each check prints "ok NAME" or "FAIL NAME ..." and a failure sets fail=1.
fail=0
ok() { echo "ok $1"; }
bad() {
    echo "FAIL $1"
    fail=1
}
expect() {  # name, file, fixed text
    if grep -qF -- "$3" "$2"; then ok "$1"; else bad "$1: no \"$3\" in $2"; fi
}
refuse() {  # name, file, fixed text
    if grep -qF -- "$3" "$2"; then bad "$1: \"$3\" in $2"; else ok "$1"; fi
}
