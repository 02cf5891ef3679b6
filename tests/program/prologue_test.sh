#!/usr/bin/env bash
# Plays the shipped Prologue through the program: the play-through script into a fresh data folder, then the
# resume script over the same folder. Checks the summaries, the log and the saved files.
set -u
bin="$1"
scripts="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
data="$work/data"
save="$data/GameData/DataSave"
. "$(dirname "$0")/checks.sh"
# "Summary: player at X Y Z" of a run's output, as "X Y Z".
where() { sed -n 's/.*Summary: player at //p' "$1"; }
near() { awk -v a="$1" -v b="$2" -v d="$3" 'BEGIN { exit !((a - b) * (a - b) <= d * d) }'; }

# The play-through of the level by itself, as its script says.
"$bin" --assets "$scripts/.." --scene Prologue --data-dir "$data" --fixed-dt 0.02 --seconds 73 \
    --script "$scripts/prologue.txt" --summary >"$work/play.txt" 2>&1
rc=$?
[ "$rc" -eq 0 ] && ok "play-through exits 0" || bad "play-through exits $rc"
expect "play-through: ends in the level" "$work/play.txt" "Summary: scene Prologue, 3650 frames, 73.00 s of game time"
# The pipe opened the cabinet and the floppy disk went into the save station.
expect "play-through: picked up and used" "$work/play.txt" \
    "Summary: inventory: First Aid Kit x1, Pistol Ammo x12, Small Pipe x0, Office Key x1, Floppy Disk x0"
expect "play-through: heard the intercom, found the note, read the notice board, opened the cabinet" "$work/play.txt" \
    "Summary: entities solved: prologue_cell_intercom, prologue_corridor_note, NoticeBoard, RustedCabinet_0, RustedCabinet"
expect "play-through: the note" "$work/play.txt" "Summary: notes: prologue_corridor_note"
expect "play-through: saved" "$work/play.txt" "Summary: saved during the run: yes"
if grep -qF "console: > gamesave" "$work/play.txt"; then bad "play-through: saved from the console"; else
    ok "play-through: saved at the station, not from the console"
fi
if grep -E " (W|E): " "$work/play.txt"; then bad "play-through: the level logs no warnings or errors"; else
    ok "play-through: the level logs no warnings or errors"
fi
read -r x y z <<<"$(where "$work/play.txt")"
if awk -v x="$x" -v y="$y" -v z="$z" 'BEGIN { exit !(z > 24 && z < 27 && y > 0.9 && y < 1.2 && x > -1 && x < 1) }'; then
    ok "play-through: the character stands at the save station ($x $y $z)"
else
    bad "play-through: the character stands at ($x $y $z), not at the save station"
fi

# The saved files: the room and the position, the inventory, the solved entity, the spent spawn points.
expect "save: the room" "$save/VQ_SaveDataPreferences.txt" "playerRoomName : Prologue : System.String"
# The locker put on the other outfit; the battery shelf filled the flashlight the level starts at 60.
expect "save: the outfit" "$save/VQ_SaveDataPreferences.txt" "ZavuCurrentCloth : 1 : System.Int32"
expect "save: the flashlight refilled" "$save/VQ_SaveDataPreferences.txt" "FlashlightPower : 100 : System.Single"
expect "save: the note" "$save/notes.xml" 'name="prologue_corridor_note"'
if near "$(saved playerPositionX)" "$x" 0.05 && near "$(saved playerPositionZ)" "$z" 0.05; then
    ok "save: the position"
else
    bad "save: the position $(saved playerPositionX) $(saved playerPositionZ), the character at $x $z"
fi
# Database ids: 12 First Aid Kit, 10 Pistol Ammo, 8 Small Pipe, 18 Office Key, 1 Floppy Disk.
for item in 'id="12" internalID="0" quantity="1"' 'id="10" internalID="0" quantity="12"' \
    'id="8" internalID="0" quantity="0"' 'id="18" internalID="0" quantity="1"' 'id="1" internalID="0" quantity="0"'; do
    expect "save: inventory $item" "$save/inventory.xml" "$item"
done
for entity in prologue_cell_intercom prologue_corridor_note NoticeBoard RustedCabinet_0 RustedCabinet; do
    expect "save: $entity is solved" "$save/entities.xml" "name=\"$entity\" title=\"\" description=\"\" solved=\"True\""
