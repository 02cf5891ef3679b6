#!/usr/bin/env bash
# Plays the tracker's test panels through the program twice over one data folder: the first run unlocks the
# three test achievements with the panel's buttons, telling the progress on the way; the second restores them
# from the device's key store, so its presses tell nothing, and empties the store with the reset button.
set -u
bin="$1"
scripts="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
prefs="$work/data/PlayerPrefs.txt"
. "$(dirname "$0")/checks.sh"

run "$work/first.txt" --scene TrackerRoom --data-dir "$work/data" --seconds 16 --script "$scripts/tracker.txt"
for line in "Counter: 1/3" "Counter: 2/3" "Counter: 3/3" "Gauge: 0.2/0.5" "Gauge: 0.4/0.5"; do
    expect "first run: progress $line" "$work/first.txt" "Made progress with the achievement $line"
done
refuse "first run: no progress past an unlock" "$work/first.txt" "Counter: 4/3"
refuse "first run: no warnings or errors" "$work/first.txt" " W: "
refuse "first run: no errors" "$work/first.txt" " E: "
for name in TestBoolAchiev TestIntAchiev TestFloatAchiev; do
    expect "first run: $name is kept" "$prefs" "$name : 1 : System.Int32"
done

run "$work/again.txt" --scene TrackerRoom --data-dir "$work/data" --seconds 5 --script "$scripts/tracker-again.txt"
refuse "second run: the restored unlock tells no progress" "$work/again.txt" "Made progress"
refuse "second run: no warnings or errors" "$work/again.txt" " W: "
refuse "second run: the reset empties the store" "$prefs" "Test"
[ -f "$prefs" ] && ok "second run: the store is written" || bad "second run: no store"
if [ "$fail" -ne 0 ]; then
    for name in first again; do
        echo "--- $name"
        cat "$work/$name.txt"
    done
fi
exit $fail
