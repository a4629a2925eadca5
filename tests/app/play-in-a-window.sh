#!/usr/bin/env bash
# play-in-a-window.sh BIN: the real game, in a real window, with a real mouse. It presses Play, draws the words of the
# first level and quits; the driver then finds the second level in the save. Run it under xvfb-run.
set -euo pipefail
bin=$1
data=$(mktemp -d)
game=
trap '[ -z "$game" ] || kill -KILL "$game" 2>/dev/null; rm -rf "$data"' EXIT

SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$bin/quillmere" --data-dir "$data/save" --language en 2>"$data/log" &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Quillmere$' | head -n 1)

# point X Y: moves the mouse to a design point.
point() {
    eval "$(xdotool getwindowgeometry --shell "$window")"
    xdotool mousemove --window "$window" $(($1 * WIDTH / 768)) $(((1366 - $2) * HEIGHT / 1366))
    sleep 0.1
}

stroke() {
    point "$1" "$2"
    xdotool mousedown 1
    while shift 2 && [ $# -gt 0 ]; do point "$1" "$2"; done
    xdotool mouseup 1
}

# The level that the save holds, read from a copy, since a running game keeps others out of its folder.
saved_level() {
    rm -rf "$data/copy"
    cp -r "$data/save" "$data/copy" 2>/dev/null || true
    echo '{"do":"get","keys":["sectionID"]}' | "$bin/quillmere-drive" --data-dir "$data/$1" 2>/dev/null | grep -o '[0-9]\{6\}' || true
}

c="384 408" a="267 205" t="501 205"
# Nothing tells when the loading screen or the curtain is gone, so this tries until the level is cleared.
for _ in $(seq 60); do
    stroke 384 356
    stroke $c $a $t
    stroke $a $c $t
    sleep 1
    [ "$(saved_level copy)" != 100102 ] || break
done

kill -TERM "$game"
wait "$game"
game=
if grep fault: "$data/log"; then exit 1; fi
[ "$(saved_level save)" = 100102 ] || { echo "the first level was not cleared"; exit 1; }
