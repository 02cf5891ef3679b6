#!/usr/bin/env bash
# Runs the nightward program end to end: a plain run, a scripted run and a script with a bad line.
set -u
bin="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail=0
check() {  # name, expected exit code, expected output fragment, command...
    local name="$1" code="$2" want="$3"
    shift 3
    out="$("$@" 2>&1)"
    rc=$?
    if [ "$rc" -ne "$code" ] || ! grep -qF -- "$want" <<<"$out"; then
        echo "FAIL $name: exit $rc (want $code), output:"
        echo "$out"
        fail=1
    else
        echo "ok $name"
    fi
}
check "sixty frames" 0 "Stopped after 60 frames" "$bin" --frames 60 --fixed-dt 0.02 --data-dir "$work/data"
printf '# comment\n0.1 key E down\n0.2 key E up\n0.3 touch 0 began 100 200\n' >"$work/good.txt"
check "scripted run" 0 "Stopped after" "$bin" --seconds 1 --fixed-dt 0.05 --data-dir "$work/data" --script "$work/good.txt"
printf '0.1 key E down\n0.2 jump around\n' >"$work/bad.txt"
check "bad script line" 2 "line 2" "$bin" --frames 5 --fixed-dt 0.02 --data-dir "$work/data" --script "$work/bad.txt"
printf '0.1 console gamesave\n0.2 console loadroom 99\n0.3 console loadroom\n0.4 console nope\n' >"$work/console.txt"
for want in "console: > gamesave" \
    "console: The game can only be saved in gameplay scenes (where the character is available). No action taken." \
    "console: Level index must be greater than 4 and smaller than 34!" \
    "console: This Command requires one param!" "console: > Unrecognized command: nope"; do
    check "console: $want" 0 "$want" "$bin" --frames 30 --fixed-dt 0.05 --data-dir "$work/data" --script "$work/console.txt"
done
# The HUD room: keys and the gamepad's aim button drive the hub's toggles, and the log shows each change.
cat >"$work/hud.txt" <<'END'
0.5 button "Aim Android Mobile" down
0.7 button "Aim Android Mobile" up
0.9 key LeftShift down
1.1 key LeftShift up
1.3 key F tap
1.5 key Tab tap
1.7 key Tab tap
1.9 key Return tap
2.1 key Return tap
END
for want in "HUD: aim on" "HUD: aim off" "HUD: run on" "HUD: run off" "HUD: flashlight on" "HUD: inventory on" \
    "HUD: inventory off" "HUD: pause on" "HUD: pause off"; do
    check "hud: $want" 0 "$want" "$bin" --scene HudRoom --seconds 2.5 --fixed-dt 0.02 --data-dir "$work/hud" \
        --script "$work/hud.txt"
done
# The renderer: on by default (the software rasteriser in CI), off with one line; pictures by option and script.
check "rendering on" 0 "Rendering on " "$bin" --frames 2 --fixed-dt 0.02 --data-dir "$work/data"
check "rendering off" 0 "Rendering off (--no-render)" "$bin" --frames 2 --fixed-dt 0.02 --data-dir "$work/data" \
    --no-render
check "screenshot option" 0 "Screenshot written to $work/shot.png (1280x720)" "$bin" --frames 3 --fixed-dt 0.02 \
    --data-dir "$work/data" --screenshot 0.04 "$work/shot.png"
check "screenshot file is a picture" 0 "PNG" head -c 4 "$work/shot.png"
printf '0.02 screenshot %s\n' "$work/scripted.png" >"$work/shot.txt"
check "screenshot line" 0 "Screenshot written to $work/scripted.png" "$bin" --frames 3 --fixed-dt 0.02 \
    --data-dir "$work/data" --script "$work/shot.txt"
