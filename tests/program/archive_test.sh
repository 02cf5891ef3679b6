#!/usr/bin/env bash
# Plays the archive's three puzzles through the program: the safe's lock pad, the two-valve riddle and the
# bookshelf, then saves; a second run over the same data folder loads the save and finds all three solved
# without playing them again.
set -u
bin="$1"
scripts="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
data="$work/data"
. "$(dirname "$0")/checks.sh"

run "$work/first.txt" --scene Archive --data-dir "$data" --seconds 42 --script "$scripts/archive.txt"
expect "first run: the code opens the safe" "$work/first.txt" "Lock pad archive_safe_lockpad: solved"
expect "first run: the valves solve the riddle" "$work/first.txt" "Riddle archive_valves_riddle: solved"
expect "first run: two swaps, four selections" "$work/first.txt" "Object Selected: BookBlue"
expect "first run: the books in order" "$work/first.txt" "Pair swap archive_bookshelf: solved"
expect "first run: the safe's, the cabinet's and the shelf's lights" "$work/first.txt" \
    "Summary: lights on: ArchiveLamp, SafeOpen, CabinetLight, ShelfLight"
expect "first run: the three notes" "$work/first.txt" \
    "Summary: notes: archive_safe_lockpad, archive_valves_riddle, archive_bookshelf"
expect "first run: saved" "$work/first.txt" "Summary: saved during the run: yes"
refuse "first run: no warnings" "$work/first.txt" "] W: "
refuse "first run: no errors" "$work/first.txt" "] E: "
for name in archive_safe_lockpad archive_valves_riddle archive_bookshelf; do
    expect "save: $name is solved" "$data/GameData/DataSave/entities.xml" "name=\"$name\" title=\"\" description=\"\" solved=\"True\""
done

run "$work/second.txt" --data-dir "$data" --seconds 4 --script "$scripts/archive-resume.txt"
expect "second run: the saved room" "$work/second.txt" "Summary: scene Archive, 200 frames"
expect "second run: all three solved" "$work/second.txt" \
    "Summary: entities solved: archive_bookshelf, archive_safe_lockpad, archive_valves_riddle"
expect "second run: their lights on again" "$work/second.txt" \
    "Summary: lights on: ArchiveLamp, SafeOpen, CabinetLight, ShelfLight"
refuse "second run: nothing played again" "$work/second.txt" ": solved"
refuse "second run: no warnings" "$work/second.txt" "] W: "

if [ "$fail" -ne 0 ]; then
    for f in first second; do
        echo "--- $f run"
        cat "$work/$f.txt"
    done
fi
exit $fail
