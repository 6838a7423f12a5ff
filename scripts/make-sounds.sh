#!/usr/bin/env bash
# Generates the app's sound cues (short mono WAV files) with sox into assets/sounds/.
# The cues are made here rather than taken from elsewhere so that every sound the till
# makes is the project's own. Run again after changing a recipe; commit the results.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
out="$root/assets/sounds"
mkdir -p "$out"

# 22.05 kHz, 16-bit mono keeps the files small and QSoundEffect's latency low.
fmt=(-r 22050 -b 16 -c 1)

tone() { # name, then sox synth arguments and effects
    local name="$1"; shift
    sox -n "${fmt[@]}" "$out/$name.wav" "$@"
}

# Customer request or payment confirmation: two rising chimes.
sox -n "${fmt[@]}" "$out/_a.wav" synth 0.14 sine 880 fade q 0.005 0.14 0.08 vol 0.6
sox -n "${fmt[@]}" "$out/_b.wav" synth 0.22 sine 1320 fade q 0.005 0.22 0.15 vol 0.6
sox "$out/_a.wav" "$out/_b.wav" "$out/notify.wav"

# New kitchen ticket: three quick bell strikes.
sox -n "${fmt[@]}" "$out/_a.wav" synth 0.12 pluck 1046 vol 0.8
sox "$out/_a.wav" "$out/_a.wav" "$out/_a.wav" "$out/foodnotify.wav"

# Saved: a rising major arpeggio.
sox -n "${fmt[@]}" "$out/_a.wav" synth 0.09 sine 523 fade q 0.005 0.09 0.03 vol 0.5
sox -n "${fmt[@]}" "$out/_b.wav" synth 0.09 sine 659 fade q 0.005 0.09 0.03 vol 0.5
sox -n "${fmt[@]}" "$out/_c.wav" synth 0.2 sine 784 fade q 0.005 0.2 0.12 vol 0.5
sox "$out/_a.wav" "$out/_b.wav" "$out/_c.wav" "$out/loadcompletion.wav"

# Tap: a very short click.
tone clickapp synth 0.03 sine 2000 fade q 0.002 0.03 0.02 vol 0.4

# Close: a short falling blip.
tone closeapp synth 0.12 sine 900:450 fade q 0.005 0.12 0.06 vol 0.5

# Settled: a bright "ka-ching" over a little noise.
sox -n "${fmt[@]}" "$out/_a.wav" synth 0.06 whitenoise fade q 0.002 0.06 0.05 vol 0.2
sox -n "${fmt[@]}" "$out/_b.wav" synth 0.35 pluck 1568 pluck 2093 fade q 0.005 0.35 0.25 vol 0.6
sox "$out/_a.wav" "$out/_b.wav" "$out/cashdrawer.wav"

# Failed: two low buzzes.
sox -n "${fmt[@]}" "$out/_a.wav" synth 0.15 square 220 fade q 0.005 0.15 0.03 vol 0.3
sox -n "${fmt[@]}" "$out/_b.wav" synth 0.05 sine 1 vol 0
sox "$out/_a.wav" "$out/_b.wav" "$out/_a.wav" "$out/error.wav"

# Removed: a soft falling noise sweep.
tone emptytrash synth 0.3 pinknoise fade q 0.01 0.3 0.2 lowpass 1500 vol 0.4

rm -f "$out"/_a.wav "$out"/_b.wav "$out"/_c.wav
ls -1 "$out"
