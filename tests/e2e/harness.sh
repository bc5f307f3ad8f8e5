# Real-window test harness, sourced by the end-to-end tests: a private X server (Xvfb) with the
# openbox window manager, so frames, stacking and the "above" state are real; programs started
# in prepared directories; windows found, measured, clicked and typed into with xdotool, xprop
# and xwininfo; screenshots with imagemagick. Everything started here is stopped on exit.
#
#   source harness.sh
#   e2e_begin                       # display and window manager; $E2E_WORK is a scratch dir
#   e2e_start "$dir" prog args...   # $E2E_PID is the program's process id
#   win=$(e2e_window 'Vocstrip')    # a visible window whose title is exactly that
#   read -r x y w h < <(e2e_client_geometry "$win")
#   e2e_click "$win" 20 10; e2e_type "$win" '5'; e2e_key "$win" Return
#   e2e_screenshot out.png; e2e_wait_end "$E2E_PID"; echo "$E2E_STATUS"

set -euo pipefail

E2E_PIDS=()

e2e_fail() {
  echo "FAIL: $*" >&2
  exit 1
}

e2e_cleanup() {
  local pid
  for pid in "${E2E_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${E2E_PIDS[@]}"; do wait "$pid" 2>/dev/null || true; done
  [ -z "${E2E_WORK:-}" ] || [ -n "${E2E_KEEP:-}" ] || rm -rf "$E2E_WORK"
}

# Starts Xvfb on a free display (it picks the number itself) and openbox on it, waiting up to
# 30 s for each, as a loaded machine can be slow; the screen is $E2E_SCREEN (default 1024x768x24).
e2e_begin() {
  E2E_WORK=$(mktemp -d)
  trap e2e_cleanup EXIT
  Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN:-1024x768x24}" -nolisten tcp 3>"$E2E_WORK/display" \
    >"$E2E_WORK/xvfb.log" 2>&1 &
  E2E_PIDS+=($!)
  local _
  for _ in $(seq 300); do [ -s "$E2E_WORK/display" ] && break; sleep 0.1; done
  [ -s "$E2E_WORK/display" ] || e2e_fail "Xvfb did not start"
  export DISPLAY=:$(tr -d '[:space:]' <"$E2E_WORK/display")
  unset WAYLAND_DISPLAY
  export QT_QPA_PLATFORM=xcb
  openbox >"$E2E_WORK/openbox.log" 2>&1 &
  E2E_PIDS+=($!)
  for _ in $(seq 300); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  e2e_fail "openbox did not start"
}

