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
check "unknown option" 2 "--bogus" "$bin" --bogus
check "help" 0 "--script" "$bin" --help
exit $fail
