#!/usr/bin/env bash
# Starts the application with a temporary home and waits until its main
# window has booted the interface: the boot's console line must reach
# "webview.log" in the log folder, with the webview target, and no native
# record may land there.
set -euo pipefail
app="$1"
[[ -n "${DISPLAY:-}" ]] || { echo "no display"; exit 77; }
root=$(mktemp -d)
pid=""
cleanup() {
  [[ -n "$pid" ]] && kill -TERM "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true
  rm -rf "$root"
}
trap cleanup EXIT
mkdir -p "$root"/{home,data,config,state,run}
chmod 700 "$root/run"
HOME="$root/home" XDG_DATA_HOME="$root/data" XDG_CONFIG_HOME="$root/config" XDG_STATE_HOME="$root/state" \
  XDG_RUNTIME_DIR="$root/run" "$app" >"$root/app.log" 2>&1 &
pid=$!
log="$root/state/app.tarvels.desktop/logs/webview.log"
line=""
for _ in $(seq 1 900); do
  line=$(grep -a -m1 '\[webview\] \[webview.console.info\] .*\[boot\] workspace window started' "$log" 2>/dev/null || true)
  [[ -n "$line" ]] && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
if [[ -z "$line" ]]; then
  echo "no boot line in $log"
  [[ -f "$log" ]] && cat "$log"
  cat "$root/app.log"
  exit 1
fi
echo "webview.log: $line"
if grep -a -v '\]\[webview' "$log" | grep -q .; then
  echo "records of other targets in webview.log:"
  grep -a -v '\]\[webview' "$log"
  exit 1
fi
mode=$(stat -c %a "$log")
[[ "$mode" == 600 ]] || { echo "webview.log has mode $mode"; exit 1; }
