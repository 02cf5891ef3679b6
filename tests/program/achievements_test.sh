#!/usr/bin/env bash
# Plays the trophy room through the program twice over one data folder: the first run counts a step of an
# achievement, fails a challenge and saves; the second loads the save, walks on and saves again. Checks the
# log and the saved preferences of both.
set -u
bin="$1"
scripts="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
data="$work/data"
save="$data/GameData/DataSave/VQ_SaveDataPreferences.txt"
global="$data/GameData/DataSave/VQ_GlobalDataPreferences.txt"
. "$(dirname "$0")/checks.sh"
# A preference of a file ("key : value : type ; ..."), as "value : type".
pref() { tr ';' '\n' <"$2" | sed -n "s/^ *$1 : \(.*\) *$/\1/p" | sed 's/ *$//'; }
same() {  # name, got, wanted
    if [ "$2" = "$3" ]; then ok "$1"; else bad "$1: \"$2\", not \"$3\""; fi
}

"$bin" --assets "$scripts/.." --scene AchievementRoom --data-dir "$data" --fixed-dt 0.02 --seconds 7 \
    --script "$scripts/achievements.txt" --summary >"$work/first.txt" 2>&1
rc=$?
[ "$rc" -eq 0 ] && ok "first run exits 0" || bad "first run exits $rc"
expect "first run: the timer is switched on" "$work/first.txt" "console: Screen Gameplay time ON"
expect "first run: saved" "$work/first.txt" "Summary: saved during the run: yes"
refuse "first run: nothing completed" "$work/first.txt" "completed!"
same "first save: one step counted" "$(pref room_visits "$save")" "1 : System.Int32"
same "first save: the arrival's step is kept" "$(pref 'room_visits#10483921' "$save")" "0 : System.Int32"
same "first save: the challenge failed" "$(pref challenge_never_take_any_damage "$save")" "0 : System.Int32"
first_time="$(pref totalruntime "$global" | cut -d' ' -f1)"
if awk -v t="$first_time" 'BEGIN { exit !(t > 6 && t < 7) }'; then ok "first run: play time $first_time"; else
    bad "first run: play time \"$first_time\""
fi

"$bin" --assets "$scripts/.." --data-dir "$data" --fixed-dt 0.02 --seconds 9 \
    --script "$scripts/achievements-resume.txt" --summary >"$work/second.txt" 2>&1
rc=$?
[ "$rc" -eq 0 ] && ok "second run exits 0" || bad "second run exits $rc"
expect "second run: the saved room is loaded" "$work/second.txt" "Summary: scene AchievementRoom, 450 frames"
# Arriving again reports the arrival's step once more: only the far end's step completes the target of 2.
same "second run: completed once" "$(grep -c "Achievement: room_visits completed!" "$work/second.txt")" 1
done_at="$(sed -n 's/^\[ *\([0-9.]*\)\] I: Achievement: room_visits completed!/\1/p' "$work/second.txt")"
if awk -v t="$done_at" 'BEGIN { exit !(t > 3) }'; then ok "second run: completed at the far end ($done_at s)"; else
    bad "second run: completed at \"$done_at\" s, before the walk"
fi
same "second save: both steps counted" "$(pref room_visits "$save")" "2 : System.Int32"
same "second save: the far end's step is kept" "$(pref 'room_visits#20591837' "$save")" "0 : System.Int32"
same "second save: the challenge is still failed" "$(pref challenge_never_take_any_damage "$save")" "0 : System.Int32"
same "second save: the completion outlives the save" "$(pref room_visits "$global")" "True : System.Boolean"
second_time="$(pref totalruntime "$global" | cut -d' ' -f1)"
if awk -v a="$first_time" -v b="$second_time" 'BEGIN { exit !(b > a + 7 && b < a + 8) }'; then
    ok "second run: the play time goes on from $first_time to $second_time"
else
    bad "second run: play time $second_time after $first_time"
fi
if [ "$fail" -ne 0 ]; then
    echo "--- first run"
    cat "$work/first.txt"
    echo "--- second run"
    cat "$work/second.txt"
fi
exit $fail
