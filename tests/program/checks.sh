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
# A run of the game with the shipped files beside the scripts ($bin, $scripts), at 0.02 s a frame, with the
# summary: output file, options...
run() {
    local out="$1"
    shift
    "$bin" --assets "$scripts/.." --fixed-dt 0.02 --summary "$@" >"$out" 2>&1
    local rc=$?
    [ "$rc" -eq 0 ] && ok "$(basename "$out" .txt) exits 0" || bad "$(basename "$out" .txt) exits $rc"
}
# A value of the per-save preference file ("key : value : type ; ...") in the save folder $save.
saved() { tr ';' '\n' <"$save/VQ_SaveDataPreferences.txt" | sed -n "s/^ *$1 : \([^:]*\) : .*/\1/p" | tr -d ' '; }
# The run's "Summary: player at X Y Z" within 0.1 of the saved position: name, output file.
at_saved_place() {
    local x z
    read -r x _ z <<<"$(sed -n 's/.*Summary: player at //p' "$2")"
    if awk -v x="$x" -v z="$z" -v sx="$(saved playerPositionX)" -v sz="$(saved playerPositionZ)" \
        'BEGIN { exit !((x - sx) ^ 2 + (z - sz) ^ 2 < 0.01) }'; then
        ok "$1 ($x $z)"
    else
        bad "$1: at ($x $z), saved at ($(saved playerPositionX) $(saved playerPositionZ))"
    fi
}
# A run of a scene by a script up to a time, into its own data folder under $work, without pictures; its output
# goes to $work/atSECONDS.txt: scene, script, seconds.
run_at() {
    run "$work/at$3.txt" --scene "$1" --data-dir "$work/data$3" --seconds "$3" --no-render --script "$2"
}
# Two pictures that both exist and differ.
differ() {  # name, file, file
    if [ -s "$2" ] && [ -s "$3" ] && ! cmp -s "$2" "$3"; then ok "$1"; else bad "$1: $2 and $3"; fi
}
