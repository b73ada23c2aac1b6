#!/bin/sh
# Runs a command inside a private D-Bus session whose Secret Service is an
# unlocked gnome-keyring, with HOME and the XDG folders in a temporary folder
# that is removed afterwards. Unlike the keychain tests' wrapper it keeps the
# X display, since the command runs real windows on it.
set -eu
for tool in dbus-run-session gnome-keyring-daemon; do
  if ! command -v "$tool" >/dev/null 2>&1; then
    echo "$tool is not installed" >&2
    exit 77
  fi
done
[ -n "${DISPLAY:-}" ] || { echo "no display" >&2; exit 77; }
home=$(mktemp -d "${TMPDIR:-/tmp}/tarvels-e2e.XXXXXX")
# A web process that is still closing may write its shader cache while the
# folder goes; what it leaves in the temporary folder must not fail a check
# that passed.
trap 'rm -rf "$home" 2>/dev/null || rm -rf "$home" || true' EXIT
mkdir -p "$home/home" "$home/data" "$home/config" "$home/state" "$home/cache" "$home/run"
chmod 700 "$home/run"
export HOME="$home/home" XDG_DATA_HOME="$home/data" XDG_CONFIG_HOME="$home/config" XDG_STATE_HOME="$home/state" \
  XDG_CACHE_HOME="$home/cache" XDG_RUNTIME_DIR="$home/run"
# The keyring must not be the machine's, nor a prompt on another screen.
unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS
status=0
dbus-run-session -- sh -c '
  # A fresh random password for a keyring that lives as long as this run
  # (an empty one would make the daemon ask for one).
  head -c 18 /dev/urandom | base64 | tr -d "\n" | gnome-keyring-daemon --unlock --components=secrets >/dev/null
  # This session'"'"'s own accessibility bus, named outright: the display'"'"'s
  # root window may still name the bus of an earlier session that has ended.
  address=$(gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
              --method org.a11y.Bus.GetAddress 2>/dev/null | sed -n "s/^(.\(.*\).,)\$/\1/p")
  [ -n "$address" ] && export AT_SPI_BUS_ADDRESS="$address"
  exec "$@"' sh "$@" || status=$?
exit "$status"
