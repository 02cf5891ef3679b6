#!/usr/bin/env bash
# The pause panel through the program in the Prologue: a run that picks up the scratched note, opens the
# panel on the notes page and reads the note, then turns bloom off and inverts the camera on the options page;
# a second run over the same data folder starts with both applied.
set -u
bin="$1"
scripts="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
data="$work/data"
global="$data/GameData/DataSave/VQ_GlobalDataPreferences.txt"
. "$(dirname "$0")/checks.sh"

run "$work/pause.txt" --scene Prologue --data-dir "$data" --seconds 35 --script "$scripts/prologue-pause.txt"
expect "pause: the panel opened on the notes tab" "$work/pause.txt" "Selecting Options Notes button automatically."
expect "pause: the note was picked up" "$work/pause.txt" "Summary: notes: prologue_corridor_note"
expect "pause: the options were written when the panel closed" "$work/pause.txt" "Menu Options data saved."
expect "pause: bloom stored off" "$global" "togglebloom : False"
expect "pause: the inverted camera stored" "$global" "camerainvertyaxis : True"

run "$work/resume.txt" --scene Prologue --data-dir "$data" --seconds 3 --script "$scripts/prologue-pause-resume.txt"
expect "resume: bloom was off (the switch turns it on)" "$work/resume.txt" "console: Bloom ON"
expect "resume: the camera was inverted (the switch turns it back)" "$work/resume.txt" "console: Camera Y Axis inverted: OFF"
if grep -E " (W|E): " "$work/pause.txt" "$work/resume.txt"; then bad "no warnings or errors"; else ok "no warnings or errors"; fi
exit "$fail"
