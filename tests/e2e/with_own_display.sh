#!/bin/sh
# Runs a command (with_keyring_display.sh and what it runs) on an X display
# of its own and, when the machine allows it, in a network namespace of its
# own. Checks of the real application can then run beside each other: each
# has its own focus, windows and root-window properties, and the stand-in's
# port, which is fixed when the interface is built, is free in every
# namespace.
#
# TARVELS_E2E_OWN_NET=0 keeps the machine's network (the caller then makes
# the checks take turns, since they all need that one port).
set -eu
here=$(cd "$(dirname "$0")" && pwd)
if [ "${TARVELS_E2E_OWN_NET:-1}" = 1 ]; then
  # Once inside, the namespace is not asked for again.
  export TARVELS_E2E_OWN_NET=inside
  # A new namespace has only a loopback, and that one down. Without a
  # default route the desktop's network monitor reports no network, the web
  # view says it is offline, and the interface holds back what it does only
  # online (a route into the loopback is enough: nothing here leaves the
  # machine).
  exec unshare --net sh -c 'ip link set lo up && ip route add default dev lo && exec sh "$0" "$@"' \
    "$here/with_own_display.sh" "$@"
fi
command -v Xvfb >/dev/null 2>&1 || { echo "Xvfb is not installed" >&2; exit 77; }
dir=$(mktemp -d "${TMPDIR:-/tmp}/tarvels-xvfb.XXXXXX")
xvfb=""
cleanup() {
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null || true
    wait "$xvfb" 2>/dev/null || true
  fi
  rm -rf "$dir"
}
trap cleanup EXIT
trap 'exit 143' TERM INT
# The server picks a display number no other server holds and writes it
# once it accepts connections; reading it through a pipe waits for exactly
# that moment.
mkfifo "$dir/display"
Xvfb -displayfd 3 -nolisten tcp -screen 0 1600x1200x24 3>"$dir/display" >"$dir/xvfb.log" 2>&1 &
xvfb=$!
display=""
read -r display <"$dir/display" || true
if [ -z "$display" ]; then
  echo "Xvfb did not start:" >&2
  cat "$dir/xvfb.log" >&2
  exit 1
fi
export DISPLAY=":$display"
status=0
sh "$here/with_keyring_display.sh" "$@" || status=$?
exit "$status"
