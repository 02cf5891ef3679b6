#!/usr/bin/env bash
# Plays the hide room through the program: the player hides in the closet before the pacing enemy comes near,
# it walks up to the closet and back without spotting the player, and the mannequin lunges once as the player
# steps back toward the door; a second run over the same data folder loads the save and finds the scare spent.
set -u
bin="$1"
scripts="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
data="$work/data"
. "$(dirname "$0")/checks.sh"

# In the open, in the closet's place without hiding, the enemy sees the player and gives chase.
printf '0.3 key W down\n1.3 key W up\n' >"$work/open-script.txt"
run "$work/open.txt" --scene HideRoom --data-dir "$work/open" --seconds 8 --script "$work/open-script.txt"
expect "in the open: the enemy chases the player" "$work/open.txt" "enemy Enemy: Chase at "

run "$work/hidden.txt" --scene HideRoom --data-dir "$work/hidden" --seconds 10 --script "$scripts/hideroom.txt"
expect "hidden: the player hides in the closet" "$work/hidden.txt" "Summary: player at "
expect "hidden: in the hidden state" "$work/hidden.txt" "player state Hiding"
expect "hidden: the enemy passes by, still patrolling" "$work/hidden.txt" "enemy Enemy: Patrol at "
refuse "hidden: the enemy never spots the player" "$work/hidden.txt" "enemy Enemy: Spot"
refuse "hidden: no scare yet" "$work/hidden.txt" "Free scare"

run "$work/first.txt" --scene HideRoom --data-dir "$data" --seconds 21 --script "$scripts/hideroom.txt"
expect "first run: out of the closet" "$work/first.txt" "player state Normal"
expect "first run: the mannequin lunges" "$work/first.txt" "Free scare hall_mannequin_scare: fired"
expect "first run: the enemy is still patrolling" "$work/first.txt" "enemy Enemy: Patrol at "
expect "first run: the scare is kept" "$work/first.txt" "Summary: entities solved: hall_mannequin_scare"
expect "first run: saved" "$work/first.txt" "Summary: saved during the run: yes"
refuse "first run: no errors" "$work/first.txt" "] E: "
fired="$(grep -c "Free scare hall_mannequin_scare: fired" "$work/first.txt")"
[ "$fired" -eq 1 ] && ok "first run: one scare" || bad "first run: $fired scares"

run "$work/second.txt" --data-dir "$data" --seconds 5 --script "$scripts/hideroom-resume.txt"
expect "second run: the saved room" "$work/second.txt" "Summary: scene HideRoom"
expect "second run: the scare spent" "$work/second.txt" "Summary: entities solved: hall_mannequin_scare"
refuse "second run: it does not lunge again" "$work/second.txt" "Free scare"

if [ "$fail" -ne 0 ]; then
    for f in open hidden first second; do
        echo "--- $f run"
        cat "$work/$f.txt"
    done
fi
exit $fail
