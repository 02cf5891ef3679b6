#!/usr/bin/env bash
# The Prologue's image effects through the program: console switches change the picture and are stored in
# the global preference file, and the next start reads them back.
set -u
bin="$1"
scripts="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
data="$work/data"
global="$data/GameData/DataSave/VQ_GlobalDataPreferences.txt"
. "$(dirname "$0")/checks.sh"
cd "$work" || exit 1

# The grain goes off in a first run: the grain draws random numbers while it moves, so the two runs below
# give the same pictures only when it stands still in both.
printf '0.1 console tnoise\n' >"$work/grain.txt"
run "$work/grain.txt.out" --scene Prologue --data-dir "$data" --frames 10 --script "$work/grain.txt"
expect "grain: off" "$work/grain.txt.out" "console: Noise OFF"
run "$work/switch.txt" --scene Prologue --data-dir "$data" --seconds 1 --script "$scripts/posteffects.txt"
expect "switch: the vignette on" "$work/switch.txt" "console: Vignetting Aberrration  ON"
expect "switch: the brightness" "$work/switch.txt" "console: Game Brightness changed to: 0.5"
for shot in effects-plain.png effects-switched.png; do
    [ -s "$work/$shot" ] && ok "switch: $shot written" || bad "switch: no $shot"
done
if cmp -s "$work/effects-plain.png" "$work/effects-switched.png"; then
    bad "switch: the switches change the picture"
else
    ok "switch: the switches change the picture"
fi
expect "stored: the grain" "$global" "togglenoise : False : System.Boolean"
expect "stored: the vignette" "$global" "togglevigneaberration : True : System.Boolean"
expect "stored: the brightness" "$global" "bloomBrightness : 0.5 : System.Single"

run "$work/resume.txt" --scene Prologue --data-dir "$data" --seconds 1.2 --script "$scripts/posteffects-resume.txt"
if cmp -s "$work/effects-switched.png" "$work/effects-resumed.png"; then
    ok "resume: the stored switches give the same picture"
else
    bad "resume: the picture differs from the switched one"
fi
expect "resume: the vignette was on" "$work/resume.txt" "console: Vignetting Aberrration  OFF"
if grep -E " (W|E): " "$work/grain.txt.out" "$work/switch.txt" "$work/resume.txt"; then bad "no warnings or errors"; else
    ok "no warnings or errors"
fi
exit "$fail"