check "screenshot without seconds" 2 "--screenshot" "$bin" --screenshot soon "$work/x.png"
# The enemy room: the enemy paces, turns to look at the flashlight shone on it, then hears the player run.
check_re() {  # name, expected output pattern (extended regular expression), command...
    local name="$1" want="$2"
    shift 2
    out="$("$@" 2>&1)"
    if [ $? -ne 0 ] || ! grep -qE -- "$want" <<<"$out"; then
        echo "FAIL $name: output:"
        echo "$out"
        fail=1
    else
        echo "ok $name"
    fi
}
enemy_room() {  # seconds
    rm -rf "$work/enemy"
    "$bin" --scene EnemyRoom --seconds "$1" --fixed-dt 0.02 --data-dir "$work/enemy" --summary \
        --script "$(dirname "$0")/../../assets/scripts/enemyroom.txt"
}
check_re "enemy room: patrols away from its start" "enemy Enemy: Patrol at -(0|1)\.[0-9]+ " enemy_room 2.5
check_re "enemy room: turns to the flashlight" "enemy Enemy: IdleAwareness at .*, the player [0-9] degrees off" \
    enemy_room 4.5
check_re "enemy room: hears the player run" "enemy Enemy: Spot at " enemy_room 8
check_re "enemy room: does not hear a walk" "enemy Enemy: Patrol at " enemy_room 6.9
# The enemy room again: the enemy that hears the run spots, chases and grabs the player, whom taps set free.
enemy_grab() {  # seconds
    rm -rf "$work/grab"
    "$bin" --scene EnemyRoom --seconds "$1" --fixed-dt 0.02 --data-dir "$work/grab" --summary --no-render \
        --script "$(dirname "$0")/../../assets/scripts/enemyroom-grab.txt"
}
check "enemy room: chases the player" 0 "enemy Enemy: Chase at" enemy_grab 9
check "enemy room: grabs the player" 0 "player state Grabbed, energy 100" enemy_grab 10.9
check "enemy room: the hold's blows" 0 "player state Grabbed, energy 95" enemy_grab 12
check "enemy room: taps break the hold" 0 "player state StruggleEscape, energy 95" enemy_grab 12.6
check "enemy room: the player free, the enemy chasing" 0 "player state Normal, energy 95" enemy_grab 13.5
# The enemy room a third time: the revolver from the HUD's switch; a shot wakes the pacing enemy, three more kill
# it, its first aid kit drops and is taken, the east door it kept locked opens and the game is saved; a load of
# that save finds the enemy dead, its kit taken and the door open.
enemy_kill() {  # seconds
    rm -rf "$work/kill"
    "$bin" --scene EnemyRoom --seconds "$1" --fixed-dt 0.02 --data-dir "$work/kill" --summary --no-render \
        --script "$(dirname "$0")/../../assets/scripts/enemyroom-kill.txt" | tr '\n' '|'
}
check_re "enemy room: a shot wakes the enemy" "enemy Enemy: Spot at 0\.61 " enemy_kill 4.5
check_re "enemy room: shot dead, its spawner used up and its reward spawned" \
    "spawners: enemy_room_monster \(used up, 0 lives\), enemy_room_reward \(may spawn, 1 life\).*enemy Enemy: Inactive at" \
    enemy_kill 7.7
check_re "enemy room: the kit taken, the door open, the game saved" \
    "inventory: .*First Aid Kit x1\|.*entities solved: enemy_room_eastDoor_1\|.*saved during the run: yes" enemy_kill 17
resumed="$("$bin" --seconds 4 --fixed-dt 0.02 --data-dir "$work/kill" --summary --no-render \
    --script "$(dirname "$0")/../../assets/scripts/enemyroom-kill-resume.txt" 2>&1)"
if grep -q "Summary: scene EnemyRoom" <<<"$resumed" && grep -q "entities solved: enemy_room_eastDoor_1" <<<"$resumed" &&
    grep -qF "spawners: enemy_room_monster (used up, 0 lives), enemy_room_reward (used up, 0 lives)" <<<"$resumed" &&
    ! grep -q "enemy Enemy:" <<<"$resumed"; then
    echo "ok enemy room: a loaded save keeps the enemy dead, its kit taken and the door open"
else
    echo "FAIL enemy room: a loaded save keeps the enemy dead, its kit taken and the door open: output:"
    echo "$resumed"
    fail=1
