#!/usr/bin/env bash
# Plays the Ward's basement through the program: the player hides in the laundry's linen rack while the nurse
# paces up to it and back, goes on behind her back, is scared by the mannequin and by the hanging dolls, wades
# through the washroom's pool, lights the storeroom's red lamp on the way in and meets the stalker there, who
# creeps out, scares and chases; the stairs out play the last cut and load the end credits. Further runs: the
# same walk without hiding, the stairs back up, a save after the dolls, and the washroom's picture with the
# mirror and the water on.
set -u
bin="$1"
scripts="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
save="$work/data42/GameData/DataSave"
. "$(dirname "$0")/checks.sh"
cd "$work" || exit 1  # the pictures go to the working folder

for t in 4 10 14 26 34 38.6 50 52 55 60; do run_at WardBasement "$scripts/wardbasement.txt" "$t"; done
expect "start: the nurse paces from her alcove" "$work/at4.txt" "Summary: enemy Enemy: Patrol at 8."
expect "start: the level's music" "$work/at4.txt" "Summary: music: ambient ward_ambient at 0.50"
expect "start: the candles and lamps" "$work/at4.txt" \
    "Summary: lights on: StairFootLamp, LaundryLamp, WashroomLamp, StoreroomLamp, ExitLamp, Flame, Flame"
expect "laundry: hidden in the rack" "$work/at10.txt" "Summary: player state Hiding"
expect "laundry: the stalker waits behind the storeroom's partition" "$work/at10.txt" \
    "Summary: stalker Zozaziru: Idle at 1.00 0.00 48.00"
expect "laundry: the nurse at the rack, still pacing" "$work/at14.txt" "Summary: enemy Enemy: Patrol at 0.14 0.04 7.60"
expect "laundry: out behind her back" "$work/at26.txt" "Summary: player state Normal"
for t in 14 26 60; do
    refuse "laundry: she never spots the player ($t s)" "$work/at$t.txt" "enemy Enemy: Spot"
    refuse "laundry: she never chases ($t s)" "$work/at$t.txt" "enemy Enemy: Chase"
done
expect "passage: the mannequin lunges" "$work/at34.txt" "Free scare ward_basement_passage_mannequin: fired"
expect "washroom: wading in the pool" "$work/at34.txt" "Summary: in water: Player"
expect "dolls: the sight frightens" "$work/at38.6.txt" "Summary: player state Scared"
expect "storeroom: the lights change on the way in" "$work/at50.txt" \
    "Summary: lights on: StairFootLamp, LaundryLamp, WashroomLamp, StoreroomRedLamp, ExitLamp, Flame, Flame"
expect "storeroom: the stalker creeps after the player" "$work/at50.txt" "Summary: stalker Zozaziru: Following at "
expect "storeroom: she is seen" "$work/at52.txt" "Summary: stalker Zozaziru: Spotting at "
expect "storeroom: she scares the player" "$work/at52.txt" "Summary: player state Scared, energy 100"
expect "storeroom: she chases with her theme" "$work/at55.txt" "Summary: stalker Zozaziru: Chase at "
expect "storeroom: her theme" "$work/at55.txt" "Summary: music: danger zozaziru_theme at 0.50"
expect "the end: the exit cut" "$work/at60.txt" "ward_basement_exit_cut: the cut has played"
expect "the end: the credits" "$work/at60.txt" "Summary: scenes visited: WardBasement, EndCredits"
expect "the end: the scare and the cut are kept" "$work/at60.txt" \
    "Summary: entities solved: ward_basement_passage_mannequin, ward_basement_exit_cut"
fired="$(grep -c "Free scare ward_basement_passage_mannequin: fired" "$work/at60.txt")"
[ "$fired" -eq 1 ] && ok "the end: one lunge" || bad "the end: $fired lunges"
refuse "the end: no warnings" "$work/at60.txt" "] W:"
refuse "the end: no errors" "$work/at60.txt" "] E:"

# In the open, standing where the rack is without hiding, the nurse sees the player and gives chase.
printf '0.0 key W down\n6.2 key W up\n' >"$work/open-script.txt"
run "$work/open.txt" --scene WardBasement --data-dir "$work/open" --seconds 12 --script "$work/open-script.txt" \
    --no-render
expect "in the open: the nurse chases the player" "$work/open.txt" "Summary: enemy Enemy: Chase at "

# Back up the stairs: turned round at the stair foot, the door leads to the Ward's exit stairs, where the player
# stands outside the stairs' own trigger and stays.
printf '0.5 key S down\n0.9 key S up\n2.0 key E tap\n' >"$work/up-script.txt"
run "$work/up.txt" --scene WardBasement --data-dir "$work/up" --seconds 8 --script "$work/up-script.txt" --no-render
expect "back up: at the Ward's side of the stairs" "$work/up.txt" \
    "Player positioned and rotated to the door: ward_exit_basementDoor"
expect "back up: and stays there" "$work/up.txt" "Summary: scene Ward, 400 frames"

# A save past the dolls keeps the fear they gave.
{
    cat "$scripts/wardbasement.txt"
    echo "41.0 console gamesave"
} >"$work/fear-script.txt"
run_at WardBasement "$work/fear-script.txt" 42
fear="$(saved PlayerFear)"
[ "${fear:-0}" -ge 15 ] && ok "dolls: the saved fear ($fear)" || bad "dolls: the saved fear is '$fear'"

# The washroom's picture with both options off, then with the mirror and the water switched on.
{
    cat "$scripts/wardbasement.txt"
    echo "33.0 screenshot washroom-plain.png"
} >"$work/plain-script.txt"
{
    printf '1.0 console togglemirrors\n1.0 console togglewater\n'
    cat "$scripts/wardbasement.txt"
    echo "33.0 screenshot washroom-mirror.png"
} >"$work/mirror-script.txt"
run "$work/plain.txt" --scene WardBasement --data-dir "$work/plain" --seconds 34 --script "$work/plain-script.txt"
run "$work/mirror.txt" --scene WardBasement --data-dir "$work/mirror" --seconds 34 --script "$work/mirror-script.txt"
expect "washroom: the mirror switched on" "$work/mirror.txt" "console: Mirror reflections ON"
expect "washroom: the water switched on" "$work/mirror.txt" "console: High quality water ON"
refuse "washroom: no errors" "$work/mirror.txt" "] E:"
if [ -s washroom-plain.png ] && [ -s washroom-mirror.png ] && ! cmp -s washroom-plain.png washroom-mirror.png; then
    ok "washroom: the mirror and the water change the picture"
else
    bad "washroom: the pictures washroom-plain.png and washroom-mirror.png"
fi

if [ "$fail" -ne 0 ]; then
    for f in at10 at52 at60 open mirror; do
        echo "--- $f run"
        cat "$work/$f.txt"
    done
fi
exit $fail
