#!/usr/bin/env bash
# Sets everything up, builds, and starts the demo. Without a display the app runs offscreen,
# writes its screenshots to a folder, prints that folder and exits.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh"

app="$root/build/src/app/rukvad"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    exec "$app"
fi
out="$root/demo-output/$(date +%Y%m%d-%H%M%S)"
mkdir -p "$out"
QT_QPA_PLATFORM=offscreen "$app" --capture "$out" > "$out/capture.log"
cat "$out/capture.log"
echo "Demo output: $out"