fi
# The chase hall: the run is heard from the far end; a second into the chase the enemy stands two steps ahead
# of the player (at z -4.55), facing them.
chase_hall() {  # seconds
    rm -rf "$work/chase"
    "$bin" --scene ChaseHall --seconds "$1" --fixed-dt 0.02 --data-dir "$work/chase" --summary --no-render \
        --script "$(dirname "$0")/../../assets/scripts/chasehall.txt"
}
check_re "chase hall: chases from the far end" "enemy Enemy: Chase at 0\.00 0\.04 4\.[0-9]+," chase_hall 3.6
check_re "chase hall: warps ahead of the player" \
    "enemy Enemy: Chase at 0\.00 0\.04 -2\.[56][0-9], the player 0 degrees off its facing" chase_hall 3.7
# The spawner hall: the doorway zone brings the first enemy in, its hearing the run alerts the second spawner,
# and the save keeps both spawners' records, which a load of that save reads back.
spawner_room() {  # seconds
    rm -rf "$work/spawners"
    "$bin" --scene SpawnerRoom --seconds "$1" --fixed-dt 0.02 --data-dir "$work/spawners" --summary --no-render \
        --script "$(dirname "$0")/../../assets/scripts/spawnerroom.txt"
}
check_re "spawner hall: nothing before the doorway" "spawners: none" spawner_room 0.9
check_re "spawner hall: the zone brings the first enemy in" \
    "spawners: floor_1_hall_monster_1 \(may spawn, 1 life\)$" spawner_room 3.5
check_re "spawner hall: the second comes in spotting" "enemy Enemy: Spot at 3\.00 0\.00 5\.00" spawner_room 5.5
check "spawner hall: saved at seven seconds" 0 "saved during the run: yes" spawner_room 8
check "spawner hall: the save holds both records" 0 "floor_1_hall_monster_1 floor_1_hall_monster_2 " \
    bash -c "grep -o 'floor_1_hall_monster_[0-9]' '$work/spawners/GameData/DataSave/spawners.xml' | sort -u | tr '\n' ' '"
check "spawner hall: a load reads both back" 0 \
    "spawners: floor_1_hall_monster_1 (may spawn, 1 life), floor_1_hall_monster_2 (may spawn, 1 life)" \
    "$bin" --seconds 3 --fixed-dt 0.02 --data-dir "$work/spawners" --summary --no-render \
    --script "$(dirname "$0")/../../assets/scripts/spawnerroom-resume.txt"
# The cellar landing: the stairwell zone starts the video cut, its subtitles show in order, three presses
# skip it and it counts as played; further on the warden's cut plays its cast and subtitles; a load of the
# save made afterwards plays neither again.
cut_room() {  # seconds
    rm -rf "$work/cut"
    "$bin" --scene CutRoom --seconds "$1" --fixed-dt 0.02 --data-dir "$work/cut" --summary --no-render \
        --script "$(dirname "$0")/../../assets/scripts/cutroom.txt" | tr '\n' '|'
}
check_re "cut room: nothing before the zone" "entities solved: none" cut_room 1
check_re "cut room: the video plays with its subtitles, is skipped and counts as played" \
    "video ZK_CellarStairs.mp4 plays.*subtitle \"Something is breathing down there.\".*subtitle \"Don't go down alone.\".*the video is skipped.*the cut has played.*entities solved: cellar_stairwell_cut" \
    cut_room 8
check_re "cut room: the warden's cut plays its actors and subtitles, then counts as played" \
    "cellar_warden_cut: the cut plays.*Warden plays warden_beckon.*Player plays clip_cut_look_back.*cellar_warden_cut: subtitle \"Down here. Quickly.\".*Warden plays warden_turn_away.*cellar_warden_cut: the cut has played.*entities solved: cellar_stairwell_cut, cellar_warden_cut" \
    cut_room 15
resumed="$("$bin" --seconds 3 --fixed-dt 0.02 --data-dir "$work/cut" --summary --no-render \
    --script "$(dirname "$0")/../../assets/scripts/cutroom-resume.txt" 2>&1)"
if grep -q "Summary: scene CutRoom" <<<"$resumed" && grep -q "entities solved: cellar_stairwell_cut, cellar_warden_cut" <<<"$resumed" &&
    ! grep -qE "cellar_stairwell_cut: the video|cellar_warden_cut: the cut plays" <<<"$resumed"; then
    echo "ok cut room: a loaded save plays neither cut again"
else
    echo "FAIL cut room: a loaded save plays neither cut again: output:"
    echo "$resumed"
    fail=1