# e2e_start DIR PROGRAM [ARGS...]: runs PROGRAM (a path is taken from the caller's directory)
# in DIR; its output goes to $E2E_WORK/NAME.log.
e2e_start() {
  local dir=$1 program=$2
  shift 2
  [[ "$program" != */* ]] || program=$(realpath "$program")
  (cd "$dir" && exec "$program" "$@") >"$E2E_WORK/$(basename "$program").log" 2>&1 &
  E2E_PID=$!
  E2E_PIDS+=("$E2E_PID")
}

# e2e_window TITLE [SECONDS]: the id of a visible window titled exactly TITLE, waiting for it.
e2e_window() {
  local id
  id=$(timeout "${2:-20}" xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) \
    || e2e_fail "no visible window '$1'"
  [ -n "$id" ] || e2e_fail "no visible window '$1'"
  echo "$id"
}

# e2e_window_count TITLE: how many visible windows carry that title now.
e2e_window_count() {
  xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | wc -l
}

# e2e_client_geometry WIN: "X Y WIDTH HEIGHT" of the client area on the screen.
e2e_client_geometry() {
  local info
  info=$(xwininfo -id "$1")
  echo "$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$info")" \
       "$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$info")" \
       "$(sed -n 's/^ *Width: *//p' <<<"$info")" \
       "$(sed -n 's/^ *Height: *//p' <<<"$info")"
}

# e2e_frame_geometry WIN: "X Y WIDTH HEIGHT" of the window with the manager's frame around it.
e2e_frame_geometry() {
  local x y w h left right top bottom
  read -r x y w h < <(e2e_client_geometry "$1")
  read -r left right top bottom < <(xprop -id "$1" _NET_FRAME_EXTENTS |
    sed -n 's/.*= *//p' | tr -d ',') || true  # a window without a frame has no extents
  echo $((x - ${left:-0})) $((y - ${top:-0})) $((w + ${left:-0} + ${right:-0})) $((h + ${top:-0} + ${bottom:-0}))
}

# e2e_has_state WIN STATE: whether _NET_WM_STATE of WIN holds STATE (e.g. _NET_WM_STATE_ABOVE).
e2e_has_state() {
  xprop -id "$1" _NET_WM_STATE | grep -q -w "$2"
}

# e2e_stacking_place WIN: the place of WIN in the manager's stacking order (1 = bottom).
e2e_stacking_place() {
  xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*#//' | tr -d ' ' | tr ',' '\n' |
    grep -n -i -x "$(printf '0x%x' "$1")" | cut -d: -f1
}

# e2e_pointer_to X Y: moves the pointer to a screen point and waits until it is there
# (xdotool's own wait never ends when the pointer is there already).
e2e_pointer_to() {
  local X Y SCREEN WINDOW
  eval "$(xdotool getmouselocation --shell)"
  if [ "$X $Y" != "$1 $2" ]; then xdotool mousemove --sync "$1" "$2"; fi
}

# e2e_click WIN X Y: a left click at X, Y of the client area.
e2e_click() {
  local x y w h
  read -r x y w h < <(e2e_client_geometry "$1")
  e2e_pointer_to $((x + $2)) $((y + $3))
  xdotool click 1
}

# e2e_drag X1 Y1 X2 Y2: the left button pressed at one screen point and let go at another.
e2e_drag() {
  e2e_pointer_to "$1" "$2"
  xdotool mousedown 1
  e2e_pointer_to $((($1 + $3) / 2)) $((($2 + $4) / 2))
  e2e_pointer_to "$3" "$4"
  xdotool mouseup 1
}

# e2e_type WIN TEXT, e2e_key WIN KEY...: keyboard input to WIN, made active first.
e2e_type() {
  xdotool windowactivate --sync "$1" 2>/dev/null || true
  xdotool type --delay 20 "$2"
}
e2e_key() {
  local win=$1
  shift
  xdotool windowactivate --sync "$win" 2>/dev/null || true
  xdotool key "$@"
}

# e2e_screenshot FILE: the whole screen as a PNG.
e2e_screenshot() {
  import -window root "$1"
}

# e2e_colours_in PNG X Y W H: the distinct colours (RRGGBB) of that part of the picture.
e2e_colours_in() {
  convert "$1" -crop "$4x$5+$2+$3" +repage -depth 8 -format %c histogram:info:- |
    sed 's/.*#\([0-9A-Fa-f]\{6\}\).*/\1/'
}

# e2e_has_colour R G B < colours: whether a colour near R, G, B is in the list.
e2e_has_colour() {
  local c dr dg db
  while read -r c; do
    dr=$((16#${c:0:2} - $1)) dg=$((16#${c:2:2} - $2)) db=$((16#${c:4:2} - $3))
    ((dr * dr + dg * dg + db * db < 40 * 40)) && return 0
  done
  return 1
}

# e2e_wait_end PID [SECONDS]: waits for the program to end and sets E2E_STATUS to its exit
# status; fails when it is still running after SECONDS. Call it directly, not in $(...): only
# the shell that started the program can collect its status.
e2e_wait_end() {
  local _
  for _ in $(seq $((${2:-10} * 10))); do
    kill -0 "$1" 2>/dev/null || break
    sleep 0.1
  done
  kill -0 "$1" 2>/dev/null && e2e_fail "process $1 did not end"
  E2E_STATUS=0
  wait "$1" || E2E_STATUS=$?
}

# e2e_begin_weston: instead of e2e_begin, a Wayland session: Debian's weston compositor on its
# headless back end, with Xwayland for X clients. WAYLAND_DISPLAY names its socket and DISPLAY its
# Xwayland server (started by weston when the first X client connects); QT_QPA_PLATFORM is unset,
# as in a user's session. Run as root, weston needs XDG_RUNTIME_DIR, which a root shell lacks: the
# session gets one of its own (mode 0700, as the Wayland library demands). Waits up to 30 s.
e2e_begin_weston() {
  E2E_WORK=$(mktemp -d)
  trap e2e_cleanup EXIT
  export XDG_RUNTIME_DIR=$E2E_WORK/runtime
  mkdir -m 700 "$XDG_RUNTIME_DIR"
  weston --no-config --backend=headless-backend.so --width=1024 --height=768 --idle-time=0 \
    --xwayland --socket=wayland-e2e >"$E2E_WORK/weston.log" 2>&1 &
  E2E_PIDS+=($!)
  local _ display=
  for _ in $(seq 300); do
    display=$(sed -n 's/.*xserver listening on display \(:[0-9]*\).*/\1/p' "$E2E_WORK/weston.log")
    [ -n "$display" ] && [ -S "$XDG_RUNTIME_DIR/wayland-e2e" ] && break
    sleep 0.1
  done
  [ -n "$display" ] || e2e_fail "weston did not start with Xwayland: $(tail -n 5 "$E2E_WORK/weston.log")"
  export WAYLAND_DISPLAY=wayland-e2e DISPLAY=$display
  unset QT_QPA_PLATFORM
}

# e2e_program_directory VOCTOOL WORDS.TSV READ.ME [SHAPES_DIR]: a program's working directory,
# $E2E_WORK/run, as the programs read it: alias.dat naming a word base made by voctool from the
# word list, read.me and, when given, the pictures of shapes/.
e2e_program_directory() {
  mkdir "$E2E_WORK/run"
  "$1" create "$E2E_WORK/base" >/dev/null
  "$1" import "$E2E_WORK/base" "$2" >/dev/null
  printf '%s\r\n' "$E2E_WORK/base" >"$E2E_WORK/run/alias.dat"
  cp "$3" "$E2E_WORK/run/read.me"
  [ -z "${4:-}" ] || cp -r "$4" "$E2E_WORK/run/shapes"
}
