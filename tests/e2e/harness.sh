# SPDX-FileCopyrightText: 2026 The vocabulary kit developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Real-window test harness, sourced by the end-to-end tests: a private X server (Xvfb) with the
# openbox window manager, so frames, stacking and the "above" state are real; programs started
# in prepared directories; windows found, measured, clicked and typed into with xdotool, xprop
# and xwininfo; screenshots with imagemagick. Everything started here is stopped on exit.
#
#   source harness.sh
#   e2e_begin                       # display and window manager; $E2E_WORK is a scratch dir,
#                                   # which holds the programs' state ($XDG_STATE_HOME) too
#   e2e_start "$dir" prog args...   # $E2E_PID is the program's process id
#   e2e_start_strips "$dir" "$vocstrip" "$vocblink"   # both strips and their windows
#   win=$(e2e_window 'Vocstrip')    # a visible window whose title is exactly that
#   read -r x y w h < <(e2e_client_geometry "$win")
#   e2e_click "$win" 20 10; e2e_type "$win" '5'; e2e_key "$win" Return
#   e2e_screenshot out.png; e2e_wait_end "$E2E_PID"; echo "$E2E_STATUS"
#   e2e_wait_for 10 "the pair in the file" pair_written   # a condition, awaited with a deadline
#   e2e_activate "$win"; e2e_sync_wm "$win"; e2e_settled_screenshot out.png

set -euo pipefail

E2E_PIDS=()

e2e_fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# e2e_alive PID: whether that process, started by this shell, still runs. Process ids come round
# again soon on a busy machine, so one that has ended may name another program's process now:
# only a child of this shell is ours.
e2e_alive() {
  [ "$(ps -o ppid=,stat= -p "$1" 2>/dev/null | awk '$2 !~ /^Z/ { print $1 }')" = "$$" ]
}