fi
check "unknown option" 2 "--bogus" "$bin" --bogus
check "help" 0 "--script" "$bin" --help
check "seconds count whole frames" 0 "Stopped after 250 frames" "$bin" --seconds 5 --fixed-dt 0.02 --data-dir "$work/data"
# Many frames of a scene with little in it (the boot scene goes on to the title screen, whose frames cost more).
check "long runs do not drift" 0 "Stopped after 50000 frames" "$bin" --scene DataExamples --seconds 1000 --fixed-dt 0.02 \
    --data-dir "$work/data"
check "a part of a frame is a frame" 0 "Stopped after 251 frames" "$bin" --seconds 5.001 --fixed-dt 0.02 --data-dir "$work/data"
# The summary of a short run before any level, from a fresh data folder: empty lists, nothing saved, no player.
for want in ", 60 frames, 1.20 s of game time" "Summary: inventory: none" \
    "Summary: entities solved: none" "Summary: notes: none" "Summary: lights on: none" "Summary: in water: none" \
    "Summary: saved during the run: no" \
    "Summary: player: none in the scene"; do
    check "summary: $want" 0 "$want" "$bin" --frames 60 --fixed-dt 0.02 --data-dir "$work/menu" --summary
done

# Bad options and folders: one line, exit 2, before the run.
mkdir -p "$work/empty"
: >"$work/file"
for bad in "--fixed-dt nan" "--seconds nan" "--fixed-dt 0.5" "--frames 99999999999999999999" "--frames 0" \
    "--frames 0x10" "--seconds -1"; do
    # shellcheck disable=SC2086
    check "refused: $bad" 2 "${bad%% *}" "$bin" $bad --data-dir "$work/data"
done
check "long value cut" 2 "... (400 bytes)" "$bin" --frames "$(printf '9%.0s' $(seq 400))" --data-dir "$work/data"
check "assets empty" 2 "holds no GameData/DataBase/itemsDB.xml" "$bin" --frames 1 --assets "$work/empty" --data-dir "$work/data"
check "assets missing" 2 "(--assets): not a folder" "$bin" --frames 1 --assets "$work/nothing" --data-dir "$work/data"
check "assets a file" 2 "(--assets): not a folder" "$bin" --frames 1 --assets "$work/file" --data-dir "$work/data"
check "data dir a file" 2 "(--data-dir): not a folder" "$bin" --frames 1 --data-dir "$work/file"
mkdir -p "$work/held"
check "data dir in use" 2 "(--data-dir): in use by another running game" \
    flock "$work/held/.lock" "$bin" --frames 1 --data-dir "$work/held"
check "data dir free again" 0 "Stopped after 1 frames" "$bin" --frames 1 --data-dir "$work/held"
ln -s "$work/loop" "$work/loop"
check "data dir a symlink loop" 2 "(--data-dir): cannot be created: Too many levels of symbolic links" \
    "$bin" --frames 1 --data-dir "$work/loop"
check "data dir name too long" 2 "(--data-dir): cannot be created: File name too long" \
    "$bin" --frames 1 --data-dir "$work/$(printf 'a%.0s' $(seq 300))"
check "unknown scene" 2 "--scene Nope: no such scene in the build list" "$bin" --frames 1 --scene Nope --data-dir "$work/data"
check "scene index outside" 2 "--scene 99: no such scene" "$bin" --frames 1 --scene 99 --data-dir "$work/data"
if [ "$(id -u)" -eq 0 ] && command -v setpriv >/dev/null; then
    mkdir -p "$work/shared/ro" && chmod 755 "$work" "$work/shared" && chmod 555 "$work/shared/ro"
    check "data dir not writable" 2 "(--data-dir): not writable" setpriv --reuid=65534 --regid=65534 --clear-groups \
        "$bin" --frames 1 --data-dir "$work/shared/ro"
fi

