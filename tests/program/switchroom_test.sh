#!/usr/bin/env bash
# Plays the storage room through the program: dark before the doorway, lit after it and saved, lit again when the
# save is loaded in a second run over the same data folder; the same save in a New Game Plus game finds the altar
# instead of the painting; the service elevator's panel asks for the flashlight in the dark.
set -u
bin="$1"
scripts="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
data="$work/data"
. "$(dirname "$0")/checks.sh"

run "$work/dark.txt" --scene SwitchRoom --data-dir "$work/dark" --seconds 1.5
expect "before the doorway: the corridor's lights and the painting's" "$work/dark.txt" \
    "Summary: lights on: EmergencyLight, SensorLamp, PictureLight"
expect "before the doorway: nothing kept" "$work/dark.txt" "Summary: entities solved: none"
refuse "a normal game" "$work/dark.txt" "Game Mode: New Game Plus"
# The garland hangs from 24 to 31 December, by the machine's date.
if [ "$(date +%m)" = 12 ] && [ "$(date +%d)" -ge 24 ]; then
    expect "the garland in the last week of December" "$work/dark.txt" "storage_room_garland is enabling: Garland "
    expect "the garland's lights" "$work/dark.txt" "PictureLight, GarlandLights"
else
    refuse "no garland before the last week of December" "$work/dark.txt" "GarlandLights"
fi

run "$work/first.txt" --scene SwitchRoom --data-dir "$data" --seconds 8 --script "$scripts/switchroom.txt"
expect "first run: the lamps are on, the corridor's lights off" "$work/first.txt" \
    "Summary: lights on: CeilingLamp, DeskLamp, PictureLight"
expect "first run: the outcome is kept" "$work/first.txt" "Summary: entities solved: storage_room_lights"
expect "first run: saved" "$work/first.txt" "Summary: saved during the run: yes"
expect "first save: the switch succeeded" "$data/GameData/DataSave/entities.xml" \
    'name="storage_room_lights" title="" description="" solved="True" state="2"'

run "$work/second.txt" --data-dir "$data" --seconds 3 --script "$scripts/switchroom-resume.txt"
expect "second run: the saved room is loaded" "$work/second.txt" "Summary: scene SwitchRoom, 150 frames"
expect "second run: the player stands past the doorway" "$work/second.txt" \
    "Player position/direction setted from save data."
expect "second run: the lamps are on again" "$work/second.txt" \
    "Summary: lights on: CeilingLamp, DeskLamp, PictureLight"

# A New Game Plus game continued from its save: the same save, holding the key the main menu stores for such a
# game, loaded in a third run.
cp -r "$data" "$work/plus"
sed -i '1s/^/ar_new_game_plus : 1 : System.Int32 ; /' "$work/plus/GameData/DataSave/VQ_SaveDataPreferences.txt"
run "$work/plus.txt" --data-dir "$work/plus" --seconds 3 --script "$scripts/switchroom-resume.txt"
expect "new game plus: recognised" "$work/plus.txt" "Game Mode: New Game Plus"
expect "new game plus: the altar's candle instead of the painting" "$work/plus.txt" \
    "Summary: lights on: CeilingLamp, DeskLamp, AltarCandle"

# The service elevator's panel: pressed in the dark it shows the flashlight message, which holds the player still
# through the step to the right; with the flashlight on the press shows nothing and the step is taken.
x_of() { sed -n 's/.*Summary: player at \([^ ]*\) .*/\1/p' "$1"; }
run "$work/dark-panel.txt" --scene SwitchRoom --data-dir "$work/dark-panel" --seconds 15 \
    --script "$scripts/switchroom-elevator.txt"
run "$work/lit-panel.txt" --scene SwitchRoom --data-dir "$work/lit-panel" --seconds 15 \
    --script "$scripts/switchroom-elevator-lit.txt"
expect "lit panel: the flashlight is on" "$work/lit-panel.txt" "HUD: flashlight on"
dark_x="$(x_of "$work/dark-panel.txt")"
lit_x="$(x_of "$work/lit-panel.txt")"
if awk -v d="$dark_x" -v l="$lit_x" 'BEGIN { exit !(d > -0.2 && d < 0.2 && l > 1) }'; then
    ok "panel: held by the message in the dark ($dark_x), free when lit ($lit_x)"
else
    bad "panel: the player ends at x $dark_x in the dark and $lit_x when lit"
fi

if [ "$fail" -ne 0 ]; then
    for f in dark first second plus dark-panel lit-panel; do
        echo "--- $f run"
        cat "$work/$f.txt"
    done
fi
exit $fail
