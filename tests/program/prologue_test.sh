#!/usr/bin/env bash
# Plays the shipped Prologue through the program: the play-through script into a fresh data folder, then the
# resume script over the same folder. Checks the summaries, the log and the saved files.
set -u
bin="$1"
scripts="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
data="$work/data"
save="$data/GameData/DataSave"
fail=0
ok() { echo "ok $1"; }
bad() {
    echo "FAIL $1"
    fail=1
}
expect() {  # name, file, fixed text
    if grep -qF -- "$3" "$2"; then ok "$1"; else bad "$1: no \"$3\" in $2"; fi
}
# "Summary: player at X Y Z" of a run's output, as "X Y Z".
where() { sed -n 's/.*Summary: player at //p' "$1"; }

# Same frame time and length as scripts/run without arguments.
"$bin" --assets "$scripts/.." --data-dir "$data" --fixed-dt 0.02 --seconds 30 --script "$scripts/prologue.txt" --summary >"$work/play.txt" 2>&1
rc=$?
[ "$rc" -eq 0 ] && ok "play-through exits 0" || bad "play-through exits $rc"
expect "play-through: ends in the level" "$work/play.txt" "Summary: scene Prologue, 1500 frames, 30.00 s of game time"
expect "play-through: saved" "$work/play.txt" "Summary: saved during the run: yes"
if grep -E " (W|E): " "$work/play.txt"; then bad "play-through: the level logs no warnings or errors"; else
    ok "play-through: the level logs no warnings or errors"
fi
read -r x y z <<<"$(where "$work/play.txt")"
if awk -v x="$x" -v y="$y" -v z="$z" 'BEGIN { exit !(z > 18 && z < 28 && y > 0.9 && y < 1.2 && x > -6 && x < 6) }'; then
    ok "play-through: the character walked up into the office ($x $y $z)"
else
    bad "play-through: the character stands at ($x $y $z), not in the office"
fi
expect "save: the room" "$save/VQ_SaveDataPreferences.txt" "playerRoomName : Prologue : System.String"

"$bin" --assets "$scripts/.." --data-dir "$data" --fixed-dt 0.02 --seconds 5 --script "$scripts/prologue-resume.txt" --summary >"$work/resume.txt" 2>&1
rc=$?
[ "$rc" -eq 0 ] && ok "resume exits 0" || bad "resume exits $rc"
expect "resume: the saved room is loaded" "$work/resume.txt" "Summary: scene Prologue, 250 frames"
expect "resume: nothing saved" "$work/resume.txt" "Summary: saved during the run: no"
if [ "$fail" -ne 0 ]; then
    echo "--- play-through"
    cat "$work/play.txt"
    echo "--- resume"
    cat "$work/resume.txt"
fi
exit $fail
