#!/usr/bin/env bash
# Plays the Ward's basement through the program: from the stair foot up the passage to the stairs out, whose
# real-time cut loads the end credits. Checks the summaries and the log.
set -u
bin="$1"
scripts="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
. "$(dirname "$0")/checks.sh"

for t in 12 20; do run_at WardBasement "$scripts/wardbasement.txt" "$t"; done
expect "under way: still in the basement" "$work/at12.txt" "Summary: scene WardBasement"
expect "under way: the level's music" "$work/at12.txt" "Summary: music: ambient ward_ambient at 0.50"
refuse "under way: the exit cut is still ahead" "$work/at12.txt" "ward_basement_exit_cut"
expect "the end: the exit cut" "$work/at20.txt" "ward_basement_exit_cut: the cut has played"
expect "the end: the credits" "$work/at20.txt" "Summary: scenes visited: WardBasement, EndCredits"
expect "the end: the cut is kept" "$work/at20.txt" "Summary: entities solved: ward_basement_exit_cut"
refuse "the end: no warnings" "$work/at20.txt" "] W:"
refuse "the end: no errors" "$work/at20.txt" "] E:"

if [ "$fail" -ne 0 ]; then
    for t in 12 20; do
        echo "--- the run to $t s"
        cat "$work/at$t.txt"
    done
fi
exit $fail
