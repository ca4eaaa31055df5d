#!/usr/bin/env bash
# Starts the desktop application. Without a display it runs under a virtual X
# server, saves a screenshot of the window and keeps running until interrupted.
set -euo pipefail

if [ "${1:-}" = "--inside-xvfb" ]; then
  bin="$2"; shot="$3"
  "$bin" &
  pid=$!
  trap 'kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null; exit 130' INT TERM
  for _ in $(seq 1 300); do
    xwininfo -root -tree 2>/dev/null | grep -q '"Orvane PDF"' && break
    kill -0 "$pid" 2>/dev/null || { wait "$pid"; exit $?; }
    sleep 0.1
  done
  sleep 3  # let the page finish drawing
  if import -window root -crop 1280x800+0+0 "$shot" 2>/dev/null; then
    echo "run: screenshot of the window saved to $shot"
  else
    echo "run: could not take a screenshot" >&2
  fi
  echo "run: Orvane PDF is running on a virtual display; press Ctrl+C to stop"
  wait "$pid"
  exit $?
fi

bin="${1:?usage: run.sh <path to orvane-pdf>}"
if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; then
  exec "$bin"
fi
shot="$(cd "$(dirname "$bin")" && pwd)/orvane-pdf-screenshot.png"
exec xvfb-run -a -s "-screen 0 1280x800x24" bash "$0" --inside-xvfb "$bin" "$shot"
