#!/usr/bin/env bash
# Plays the storage room through the program: dark before the doorway, lit after it and saved, lit again when the
# save is loaded in a second run over the same data folder.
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
    "$bin" --assets "$scripts/.." --fixed-dt 0.02 --summary "$@" >"$out" 2>&1
    local rc=$?
    [ "$rc" -eq 0 ] && ok "$(basename "$out" .txt) exits 0" || bad "$(basename "$out" .txt) exits $rc"
}

run "$work/dark.txt" --scene SwitchRoom --data-dir "$work/dark" --seconds 1.5
expect "before the doorway: only the emergency light" "$work/dark.txt" "Summary: lights on: EmergencyLight"
expect "before the doorway: nothing kept" "$work/dark.txt" "Summary: entities solved: none"

run "$work/first.txt" --scene SwitchRoom --data-dir "$data" --seconds 8 --script "$scripts/switchroom.txt"
expect "first run: the lamps are on, the emergency light off" "$work/first.txt" \
    "Summary: lights on: CeilingLamp, DeskLamp"
expect "first run: the outcome is kept" "$work/first.txt" "Summary: entities solved: storage_room_lights"
expect "first run: saved" "$work/first.txt" "Summary: saved during the run: yes"
expect "first save: the switch succeeded" "$data/GameData/DataSave/entities.xml" \
    'name="storage_room_lights" title="" description="" solved="True" state="2"'

run "$work/second.txt" --data-dir "$data" --seconds 3 --script "$scripts/switchroom-resume.txt"
expect "second run: the saved room is loaded" "$work/second.txt" "Summary: scene SwitchRoom, 150 frames"
expect "second run: the player stands past the doorway" "$work/second.txt" \
    "Player position/direction setted from save data."
expect "second run: the lamps are on again" "$work/second.txt" "Summary: lights on: CeilingLamp, DeskLamp"
if [ "$fail" -ne 0 ]; then
    for f in dark first second; do
        echo "--- $f run"
        cat "$work/$f.txt"
    done
fi
exit $fail
