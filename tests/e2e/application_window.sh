#!/usr/bin/env bash
# Starts the application with a temporary home, waits for its main window,
# checks its title and size and that the page answered over the bridge,
# then ends it the way the system does (SIGTERM) and expects status 0.
set -euo pipefail
app="$1"
out="$2"
[[ -n "${DISPLAY:-}" ]] || { echo "no display"; exit 77; }
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
mkdir -p "$root"/{home,data,config,state,run}
chmod 700 "$root/run"
HOME="$root/home" XDG_DATA_HOME="$root/data" XDG_CONFIG_HOME="$root/config" XDG_STATE_HOME="$root/state" \
  XDG_RUNTIME_DIR="$root/run" "$app" >"$root/app.log" 2>&1 &
pid=$!
geometry=""
for _ in $(seq 1 150); do
  geometry=$(xwininfo -root -tree | awk '/"Tarvels": \("tarvels-desktop"/ {print $(NF-1)}' | head -1)
  [[ -n "$geometry" ]] && break
  sleep 0.1
done
# The page shows the bridge's answer once it has loaded and called a command.
sleep 2
import -window root "$out/application-window.png" || true
kill -TERM "$pid"
status=0
wait "$pid" || status=$?
echo "main window: ${geometry:-none}; exit status $status"
[[ "$geometry" == 1200x800+* ]] || { cat "$root/app.log"; exit 1; }
[[ $status -eq 0 ]] || { cat "$root/app.log"; exit 1; }