# e2e_cleanup [STATUS]: stops everything started here. After a failure (STATUS, by default the
# shell's last status, is not 0) the scratch directory stays, and the logs in it are shown, so
# that what the X server, the window manager and the programs said is not lost.
e2e_cleanup() {
  local status=${1:-$?} pid log deadline=$((SECONDS + 10))
  # What the screen showed when the test failed, beside the logs.
  [ "$status" -eq 0 ] || [ -z "${E2E_WORK:-}" ] || [ -z "${DISPLAY:-}" ] ||
    import -window root "$E2E_WORK/failure.png" 2>/dev/null || true
  for pid in "${E2E_PIDS[@]}"; do ! e2e_alive "$pid" || kill "$pid" 2>/dev/null || true; done
  # One that has not ended 10 s after the request (a program stuck in a dialog) is killed, so
  # that a failed run ends instead of hanging until the test's time-out.
  for pid in "${E2E_PIDS[@]}"; do
    while e2e_alive "$pid" && ((SECONDS < deadline)); do sleep 0.1; done
    ! e2e_alive "$pid" || kill -KILL "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  [ -n "${E2E_WORK:-}" ] || return 0
  if [ "$status" -ne 0 ]; then
    for log in "$E2E_WORK"/*.log; do
      [ -s "$log" ] || continue
      echo "--- $(basename "$log") (last lines)" >&2
      tail -n 20 "$log" >&2
    done
    echo "e2e: the scratch directory is kept: $E2E_WORK" >&2
  elif [ -z "${E2E_KEEP:-}" ]; then
    rm -rf "$E2E_WORK"
  fi
}

# e2e_wait_for SECONDS WHAT COMMAND [ARGS...]: runs COMMAND every tenth of a second until it
# succeeds and prints what it printed then; after SECONDS it fails, saying WHAT was expected and
# what COMMAND printed the last time (a condition should print what it saw when it fails), and
# what it wrote to stderr.
# COMMAND runs with errexit off: a condition function returns its status explicitly.
e2e_wait_for() {
  local seconds=$1 what=$2 out deadline errors
  shift 2
  deadline=$((SECONDS + seconds))
  errors=$(mktemp ${E2E_WORK:+-p "$E2E_WORK"})
  while :; do
    if out=$("$@" 2>"$errors"); then
      rm -f "$errors"
      [ -z "$out" ] || echo "$out"
      return 0
    fi
    ((SECONDS < deadline)) ||
      e2e_fail "expected $what within $seconds s; there was: ${out:-nothing} $(head -c 500 "$errors")"
    sleep 0.1
  done
}

# A display number is free when no server holds it: neither its lock file nor its socket exists
# (a server that is ending can still hold the socket after its lock is gone).
e2e_display_free() {
  [ ! -e "/tmp/.X$1-lock" ] && [ ! -e "/tmp/.X11-unix/X$1" ]
}

# Whether the X server on display $1 answers a client; prints what the client said when not.
e2e_display_answers() {
  xdpyinfo -display ":$1" >/dev/null
}

# Starts Xvfb on display $1 and waits until it has said it is ready (it writes the number to the
# -displayfd pipe then) and a client's request is answered. Fails (status 1) when that server
# ends first, as it does when another server took the display in the meantime.
e2e_start_xvfb() {
  local n=$1 _
  : >"$E2E_WORK/display"
  # -noreset: the server would start anew when its last client leaves, and refuse clients then.
  Xvfb ":$n" -displayfd 3 -screen 0 "${E2E_SCREEN:-1024x768x24}" -nolisten tcp -noreset \
    3>"$E2E_WORK/display" >>"$E2E_WORK/xvfb.log" 2>&1 &
  E2E_XVFB_PID=$!
  E2E_PIDS+=("$E2E_XVFB_PID")
  # Up to 30 s each: a loaded machine can be slow.
  for _ in $(seq 300); do
    [ -s "$E2E_WORK/display" ] && break
    e2e_alive "$E2E_XVFB_PID" || return 1
    sleep 0.1
  done
  [ -s "$E2E_WORK/display" ] || e2e_fail "Xvfb on :$n did not get ready in 30 s"
  e2e_wait_for 30 "the X server on :$n to answer" e2e_display_answers "$n" >/dev/null
}

# Starts openbox and waits until it has taken the screen; fails (status 1) when it ends first.
e2e_start_openbox() {
  local _
  openbox >"$E2E_WORK/openbox.log" 2>&1 &
  E2E_WM_PID=$!
  E2E_PIDS+=("$E2E_WM_PID")
  for _ in $(seq 300); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    e2e_alive "$E2E_WM_PID" || return 1
    sleep 0.1
  done
  e2e_fail "openbox did not take the screen in 30 s: $(tail -n 5 "$E2E_WORK/openbox.log")"
}

# Starts Xvfb on a free display and openbox on it; the screen is $E2E_SCREEN (default
# 1024x768x24) and $DISPLAY names it. Display numbers are tried from a random start, so that
# tests run side by side rarely meet; one that another server took first is passed over, and so
# is one whose server ended before openbox was up (something else stopped it). The keyboard has
# the US and Russian layouts, so Cyrillic text is typed on the keys a person uses.
e2e_begin() {
  E2E_WORK=$(mktemp -d)
  trap e2e_cleanup EXIT
  e2e_own_state
  unset WAYLAND_DISPLAY
  export QT_QPA_PLATFORM=xcb
  local n=$((100 + RANDOM % 800)) tries=0
  while :; do
    tries=$((tries + 1))
    ((tries <= 50)) || e2e_fail "no display of our own after 50 tries: $(tail -n 5 "$E2E_WORK/xvfb.log")"
    if e2e_display_free "$n"; then
      if e2e_start_xvfb "$n" && e2e_start_desktop "$n"; then return 0; fi
      e2e_server_ended "$n"
    fi
    n=$((n + 1))
  done
}

# The programs' state (the editor's rolling copies of a base among it) in the scratch directory:
# not in the home folder, where every run would leave copies and tests running side by side
# would share one folder.
e2e_own_state() {
  export XDG_STATE_HOME=$E2E_WORK/state
}

# e2e_start_desktop N: the keyboard layouts and openbox on our server on display N. Fails
# (status 1) when that server has ended meanwhile.
e2e_start_desktop() {
  export DISPLAY=:$1
  if ! setxkbmap -layout us,ru; then
    e2e_alive "$E2E_XVFB_PID" || return 1
    e2e_fail "setxkbmap could not set the us,ru layouts"
  fi
  # The server changes the keyboard map at the first key xdotool sends (it switches to the
  # keyboard that sends it), and openbox then takes its key bindings anew: a key sent meanwhile,
  # Alt+F4 say, went past it. A Shift pressed now, before openbox is there, makes that change.
  xdotool key shift
  e2e_start_openbox && return 0
  e2e_alive "$E2E_XVFB_PID" || return 1
  # openbox can end at its start; once more, and the first log is kept beside the second.
  mv "$E2E_WORK/openbox.log" "$E2E_WORK/openbox-first.log"
  e2e_start_openbox && return 0
  e2e_alive "$E2E_XVFB_PID" || return 1
  e2e_fail "openbox ended twice at its start: $(tail -n 5 "$E2E_WORK/openbox.log")"
}

# e2e_server_ended N: notes in xvfb.log how our server on display N ended (its exit status
# tells a display taken by another server from a server stopped by a signal).
e2e_server_ended() {
  local status=0
  [ -z "${E2E_XVFB_PID:-}" ] || wait "$E2E_XVFB_PID" 2>/dev/null || status=$?
  echo "e2e: no server of ours on display :$1 (Xvfb status $status), trying the next one" \
    >>"$E2E_WORK/xvfb.log"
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

# e2e_start_strips DIR VOCSTRIP VOCBLINK: starts both strips in DIR, vocstrip first, and waits for
# their windows: $E2E_PICTURE_PID and $E2E_FLASH_PID are their process ids, $E2E_PICTURE and
# $E2E_FLASH their windows (vocstrip's and vocblink's).
e2e_start_strips() {
  e2e_start "$1" "$2"
  E2E_PICTURE_PID=$E2E_PID
  e2e_start "$1" "$3"
  E2E_FLASH_PID=$E2E_PID
  E2E_PICTURE=$(e2e_window Vocstrip)
  E2E_FLASH=$(e2e_window Vocblink)
}

# e2e_window TITLE [SECONDS]: the id of a visible window titled exactly TITLE, waiting for it
# (20 s by default); the failure names the windows that were there.
e2e_window() {
  e2e_wait_for "${2:-20}" "a visible window '$1'" e2e_find_window "$1"
}

# e2e_find_window TITLE: the id of a visible window titled exactly TITLE now; when there is none,
# the titles of the visible windows, and status 1.
e2e_find_window() {
  local id
  id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
  if [ -n "$id" ]; then
    echo "$id"
    return 0
  fi
  echo "visible windows: $(e2e_window_titles)"
  return 1
}

# e2e_window_titles: the titles of the visible windows, quoted, on one line.
e2e_window_titles() {
  local id
  for id in $(xdotool search --onlyvisible --name '' 2>/dev/null); do
    printf "'%s' " "$(xdotool getwindowname "$id" 2>/dev/null)"
  done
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

# e2e_state_is WIN STATE yes|no: whether STATE is in _NET_WM_STATE of WIN or not, as said;
# prints the states when it is not so.
e2e_state_is() {
  local states found=no
  states=$(xprop -id "$1" _NET_WM_STATE)
  ! grep -q -w "$2" <<<"$states" || found=yes
  [ "$found" = "$3" ] && return 0
  echo "$states"
  return 1
}

# e2e_stacking_place WIN: the place of WIN in the manager's stacking order (1 = bottom).
e2e_stacking_place() {
  xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*#//' | tr -d ' ' | tr ',' '\n' |
    grep -n -i -x "$(printf '0x%x' "$1")" | cut -d: -f1
}

# e2e_pointer_to X Y: moves the pointer to a screen point and waits until it is there.
e2e_pointer_to() {
  xdotool mousemove "$1" "$2"
  e2e_wait_for 10 "the pointer at $1,$2" e2e_pointer_at "$1" "$2" >/dev/null
}

# e2e_pointer_at X Y: whether the pointer is at that screen point; says where it is when not.
e2e_pointer_at() {
  local X Y SCREEN WINDOW
  eval "$(xdotool getmouselocation --shell)"
  [ "$X $Y" = "$1 $2" ] && return 0
  echo "the pointer at $X,$Y"
  return 1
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

# e2e_activate WIN: asks the window manager to make WIN the active window and waits until it is.
# The manager first handles what came before (a click that makes another window active), so
# that WIN is not taken for active while a change away from it is still on its way.
e2e_activate() {
  e2e_sync_wm "$1"
  e2e_wait_for 10 "window $1 ('$(xdotool getwindowname "$1" 2>/dev/null)') active" \
    e2e_activated "$1" >/dev/null
}

# e2e_activated WIN: asks for WIN to be active and tells whether it is; names the active window
# when not. Asking again each time is harmless, and mends a request the manager passed over.
e2e_activated() {
  e2e_is_active "$1" && return 0
  xdotool windowactivate "$1" 2>/dev/null
  return 1
}

# e2e_is_active WIN: whether WIN is the active window; names the active window when not.
e2e_is_active() {
  local active
  active=$(xdotool getactivewindow 2>/dev/null) || active=none
  [ "$active" = "$1" ] && return 0
  echo "the active window is $active ('$(xdotool getwindowname "$active" 2>/dev/null)')"
  return 1
}

# e2e_type WIN TEXT, e2e_key WIN KEY...: keyboard input to WIN, made active first. Text with
# letters beyond ASCII (Russian) is typed as a person types it: the Russian layout switched on
# (first of the two, so that xdotool finds its letters on their own keys in the active group)
# and back off after. xdotool's own ways lose letters on a busy machine: one it binds to a spare
# key first, or one for which it flips the group to the second one and back around the key.
# Tests that type read the text back where it lands.
e2e_type() {
  e2e_activate "$1"
  if LC_ALL=C grep -q '[^ -~]' <<<"$2"; then
    setxkbmap -layout ru,us
    xdotool type --delay 20 "$2"
    setxkbmap -layout us,ru
  else
    xdotool type --delay 20 "$2"
  fi
}
e2e_key() {
  local win=$1
  shift
  e2e_activate "$win"
  xdotool key "$@"
}

# e2e_sync_wm WIN: returns once the window manager has handled everything sent to it before, so
# that a test can tell what it did not do (resize, move, map). A state that changes nothing
# visible on WIN is switched on and off again through the manager, and each change awaited.
e2e_sync_wm() {
  wmctrl -i -r "$1" -b add,skip_pager
  e2e_wait_for 10 "the window manager to add a state to $1" \
    e2e_state_is "$1" _NET_WM_STATE_SKIP_PAGER yes >/dev/null
  wmctrl -i -r "$1" -b remove,skip_pager
  e2e_wait_for 10 "the window manager to take a state from $1" \
    e2e_state_is "$1" _NET_WM_STATE_SKIP_PAGER no >/dev/null
}

# e2e_screenshot FILE: the whole screen as a PNG.
e2e_screenshot() {
  import -window root "$1"
}

# e2e_settled_screenshot FILE: the whole screen as a PNG once it has stopped changing, two
# pictures in a row alike, so that painting under way after input has ended in it.
e2e_settled_screenshot() {
  local before now deadline=$((SECONDS + 20))
  now=$(e2e_screen_sum "$1")
  while before=$now; sleep 0.1; now=$(e2e_screen_sum "$1"); [ "$now" != "$before" ]; do
    ((SECONDS < deadline)) || e2e_fail "the screen was still changing after 20 s"
  done
}

# e2e_screen_sum FILE: takes a screenshot into FILE and prints a checksum of its pixels.
e2e_screen_sum() {
  e2e_screenshot "$1"
  identify -format '%#' "$1"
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
    e2e_alive "$1" || break
    sleep 0.1
  done
  ! e2e_alive "$1" ||
    e2e_fail "process $1 ($(ps -o comm= -p "$1")) still running after ${2:-10} s"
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
  e2e_own_state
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
