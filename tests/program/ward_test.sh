#!/usr/bin/env bash
# Plays the shipped Ward through the program: the play-through script into a fresh data folder, from the landing
# past the day room's save station to the exit stairs, whose cut loads the end credits. Checks the summary, the
# log and the saved files.
set -u
bin="$1"
scripts="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
data="$work/data"
save="$data/GameData/DataSave"
. "$(dirname "$0")/checks.sh"

run "$work/play.txt" --scene Ward --data-dir "$data" --seconds 44 --script "$scripts/ward.txt" --no-render
expect "play-through: saved at the station" "$work/play.txt" "Summary: saved during the run: yes"
expect "play-through: the floppy disk went into the station" "$work/play.txt" "Summary: inventory: Floppy Disk x0"
expect "play-through: the exit cut" "$work/play.txt" "ward_exit_cut: the cut has played"
expect "play-through: the end credits" "$work/play.txt" "Summary: scene EndCredits, 2200 frames"
refuse "play-through: no warnings" "$work/play.txt" "] W:"
refuse "play-through: no errors" "$work/play.txt" "] E:"
expect "save: the room" "$save/VQ_SaveDataPreferences.txt" "playerRoomName : Ward : System.String"
expect "save: the spawn point is spent" "$save/spawners.xml" \
    'allowSpawn="False" name="ward_dayroom_floppy_disk" lives="0"'

if [ "$fail" -ne 0 ]; then
    echo "--- play-through"
    cat "$work/play.txt"
fi
exit $fail