done
for spawner in prologue_cell_first_aid_kit prologue_corridor_pistol_ammo prologue_corridor_pipe \
    prologue_office_key prologue_office_floppy_disk; do
    expect "save: the spawn point $spawner is spent" "$save/spawners.xml" "allowSpawn=\"False\" name=\"$spawner\" lives=\"0\""
done

"$bin" --assets "$scripts/.." --data-dir "$data" --fixed-dt 0.02 --seconds 5 \
    --script "$scripts/prologue-resume.txt" --summary >"$work/resume.txt" 2>&1
rc=$?
[ "$rc" -eq 0 ] && ok "resume exits 0" || bad "resume exits $rc"
expect "resume: the saved room is loaded" "$work/resume.txt" "Summary: scene Prologue, 250 frames"
expect "resume: nothing saved" "$work/resume.txt" "Summary: saved during the run: no"
expect "resume: the inventory" "$work/resume.txt" \
    "Summary: inventory: First Aid Kit x1, Pistol Ammo x12, Small Pipe x0, Office Key x1, Floppy Disk x0"
expect "resume: the solved entities" "$work/resume.txt" \
    "Summary: entities solved: prologue_cell_intercom, prologue_corridor_note, NoticeBoard, RustedCabinet_0, RustedCabinet"
expect "resume: the note" "$work/resume.txt" "Summary: notes: prologue_corridor_note"
read -r rx ry rz <<<"$(where "$work/resume.txt")"
if near "$rx" "$x" 0.1 && near "$rz" "$z" 0.1 && near "$ry" "$y" 0.15; then
    ok "resume: the character stands where it was saved ($rx $ry $rz)"
else
    bad "resume: the character stands at ($rx $ry $rz), saved at ($x $y $z)"
fi
# Unloading the level, which holds spawned items and their pictures: a room load, then a load of the save.
printf '1.0 console loadroom 6\n' >"$work/loadroom.txt"
printf '1.0 console gameload\n' >"$work/gameload.txt"
for run in "loadroom:Summary: scene Ward" "gameload:console: Loading last saved game..."; do
    name="${run%%:*}"
    "$bin" --assets "$scripts/.." --scene Prologue --data-dir "$data" --fixed-dt 0.02 --seconds 3 \
        --script "$work/$name.txt" --summary >"$work/$name.out" 2>&1
    rc=$?
    [ "$rc" -eq 0 ] && ok "$name from the level exits 0" || bad "$name from the level exits $rc"
    expect "$name from the level: the next scene runs" "$work/$name.out" "${run#*:}"
done
# Through the office's door: the resumed save at the station, the office key from the HUD unlocks the door, the
# screen fades out and the archive loads with the character at its side of the door; saved there, then resumed.
"$bin" --assets "$scripts/.." --data-dir "$data" --fixed-dt 0.02 --seconds 16 \
    --script "$scripts/prologue-door.txt" --summary >"$work/door.txt" 2>&1
rc=$?
[ "$rc" -eq 0 ] && ok "door run exits 0" || bad "door run exits $rc"
door=prologue_office_archiveDoor_1
expect "door: the fade as the room changes" "$work/door.txt" "Door $door: the screen fades out, leaving for Archive"
expect "door: the saved arrival door" "$work/door.txt" "Door $door: saved as the arrival door (currentDoorName), loading Archive"
expect "door: the arrival" "$work/door.txt" "Player positioned and rotated to the door: $door"
expect "door: in the archive" "$work/door.txt" "Summary: scene Archive, 800 frames"
expect "door: the key is used up" "$work/door.txt" \
    "Summary: inventory: First Aid Kit x1, Pistol Ammo x12, Small Pipe x0, Office Key x0, Floppy Disk x0"
expect "door: its record is solved" "$work/door.txt" "Summary: entities solved: $door, "
expect "door: saved" "$work/door.txt" "Summary: saved during the run: yes"
if grep -E " (W|E): " "$work/door.txt"; then bad "door: no warnings or errors"; else ok "door: no warnings or errors"; fi
read -r dx dy dz <<<"$(where "$work/door.txt")"
if near "$dx" -2.9 0.05 && near "$dz" 0 0.05; then ok "door: one unit in front of the archive's door"; else
    bad "door: the character stands at ($dx $dy $dz)"
