#!/usr/bin/env bash
# Plays the storeroom's stalker through the program: she waits hidden, creeps out when the player comes near,
# is seen, scares the player, chases with the danger theme and strikes; leaving through the door ends the theme.
set -u
bin="$1"
scripts="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/checks.sh"

for t in 4 10 12 14.5 16 19.5 22; do run_at StalkerRoom "$scripts/stalkerroom.txt" "$t"; done
expect "she waits behind the partition" "$work/at4.txt" "Summary: stalker Zozaziru: Idle at 2.00 0.00 6.00"
expect "the ambient theme meanwhile" "$work/at4.txt" "Summary: music: ambient prologue_ambient at 0.50"
expect "she creeps after the near player" "$work/at10.txt" "Summary: stalker Zozaziru: Following at "
expect "seen by the camera" "$work/at12.txt" "Summary: stalker Zozaziru: Spotting at "
expect "she scares the player" "$work/at12.txt" "Summary: player state Scared, energy 100"
expect "she chases with the danger theme" "$work/at14.5.txt" "Summary: music: danger zozaziru_theme at 0.50"
expect "her strike" "$work/at16.txt" "Summary: player state Normal, energy 50"
expect "she follows the fleeing player" "$work/at19.5.txt" "Summary: stalker Zozaziru: Chase at "
expect "the player leaves through the door" "$work/at22.txt" "Summary: scene StalkerLanding"
expect "the landing's own theme" "$work/at22.txt" "Summary: music: ambient prologue_ambient at 0.50"
refuse "her theme ended with the room" "$work/at22.txt" "zozaziru_theme"
refuse "no errors" "$work/at22.txt" "] E: "

if [ "$fail" -ne 0 ]; then
    for t in 12 16 22; do
        echo "--- the run to $t s"
        cat "$work/at$t.txt"
    done
fi
exit $fail
