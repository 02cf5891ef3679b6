#!/usr/bin/env bash
# Plays the end credits through the program into the ranking: on the first finish the credits end with the New
# Game Plus notice; a second finish over the same data folder leaves that page out and reaches the ranking
# sooner.
set -u
bin="$1"
scripts="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
data="$work/data"
. "$(dirname "$0")/checks.sh"
run() {  # output file, options...
    local out="$1"
    shift
    "$bin" --assets "$scripts/.." --fixed-dt 0.02 --summary --no-render "$@" >"$out" 2>&1
    local rc=$?
    [ "$rc" -eq 0 ] && ok "$(basename "$out" .txt) exits 0" || bad "$(basename "$out" .txt) exits $rc"
}

run "$work/first-early.txt" --scene EndCredits --data-dir "$work/early" --seconds 21
expect "first finish: still in the credits at 21 s" "$work/first-early.txt" "Summary: scene EndCredits"
run "$work/first.txt" --scene EndCredits --data-dir "$data" --seconds 28
expect "first finish: the challenges are kept" "$work/first.txt" "Achievements data locally saved."
expect "first finish: the ranking follows the credits" "$work/first.txt" "Summary: scene Ranking"
expect "first finish: the ranking's stars" "$work/first.txt" "Ranking stars: 7"
expect "first finish: the play time" "$work/first.txt" "Current play time: 0h 0m 0s"
expect "first finish: the game is finished" "$data/GameData/DataSave/VQ_GlobalDataPreferences.txt" "ar_finished"
refuse "first finish: no warnings" "$work/first.txt" "] W:"

run "$work/second.txt" --scene EndCredits --data-dir "$data" --seconds 21
expect "second finish: without the notice page the ranking comes sooner" "$work/second.txt" "Summary: scene Ranking"
refuse "second finish: no warnings" "$work/second.txt" "] W:"

if [ "$fail" -ne 0 ]; then
    for f in first-early first second; do
        echo "--- $f run"
        cat "$work/$f.txt"
    done
fi
exit $fail
