#!/usr/bin/env bash
# Plays the title screen and main menu through the program over one data folder: a new game on normal into the
# Prologue and a save there; the end credits and the ranking back to the main menu; Continue into the saved
# room; then, the game being finished, New Game + over the save.
set -u
bin="$1"
scripts="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
data="$work/data"
. "$(dirname "$0")/checks.sh"
run() {  # output file, options...
    local out="$1"
    shift
    "$bin" --assets "$scripts/.." --data-dir "$data" --fixed-dt 0.02 --summary --no-render "$@" >"$out" 2>&1
    local rc=$?
    [ "$rc" -eq 0 ] && ok "$(basename "$out" .txt) exits 0" || bad "$(basename "$out" .txt) exits $rc"
}
saved() { sed -n "s/.*$1 : \([^ ]*\) .*/\1/p" "$data/GameData/DataSave/VQ_SaveDataPreferences.txt"; }

run "$work/newgame.txt" --scene MainMenu --seconds 18 --script "$scripts/mainmenu-newgame.txt"
expect "new game: no save, so no Continue" "$work/newgame.txt" "Disabling Continue button, no save data was found."
expect "new game: the save files reset first" "$work/newgame.txt" "User current progress reseted."
expect "new game: the play time starts again" "$work/newgame.txt" "Total run time reseted."
expect "new game: the Prologue is played and saved" "$work/newgame.txt" "Summary: scene Prologue"
expect "new game: saved" "$work/newgame.txt" "Summary: saved during the run: yes"
refuse "new game: no warnings" "$work/newgame.txt" "] W:"
refuse "new game: a normal game" "$work/newgame.txt" "Game Mode: New Game Plus"
[ "$(saved gamedifficultymode)" = 3 ] && ok "new game: normal difficulty saved" ||
    bad "new game: difficulty '$(saved gamedifficultymode)' saved"

run "$work/ending.txt" --scene EndCredits --seconds 30 --script "$scripts/ranking-return.txt"
expect "ending: the ranking" "$work/ending.txt" "Ranking stars:"
expect "ending: any key returns to the main menu" "$work/ending.txt" "Summary: scene MainMenu"

run "$work/continue.txt" --scene MainMenu --seconds 12 --script "$scripts/mainmenu-continue.txt"
refuse "continue: the save is found" "$work/continue.txt" "no save data was found"
expect "continue: the saved room" "$work/continue.txt" "Summary: scene Prologue"
expect "continue: the saved place" "$work/continue.txt" "Player position/direction setted from save data."

run "$work/plus.txt" --scene MainMenu --seconds 14 --script "$scripts/mainmenu-plus.txt"
expect "new game plus: asked about the progress, then the Prologue" "$work/plus.txt" "Summary: scene Prologue"
expect "new game plus: recognised" "$work/plus.txt" "Game Mode: New Game Plus"
expect "new game plus: the old save is gone" "$work/plus.txt" "User current progress reseted."
refuse "new game plus: no warnings" "$work/plus.txt" "] W:"

if [ "$fail" -ne 0 ]; then
    for f in newgame ending continue plus; do
        echo "--- $f run"
        cat "$work/$f.txt"
    done
fi
exit $fail
