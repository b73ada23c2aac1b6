#!/usr/bin/env bash
# The desktop's file chooser as a person meets it on the X display:
#
#   file_chooser.sh find PID TITLE [SECONDS]  prints the X window id of the
#       visible window of process PID whose title is exactly TITLE, once it
#       shows (waits up to SECONDS, default 30); status 1 if it never does.
#   file_chooser.sh choose WINDOW PATH  types PATH into the chooser's
#       location field and confirms it, as a person does with the keyboard;
#       waits until the chooser has gone.
#   file_chooser.sh cancel WINDOW  presses Escape; waits until it has gone.
#
# Keys go through the XTEST extension to the window with the input focus
# (GTK ignores synthesized events sent to a window); there is no window
# manager on Xvfb, so the focus is set directly.
set -euo pipefail

die() {
  echo "file_chooser.sh: $*" >&2
  exit 1
}

focus() {
  xdotool windowfocus --sync "$1" 2>/dev/null || true
  for _ in $(seq 1 50); do
    [[ "$(xdotool getwindowfocus -f 2>/dev/null || true)" == "$1" ]] && return 0
    sleep 0.1
    xdotool windowfocus "$1" 2>/dev/null || true
  done
  die "window $1 never took the input focus"
}

gone() {
  for _ in $(seq 1 100); do
    xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable' || return 0
    sleep 0.1
  done
  die "window $1 is still open"
}

case "${1:-}" in
  find)
    [[ $# -ge 3 ]] || die "usage: find PID TITLE [SECONDS]"
    pid=$2
    # The title as a regular expression that matches only itself.
    pattern="^$(printf '%s' "$3" | sed 's/[][\.*^$(){}?+|/]/\\&/g')\$"
    tries=$(( ${4:-30} * 10 ))
    for _ in $(seq 1 "$tries"); do
      found=$(xdotool search --all --onlyvisible --pid "$pid" --name "$pattern" 2>/dev/null | head -1 || true)
      if [[ -n "$found" ]]; then
        echo "$found"
        exit 0
      fi
      sleep 0.1
    done
    exit 1
    ;;
  choose)
    [[ $# -eq 3 ]] || die "usage: choose WINDOW PATH"
    focus "$2"
    # The location field; a typed completion that runs past the path is
    # selected text, which Delete takes away.
    xdotool key --delay 50 ctrl+l
    sleep 0.3
    xdotool key --delay 25 ctrl+a BackSpace
    xdotool type --delay 25 -- "$3"
    sleep 0.3
    xdotool key --delay 50 Delete Return
    # A Return that only closed the completion list leaves the chooser
    # open: confirm again.
    for _ in 1 2 3; do
      sleep 0.5
      xwininfo -id "$2" 2>/dev/null | grep -q 'Map State: IsViewable' || exit 0
      xdotool key --delay 50 Return
    done
    gone "$2"
    ;;
  cancel)
    [[ $# -eq 2 ]] || die "usage: cancel WINDOW"
    focus "$2"
    xdotool key --delay 50 Escape
    gone "$2"
    ;;
  *)
    die "usage: file_chooser.sh find|choose|cancel …"
    ;;
esac
