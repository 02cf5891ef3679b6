#!/usr/bin/env bash
# Plays the shipped Ward through the program: the play-through script into a fresh data folder, from the landing
# through the corridor's video cut, the office's three puzzles, whose rewards are the pistol, the lead pipe and
# the treatment room's key, the keyed door, the fight with the orderly, whose death opens the door he kept
# locked, past the pacing nurse and the day room's save station down the exit stairs to the basement; then, over
# copies of that data folder, a death to the nurse and a Continue
# back to the station, and the same Continue in a New Game Plus game. Checks the summaries, the log and the
# saved files.
set -u
bin="$1"
scripts="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
data="$work/data"
save="$data/GameData/DataSave"
. "$(dirname "$0")/checks.sh"

run "$work/play.txt" --scene Ward --data-dir "$data" --seconds 156 --script "$scripts/ward.txt" --no-render
expect "play-through: the corridor's video" "$work/play.txt" "ward_corridor_cut: the video ZK_WardCorridor.mp4 plays"
for puzzle in "Lock pad ward_office_safe_lockpad" "Riddle ward_office_valves_riddle" "Pair swap ward_office_bookshelf"; do
    expect "play-through: the office's $puzzle" "$work/play.txt" "$puzzle: solved"
done
expect "play-through: the puzzles' notes" "$work/play.txt" \
    "Summary: notes: ward_office_safe_lockpad, ward_office_valves_riddle, ward_office_bookshelf"
expect "play-through: the cabinet's pistol" "$work/play.txt" "Heavy Pistol unlocked."
expect "play-through: the pipe behind the files" "$work/play.txt" "Small Pipe unlocked."
expect "play-through: the weapons aimed" "$work/play.txt" "HUD: aim on"
expect "play-through: the orderly killed" "$work/play.txt" "Summary: enemies killed: 1, saves: 1"
expect "play-through: saved at the station" "$work/play.txt" "Summary: saved during the run: yes"
expect "play-through: the pause panel on its notes page" "$work/play.txt" "Selecting Options Notes button automatically."
# The key went into its door, the floppy disk into the station; four rounds fired, the orderly's kit taken.
expect "play-through: what the player carries" "$work/play.txt" \
    "Summary: inventory: Heavy Pistol x1, Pistol Ammo x12, Small Pipe x1, Treatment Key x0, First Aid Kit x1, Floppy Disk x0"
expect "play-through: down the exit stairs" "$work/play.txt" "Player positioned and rotated to the door: ward_exit_basementDoor"
expect "play-through: in the basement" "$work/play.txt" "Summary: scene WardBasement, 7800 frames"
expect "play-through: the puzzles, the doors and the video" "$work/play.txt" \
    "Summary: entities solved: ward_exit_basementDoor, ward_office_bookshelf, ward_corridor_treatmentDoor_1, ward_treatment_dayroomDoor_1, ward_corridor_cut, ward_office_safe_lockpad, ward_office_valves_riddle"
# A walk past the nurse does not wake her, so the second one never comes.
expect "play-through: the nurse paced" "$work/play.txt" "ward_dayroom_monster_1 (may spawn, 1 life)"
refuse "play-through: the second one sleeps" "$work/play.txt" "ward_dayroom_monster_2"
refuse "play-through: no warnings" "$work/play.txt" "] W:"
refuse "play-through: no errors" "$work/play.txt" "] E:"
expect "save: the room" "$save/VQ_SaveDataPreferences.txt" "playerRoomName : Ward : System.String"
expect "save: the spawn point is spent" "$save/spawners.xml" \
    'allowSpawn="False" name="ward_dayroom_floppy_disk" lives="0"'
for name in ward_corridor_cut ward_office_safe_lockpad ward_office_valves_riddle ward_office_bookshelf \
    ward_corridor_treatmentDoor_1 ward_treatment_dayroomDoor_1; do
    expect "save: $name is solved" "$save/entities.xml" "name=\"$name\" title=\"\" description=\"\" solved=\"True\""
done
for name in ward_treatment_monster ward_treatment_reward ward_office_key ward_office_pistol ward_office_pipe; do
    expect "save: $name is spent" "$save/spawners.xml" "allowSpawn=\"False\" name=\"$name\" lives=\"0\""