# Script lines: a byte-order mark, and a NUL byte that reaches the log as an escape on its own line.
printf '\xef\xbb\xbf0.1 console help\n0.2 console he\0lp\n' >"$work/bom.txt"
check "byte-order mark" 0 "console: > help" "$bin" --frames 20 --fixed-dt 0.05 --data-dir "$work/data" --script "$work/bom.txt"
check "escaped NUL" 0 'he\x00lp' "$bin" --frames 20 --fixed-dt 0.05 --data-dir "$work/data" --script "$work/bom.txt"
# A scripted play in a small room (a saved easy game): the floppy disk is picked up and the game is saved at
# the station, with the disk and both ranking counters in the save.
root="$(cd "$(dirname "$0")/../.." && pwd)"
room="$work/room"
mkdir -p "$room/data/GameData/DataSave"
cp -r "$root/assets" "$room/assets"
cp "$root/tests/program/SaveRoom.json" "$room/assets/scenes/"
printf '{"scenes": ["Boot", "MainMenu", "Menu2", "Menu3", "Menu4", "SaveRoom"]}\n' >"$room/assets/scenes/build.json"
printf 'gamedifficultymode : 2 : System.Int32 ; playerRoomName : SaveRoom : System.String\n' \
    >"$room/data/GameData/DataSave/VQ_SaveDataPreferences.txt"
out="$("$bin" --assets "$room/assets" --data-dir "$room/data" --fixed-dt 0.02 --seconds 14 \
    --script "$root/tests/program/save_room.txt" 2>&1)"
saved="$(cat "$room/data/GameData/DataSave/inventory.xml" "$room/data/GameData/DataSave/VQ_SaveDataPreferences.txt")"
for want in "Floppy Disk added to stack: 1" "Gameplay Objects State fully saved to disk."; do
    if grep -qF -- "$want" <<<"$out"; then echo "ok save room: $want"; else echo "FAIL save room: $want"; echo "$out"; fail=1; fi
done
for want in '<ITEM id="1" internalID="0" quantity="1" />' "gamerankingsystemitems : 1 : System.Int32" \
    "gamerankingsystemsaves : 1 : System.Int32"; do
    if grep -qF -- "$want" <<<"$saved"; then echo "ok saved: $want"; else echo "FAIL saved: $want"; echo "$saved"; fail=1; fi
done

# The store room (build index 8) from a data folder whose inventory holds the office key: the photo is read, the
# cabinet opened with the key from the HUD, and the save holds both solved and the key used up.
store="$work/store/GameData/DataSave"
mkdir -p "$store"
printf '<?xml version="1.0" encoding="us-ascii"?>\n<INVENTORY>\n  <ITEM id="18" internalID="0" quantity="1" />\n</INVENTORY>\n' \
    >"$store/inventory.xml"
storeroom="$(cd "$(dirname "$0")/../../assets/scripts" && pwd)/storeroom.txt"
check "store room: both solved" 0 \
    "Summary: entities solved: floor1_storeroom_info_photo, floor1_storeroom_cabinet_1_0, floor1_storeroom_cabinet_1" \
    "$bin" --scene StoreRoom --seconds 22 --fixed-dt 0.02 --data-dir "$work/store" --script "$storeroom" --summary
for want in 'name="floor1_storeroom_info_photo" title="" description="" solved="True"' \
    'name="floor1_storeroom_cabinet_1" title="" description="" solved="True"'; do
    check "store room saved: $want" 0 "$want" cat "$store/entities.xml"
done
check "store room: the key is used" 0 '<ITEM id="18" internalID="0" quantity="0" />' cat "$store/inventory.xml"

# The data library's examples (build index 9): each logs the document it wrote and what it read back.
out="$("$bin" --scene DataExamples --frames 5 --fixed-dt 0.02 --data-dir "$work/examples" 2>&1)"
for want in 'I: SERIALIZED JSON STRING: {"a":1,"b":2,"c":{"d":3}}' 'I: JSON DESERIALIZATION of a:1, b: 2, d: 3' \
    'I: SERIALIZED XML STRING: <book><version>1</version><entry already-met="True" married="True"><name>Mike</name><age>24</age></entry><entry already-met="False"><name>John</name><age>32</age></entry></book>' \
    'I: XML DESERIALIZATION of 2 entries: (name: Mike, age: 24, already-met: True, married: True) (name: John, age: 32, already-met: False, married: False) '; do
    if grep -qF -- "$want" <<<"$out"; then echo "ok examples: ${want:0:40}"; else echo "FAIL examples: $want"; echo "$out"; fail=1; fi
done
exit $fail
