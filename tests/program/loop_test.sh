#!/usr/bin/env bash
# Plays the whole game through the program over one data folder, from the boot scene as on a device: the title
# screen, a new game on normal, the Prologue, the Ward and its basement, the end credits, the ranking and back
# to the menu; then Continue from the menu into the Ward's saved station; then New Game + over the finished game. Checks the
# summaries, the pictures of each scene and the saved files.
set -u
bin="$1"
scripts="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
data="$work/data"
save="$data/GameData/DataSave"
. "$(dirname "$0")/checks.sh"

cd "$work" || exit 1  # the pictures go to the working folder
run "$work/loop.txt" --data-dir "$data" --seconds 336 --script "$scripts/loop.txt"
expect "loop: every scene in order" "$work/loop.txt" \
    "Summary: scenes visited: Boot, MainMenu, Prologue, Ward, WardBasement, EndCredits, Ranking, MainMenu"
expect "loop: back at the menu" "$work/loop.txt" "Summary: scene MainMenu, 16800 frames"
expect "loop: the Prologue's door to the Ward" "$work/loop.txt" \
    "Player positioned and rotated to the door: prologue_office_wardDoor"
expect "loop: the Ward's stairs down" "$work/loop.txt" "Player positioned and rotated to the door: ward_exit_basementDoor"
expect "loop: the basement's mannequin" "$work/loop.txt" "Free scare ward_basement_passage_mannequin: fired"
expect "loop: the basement's last cut" "$work/loop.txt" "ward_basement_exit_cut: the cut has played"
expect "loop: the items" "$work/loop.txt" \
    "Summary: inventory: First Aid Kit x2, Pistol Ammo x22, Small Pipe x1, Office Key x1, Floppy Disk x0, Heavy Pistol x1, Treatment Key x0"
expect "loop: the entities of the last save" "$work/loop.txt" \
    "Summary: entities solved: prologue_office_wardDoor, prologue_cell_intercom, prologue_corridor_note, NoticeBoard, RustedCabinet_0, RustedCabinet, ward_office_bookshelf, ward_corridor_treatmentDoor_1, ward_treatment_dayroomDoor_1, ward_corridor_cut, ward_office_safe_lockpad, ward_office_valves_riddle"
expect "loop: a save in each level" "$work/loop.txt" "Summary: enemies killed: 1, saves: 2"
expect "loop: the ranking's stars" "$work/loop.txt" "Summary: ranking stars: 7"
expect "loop: the play time without the pauses" "$work/loop.txt" "Summary: play time: 0h 3m 42s"
refuse "loop: no warnings" "$work/loop.txt" "] W:"
refuse "loop: no errors" "$work/loop.txt" "] E:"
n=0
for scene in 1-title 2-prologue 3-ward 4-basement 5-credits 6-ranking 7-menu; do
    [ -s "$work/loop-$scene.png" ] && n=$((n + 1)) || bad "loop: no picture loop-$scene.png"
done
[ "$n" -eq 7 ] && ok "loop: a picture of each scene"
expect "loop save: the Ward's station" "$save/VQ_SaveDataPreferences.txt" "playerRoomName : Ward : System.String"
[ "$(saved gamedifficultymode)" = 3 ] && ok "loop save: normal" || bad "loop save: difficulty '$(saved gamedifficultymode)'"
expect "loop save: the station's spawn point is spent" "$save/spawners.xml" \
    'allowSpawn="False" name="ward_dayroom_floppy_disk" lives="0"'
expect "loop: the game is finished" "$save/VQ_GlobalDataPreferences.txt" "ar_finished : 1"

run "$work/continue.txt" --data-dir "$data" --seconds 12 --script "$scripts/mainmenu-continue.txt"
expect "continue: from the boot scene through the menu" "$work/continue.txt" \
    "Summary: scenes visited: Boot, MainMenu, Ward"
expect "continue: the saved place" "$work/continue.txt" "Player position/direction setted from save data."
expect "continue: the saved inventory" "$work/continue.txt" \
    "Summary: inventory: First Aid Kit x2, Pistol Ammo x22, Small Pipe x1, Office Key x1, Floppy Disk x0, Heavy Pistol x1, Treatment Key x0"
at_saved_place "continue: at the station" "$work/continue.txt"
refuse "continue: no warnings" "$work/continue.txt" "] W:"

run "$work/plus.txt" --data-dir "$data" --seconds 14 --script "$scripts/mainmenu-plus.txt"
expect "new game plus: from the menu into the Prologue" "$work/plus.txt" \
    "Summary: scenes visited: Boot, MainMenu, Prologue"
expect "new game plus: recognised" "$work/plus.txt" "Game Mode: New Game Plus"
expect "new game plus: the old save is gone" "$work/plus.txt" "User current progress reseted."
expect "new game plus: nothing carried" "$work/plus.txt" "Summary: inventory: none"
refuse "new game plus: no warnings" "$work/plus.txt" "] W:"

if [ "$fail" -ne 0 ]; then
    for f in loop continue plus; do
        echo "--- $f run"
        cat "$work/$f.txt"
    done
fi
exit $fail
