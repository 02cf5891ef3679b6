#!/usr/bin/env bash
# Plays the boiler room through the program: a picture with the window's planar shadows and the steam, then
# the player walks under the lamp and a second picture shows the shadow cast from the lamp, the moth's trail and
# the dust sheet half crumbled; the mannequin's face light came on at the start.
set -u
bin="$1"
scripts="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
data="$work/data"
. "$(dirname "$0")/checks.sh"
cd "$work" || exit 1

run "$work/run.txt" --scene BoilerRoom --data-dir "$data" --seconds 5.2 --script "$scripts/boilerroom.txt"
expect "the window's picture" "$work/run.txt" "Screenshot written to boilerroom-window.png"
expect "the lamp's picture" "$work/run.txt" "Screenshot written to boilerroom-lamp.png"
expect "the face light's render mode" "$work/run.txt" "Facelight Render Mode changed successfully to Auto!"
expect "the face light is on" "$work/run.txt" "Summary: lights on: Window, Lamp, FaceLight"
expect "the player stands under the lamp" "$work/run.txt" "Summary: player at -2.20 0.08 0.23"
refuse "no warnings" "$work/run.txt" "] W: "
refuse "no errors" "$work/run.txt" "] E: "
differ "the lamp's shadow changes the picture" boilerroom-window.png boilerroom-lamp.png

# The same start with the HDR bloom and its adaptation switched off on the panel: the same moment differs.
run "$work/plain.txt" --scene BoilerRoom --data-dir "$work/plain-data" --seconds 1.6 --script "$scripts/boilerroom-plain.txt"
expect "the plain window's picture" "$work/plain.txt" "Screenshot written to boilerroom-window-plain.png"
refuse "no warnings without the bloom" "$work/plain.txt" "] W: "
differ "the HDR bloom and adaptation change the picture" boilerroom-window.png boilerroom-window-plain.png

if [ "$fail" -ne 0 ]; then
    echo "--- run"
    cat "$work/run.txt"
    [ -f "$work/plain.txt" ] && cat "$work/plain.txt"
fi
exit $fail
