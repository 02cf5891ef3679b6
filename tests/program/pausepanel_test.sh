#!/usr/bin/env bash
# The pause panel through the program in the Prologue: a run that picks up the scratched note, opens the
# panel on the notes page and reads the note.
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
if grep -E " (W|E): " "$work/pause.txt"; then bad "pause: no warnings or errors"; else ok "pause: no warnings or errors"; fi
exit "$fail"