fi
expect "door save: the room" "$save/VQ_SaveDataPreferences.txt" "playerRoomName : Archive : System.String"
expect "door save: no arrival door after a save" "$save/VQ_SaveDataPreferences.txt" "currentDoorName :  : System.String"
expect "door save: the door's record" "$save/entities.xml" "name=\"$door\" title=\"\" description=\"\" solved=\"True\""
"$bin" --assets "$scripts/.." --data-dir "$data" --fixed-dt 0.02 --seconds 5 \
    --script "$scripts/prologue-resume.txt" --summary >"$work/door-resume.txt" 2>&1
rc=$?
[ "$rc" -eq 0 ] && ok "door resume exits 0" || bad "door resume exits $rc"
expect "door resume: the archive is loaded" "$work/door-resume.txt" "Summary: scene Archive, 250 frames"
expect "door resume: the door stays unlocked" "$work/door-resume.txt" "Summary: entities solved: $door, "
read -r ex ey ez <<<"$(where "$work/door-resume.txt")"
if near "$ex" "$dx" 0.1 && near "$ez" "$dz" 0.1; then ok "door resume: where it was saved"; else
    bad "door resume: the character stands at ($ex $ey $ez), saved at ($dx $dy $dz)"
fi
# The puddle in the cell: the character wades, and a picture of the cell with its candles is taken.
(cd "$work" && "$bin" --assets "$scripts/.." --scene Prologue --data-dir "$work/puddle-data" --fixed-dt 0.02 \
    --seconds 5 --script "$scripts/prologue-puddle.txt" --summary) >"$work/puddle.txt" 2>&1
rc=$?
[ "$rc" -eq 0 ] && ok "puddle exits 0" || bad "puddle exits $rc"
expect "puddle: the character wades" "$work/puddle.txt" "Summary: in water: Player"
expect "puddle: the candles are lit" "$work/puddle.txt" "Summary: lights on: CellLamp, Flame, Flame"
expect "puddle: the picture" "$work/puddle.txt" "Screenshot written to puddle.png (1280x720)"
[ -s "$work/puddle.png" ] && ok "puddle: the picture is written" || bad "puddle: no picture"
# The security camera over the stairs takes the view from the character's camera, with its recording lamp, and
# gives it back a step into the office; a picture before, during and after.
for end in 16 20.5; do
    (cd "$work" && "$bin" --assets "$scripts/.." --scene Prologue --data-dir "$work/camera-data-$end" --fixed-dt 0.02 \
        --seconds "$end" --script "$scripts/prologue-camera.txt" --summary) >"$work/camera-$end.txt" 2>&1
    rc=$?
    [ "$rc" -eq 0 ] && ok "camera run to $end s exits 0" || bad "camera run to $end s exits $rc"
    refuse "camera run to $end s: no warnings or errors" "$work/camera-$end.txt" " W: "
done
expect "camera: on the stairs the stair camera draws over the character's" "$work/camera-16.txt" \
    "Summary: cameras on: Main Camera, StairCamera, CameraGUI"
expect "camera: its recording lamp is on" "$work/camera-16.txt" "Summary: lights on: CellLamp, Flame, Flame, RecordingLamp"
expect "camera: in the office the view is the character's again" "$work/camera-20.5.txt" \
    "Summary: cameras on: Main Camera, CameraGUI"
expect "camera: the lamp is off again" "$work/camera-20.5.txt" "Summary: lights on: CellLamp, Flame, Flame"
for picture in corridor stairs office; do
    [ -s "$work/$picture.png" ] && ok "camera: the $picture picture" || bad "camera: no $picture picture"
done
if cmp -s "$work/corridor.png" "$work/stairs.png" || cmp -s "$work/stairs.png" "$work/office.png"; then
    bad "camera: the stairs picture is the same as another"
else
    ok "camera: the stairs picture is another view"
fi
if [ "$fail" -ne 0 ]; then
    echo "--- play-through"
    cat "$work/play.txt"
    echo "--- resume"
    cat "$work/resume.txt"
    for name in door door-resume puddle camera-16 camera-20.5; do
        echo "--- $name"
        cat "$work/$name.txt"
    done
    for name in loadroom gameload; do
        echo "--- $name"
        cat "$work/$name.out"
    done
fi
exit $fail
