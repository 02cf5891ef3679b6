#!/usr/bin/env bash
# Plays the mirror room through the program: a picture with the mirror and the high-quality water off, then both
# switched on from the console while the player wades into the pool, and a picture of that; a second run over
# the same data folder starts with both options on from the stored preferences.
set -u
bin="$1"
scripts="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
data="$work/data"
. "$(dirname "$0")/checks.sh"
cd "$work" || exit 1

run "$work/first.txt" --scene MirrorRoom --data-dir "$data" --seconds 4 --script "$scripts/mirrorroom.txt"
expect "first run: the water is set up" "$work/first.txt" "RippleSystem is ready."
expect "first run: the mirror switched on" "$work/first.txt" "console: Mirror reflections ON"
expect "first run: the water switched on" "$work/first.txt" "console: High quality water ON"
expect "first run: the plain picture" "$work/first.txt" "Screenshot written to mirrorroom-plain.png"
expect "first run: the mirror's picture" "$work/first.txt" "Screenshot written to mirrorroom-mirror.png"
refuse "first run: no warnings" "$work/first.txt" "] W: "
refuse "first run: no errors" "$work/first.txt" "] E: "
for option in togglemirrors togglewater; do
    expect "stored: $option" "$data/GameData/DataSave/VQ_GlobalDataPreferences.txt" "$option : True"
done
differ "the mirror and the water change the picture" mirrorroom-plain.png mirrorroom-mirror.png

run "$work/second.txt" --scene MirrorRoom --data-dir "$data" --seconds 1 --script "$scripts/mirrorroom-resume.txt"
expect "second run: the picture" "$work/second.txt" "Screenshot written to mirrorroom-stored.png"
refuse "second run: nothing switched from the console" "$work/second.txt" "console:"
refuse "second run: no warnings" "$work/second.txt" "] W: "
differ "second run: the stored options show at the start" mirrorroom-plain.png mirrorroom-stored.png

if [ "$fail" -ne 0 ]; then
    for f in first second; do
        echo "--- $f run"
        cat "$work/$f.txt"
    done
fi
exit $fail