done
expect "save: the stairs down, after the save, are still to take" "$save/entities.xml" \
    'name="ward_exit_basementDoor" title="" description="" solved="False"'

# The fight: the pipe's blow as the orderly paces past on the right wakes him (unstruck, he paces on), he grabs
# and the taps break the hold.
cp "$scripts/ward.txt" "$work/no-blow.txt"
sed -i '/^97.4 key Space tap$/d' "$work/no-blow.txt"
run_at Ward "$scripts/ward.txt" 99
run "$work/no-blow-run.txt" --scene Ward --data-dir "$work/no-blow-data" --seconds 99 --no-render --script "$work/no-blow.txt"
expect "fight: the pipe's blow wakes him" "$work/at99.txt" "Summary: enemy Enemy: Spot at"
expect "fight: unstruck, he paces on" "$work/no-blow-run.txt" "Summary: enemy Enemy: Patrol at -4.08"
run_at Ward "$scripts/ward.txt" 101
expect "fight: he grabs" "$work/at101.txt" "Summary: player state Grabbed"
run_at Ward "$scripts/ward.txt" 102.6
expect "fight: free again" "$work/at102.6.txt" "Summary: player state Normal"

# The run to the nurse, 20 seconds in: she holds the player and her spot woke the second one.
cp -r "$data" "$work/grab-data"
run "$work/grab.txt" --data-dir "$work/grab-data" --seconds 20 --script "$scripts/ward-death.txt" --no-render
expect "grab: held" "$work/grab.txt" "Summary: player state Grabbed"
expect "grab: the nurse's alert woke the second one" "$work/grab.txt" "ward_dayroom_monster_2 (may spawn, 1 life)"
expect "grab: the second one patrols, as her spawner's alerted state says" "$work/grab.txt" "Summary: enemy Enemy: Patrol at"
# The whole death run: the game ends in the main menu and Continue brings the player back to the station.
cp -r "$data" "$work/death-data"
run "$work/death.txt" --data-dir "$work/death-data" --seconds 76 --script "$scripts/ward-death.txt" --no-render
expect "death: back to the menu, then the save" "$work/death.txt" \
    "Summary: scenes visited: Boot, MainMenu, Ward, MainMenu, Ward"
expect "death: the saved energy, one blow of the fight less" "$work/death.txt" "Summary: player state Normal, energy 95, stamina 100"
expect "death: the nurse paces again" "$work/death.txt" "Summary: enemy Enemy: Patrol at 4.00"
# The loaded save keeps the puzzles solved (their lights) and the orderly dead; the lamp over the station lights
# while the player stands by it.
expect "death: a normal game hangs the painting" "$work/death.txt" \
    "Summary: lights on: LandingLamp, CorridorLamp, DayRoomLamp, OfficeLamp, TreatmentLamp, StationLamp, SafeOpen, CabinetLight, ShelfLight"
expect "death: the orderly stays dead" "$work/death.txt" "ward_treatment_monster (used up, 0 lives)"
at_saved_place "death: at the station" "$work/death.txt"
refuse "death: no warnings" "$work/death.txt" "] W:"

# The same save in a New Game Plus game (the key the main menu stores for one): the altar and its candle.
cp -r "$data" "$work/plus-data"
sed -i '1s/^/ar_new_game_plus : 1 : System.Int32 ; /' "$work/plus-data/GameData/DataSave/VQ_SaveDataPreferences.txt"
run "$work/plus.txt" --data-dir "$work/plus-data" --seconds 12 --script "$scripts/mainmenu-continue.txt" --no-render
expect "new game plus: recognised" "$work/plus.txt" "Game Mode: New Game Plus"
expect "new game plus: the altar's candle instead of the painting" "$work/plus.txt" \
    "Summary: lights on: LandingLamp, CorridorLamp, DayRoomLamp, OfficeLamp, TreatmentLamp, AltarCandle, StationLamp, SafeOpen, CabinetLight, ShelfLight"

if [ "$fail" -ne 0 ]; then
    for f in play grab death plus; do
        echo "--- $f run"
        cat "$work/$f.txt"
    done
fi
exit $fail
