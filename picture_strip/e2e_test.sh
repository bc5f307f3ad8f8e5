#!/usr/bin/env bash
# End-to-end test of vocstrip in real windows: a private Xvfb server with openbox, a prepared
# working directory (a sample word base, alias.dat, read.me, the 32 pictures), another window
# placed over the strip. Checks that the strip stays above it, shows a word pair on a picture,
# and ends when "Close" is clicked.
# Usage: e2e_test.sh VOCSTRIP VOCTOOL WORDS.TSV READ.ME SHAPES_DIR [SCREENSHOT.png]
set -euo pipefail
vocstrip=$1 voctool=$2 words=$3 readme=$4 shapes=$5
screenshot=${6:-}

work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# A display of its own: Xvfb picks a free number and writes it to file descriptor 3.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=:$(tr -d '[:space:]' <"$work/display")
export QT_QPA_PLATFORM=xcb # not the unit tests' offscreen platform: real windows here
openbox >"$work/openbox.log" 2>&1 &
pids+=($!)
for _ in $(seq 50); do xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q window && break; sleep 0.1; done

# The working directory the strip starts in.
mkdir "$work/run"
"$voctool" create "$work/base" >/dev/null
"$voctool" import "$work/base" "$words" >/dev/null
printf '%s\r\n' "$work/base" >"$work/run/alias.dat"
cp "$readme" "$work/run/read.me"
cp -r "$shapes" "$work/run/shapes"

(cd "$work/run" && exec "$vocstrip") >"$work/vocstrip.log" 2>&1 &
strip_pid=$!
pids+=("$strip_pid")
strip=$(xdotool search --sync --onlyvisible --name '^Vocstrip$' | head -n 1)
[ -n "$strip" ] || fail "no Vocstrip window"
xprop -id "$strip" _NET_WM_STATE | grep -q _NET_WM_STATE_ABOVE || fail "the strip is not kept above"

# Another window over the strip's place, made active: the strip must stay in front of it.
xmessage -geometry 400x200+150+80 "another program" &
pids+=($!)
other=$(xdotool search --sync --onlyvisible --name '^xmessage$' | head -n 1)
xdotool windowactivate --sync "$other" 2>/dev/null || xdotool windowraise "$other"
sleep 1
# The stacking list of the window manager runs from bottom to top.
stacking=$(xprop -root _NET_CLIENT_LIST_STACKING | tr -d ',' | tr ' ' '\n' | grep '^0x' || true)
place_of() { printf '%s\n' "$stacking" | grep -n -i -x "$(printf '0x%x' "$1")" | cut -d: -f1; }
strip_place=$(place_of "$strip")
other_place=$(place_of "$other")
[ -n "$strip_place" ] && [ -n "$other_place" ] || fail "windows missing from the stacking list"
[ "$strip_place" -gt "$other_place" ] || fail "the strip went below the other window"

# The strip's client area on the screen.
info=$(xwininfo -id "$strip")
X=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")
Y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")
WIDTH=$(sed -n 's/.*Width: *//p' <<<"$info")
HEIGHT=$(sed -n 's/.*Height: *//p' <<<"$info")
[ "$WIDTH" -eq 500 ] && [ "$HEIGHT" -eq 71 ] || fail "client size ${WIDTH}x${HEIGHT}, not 500x71"
import -window root "$work/screen.png"
[ -z "$screenshot" ] || cp "$work/screen.png" "$screenshot"

# A word pair on a picture: both labels' white boxes with navy and maroon letters sit in the
# picture area (29 pixels below the client's top), and the picture around them is no plain face.
colours_in() { # x y w h -> the distinct colours of that part of the screen, one a line
  convert "$work/screen.png" -crop "$3x$4+$(( X + $1 ))+$(( Y + $2 ))" +repage -depth 8 \
    -format %c histogram:info:- | sed 's/.*#\([0-9A-F]\{6\}\).*/\1/'
}
has_colour_near() { # colour list on stdin, r g b
  awk -v r="$1" -v g="$2" -v b="$3" '{
      R = strtonum("0x" substr($0,1,2)); G = strtonum("0x" substr($0,3,2)); B = strtonum("0x" substr($0,5,2))
      if ((R-r)^2 + (G-g)^2 + (B-b)^2 < 40*40) found = 1 }
    END { exit !found }'
}
colours_in 8 45 60 24 | has_colour_near 255 255 255 || fail "no white box of Label1"
colours_in 8 45 60 24 | has_colour_near 0 0 128 || fail "no navy English word"
colours_in 248 45 60 24 | has_colour_near 128 0 0 || fail "no maroon Russian word"
[ "$(colours_in 1 30 6 40 | wc -l)" -gt 3 ] || fail "no picture beside the words"

# "Close" (Button2 at 443, 3, 56 x 25 in the control bar) ends the program.
xdotool mousemove --sync $(( X + 443 + 28 )) $(( Y + 3 + 12 )) click 1
for _ in $(seq 100); do kill -0 "$strip_pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$strip_pid" 2>/dev/null; then fail "Close did not end the strip"; fi
wait "$strip_pid" || fail "vocstrip ended with status $?"
echo "vocstrip e2e: passed"
