#!/usr/bin/env bash
# Sets everything up, builds, and starts the demo against the back-end simulator and the
# virtual printer on loopback. Without a display the app runs a scripted cashier session
# offscreen (sign in, open a table, add three products, save, pay in cash with change),
# then captures every screen and dialog; the screenshots, the printed tickets and receipt
# and the simulator's request log all land in one new folder, whose path it prints.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"
"$root/scripts/build.sh"

out="$root/demo-output/$(date +%Y%m%d-%H%M%S)"
mkdir -p "$out/sim" "$out/printer"
pids=()
cleanup() { for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; }
trap cleanup EXIT

# Starts a peer in the background (in this shell, so the exit trap can stop it) and waits
# for its ready line, which ends up in the named variable.
start_peer() {
    local var="$1" log="$2"; shift 2
    "$@" > "$log" 2>&1 &
    pids+=("$!")
    for _ in $(seq 1 100); do
        if grep -q "listening on" "$log"; then
            printf -v "$var" '%s' "$(grep -m1 "listening on" "$log")"
            return 0
        fi
        sleep 0.1
    done
    echo "demo: $1 did not start; see $log" >&2
    return 1
}

# A fresh key for this demo run, in the shape of a real one.
api_key="$(head -c 256 /dev/urandom | base64 -w0 | tr -d '+/=' | head -c 171)=$(date +%Y%m%d)"
start_peer sim_line "$out/sim.log" node "$root/tools/backend-sim/server.js" --port 0 --data "$out/sim" --api-key "$api_key" --laoqr-confirm-after 4 --table-call-after 6
base_url=$(grep -o 'http://[^ ]*' <<<"$sim_line")
start_peer printer_line "$out/printer.log" "$root/build/tools/escpos-sim/escpos-sim" --port 0 --out "$out/printer"

printer_addr="${printer_line#*listening on }"
cat > "$out/rukvad.ini" <<INI
[server]
baseUrl=$base_url
apiKey=$api_key

[geo]
baseUrl=${base_url%/apipos}

[printers]
preset="Kitchen=$printer_addr;Bar=$printer_addr"

[secrets]
store=file

[account]
removalCode=583927
INI
export RUKVAD_SETTINGS="$out/rukvad.ini"
# Each demo is a fresh till: its own database, stores and stored printers, so printers
# remembered from an earlier demo never point at a printer that is gone. Its secrets stay in
# the till's own private file (secrets/store=file above): the desktop's keyring is never
# asked, so no keyring password prompt can come up in front of the demo.
export XDG_DATA_HOME="$out/till/data" XDG_CONFIG_HOME="$out/till/config" XDG_CACHE_HOME="$out/till/cache"
echo "Back-end simulator: $base_url (sign in as demo@rukvad.la / demo1234)"
echo "Virtual printer: ${printer_line#*listening on } (jobs in $out/printer)"

app="$root/build/src/app/rukvad"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    # The app lists every QML warning it logged when it ends (each one is a defect).
    "$app"
    exit 0
fi
export RUKVAD_CAPTURE_ACCOUNT=demo@rukvad.la RUKVAD_CAPTURE_PASSWORD=demo1234 QT_QPA_PLATFORM=offscreen
status=0
"$app" --walkthrough "$out/walkthrough" > "$out/walkthrough.log" 2>&1 || status=$?
grep '^walkthrough' "$out/walkthrough.log" || true
# The session's own requests, before the capture adds its own.
cp "$out/sim/requests.jsonl" "$out/requests.jsonl"
if [ "$status" -ne 0 ]; then
    echo "demo: the walkthrough failed; see $out/walkthrough.log" >&2
fi
"$app" --capture "$out/screens" > "$out/capture.log" 2>&1 || {
    echo "demo: the capture failed; see $out/capture.log" >&2
    status=1
}
# Every QML warning either run logged, as the app listed it when it ended (each is a defect,
# and fails the run).
for log in "$out/walkthrough.log" "$out/capture.log"; do
    awk '/QML warning\(s\), each a defect/ { on = 1; print; next } on && /^  / { print; next } { on = 0 }' "$log"
done
# The printer writes a job's files once the app has hung up.
sleep 1
echo "Steps: $out/walkthrough ($(ls "$out/walkthrough" | wc -l) screenshots)"
echo "Printed: $out/printer ($(ls "$out/printer"/job-*.png 2>/dev/null | wc -l) jobs)"
echo "Requests: $out/requests.jsonl"
echo "Demo output: $out"
exit "$status"
