#!/usr/bin/env python3
"""Makes two-codes.ogv, the camera stand-in of tst_codereader: 320x240 grey frames at 10 per
second, 0.5 s of empty picture, 2 s of the EAN-13 code 8851234567898, 2 s of the EAN-13 code
4006381333931 and 0.5 s of empty picture again, in Ogg/Theora so that GStreamer's base
plugins play it.

Needs python3 and gst-launch-1.0 (Debian: gstreamer1.0-tools, gstreamer1.0-plugins-base).
Run it from this folder: ./make-two-codes-video.py
"""

import random
import subprocess
import tempfile

WIDTH, HEIGHT, FPS = 320, 240, 10
FIRST, SECOND = "8851234567898", "4006381333931"

# EAN-13: the first digit picks the L/G parity of the left half.
L = ["0001101", "0011001", "0010011", "0111101", "0100011",
     "0110001", "0101111", "0111011", "0110111", "0001011"]
G = ["".join("1" if b == "0" else "0" for b in reversed(code)) for code in L]
R = ["".join("1" if b == "0" else "0" for b in code) for code in L]
PARITY = ["LLLLLL", "LLGLGG", "LLGGLG", "LLGGGL", "LGLLGG",
          "LGGLLG", "LGGGLL", "LGLGLG", "LGLGGL", "LGGLGL"]


def check_digit(twelve):
    total = sum(int(d) * (3 if i % 2 else 1) for i, d in enumerate(twelve))
    return str((10 - total % 10) % 10)


def ean13_modules(code):
    assert len(code) == 13 and check_digit(code[:12]) == code[12], code
    parity = PARITY[int(code[0])]
    bits = "101"
    for i, d in enumerate(code[1:7]):
        bits += (L if parity[i] == "L" else G)[int(d)]
    bits += "01010"
    for d in code[7:]:
        bits += R[int(d)]
    return bits + "101"


def frame(code, background):
    pixels = bytearray(background)
    if code:
        bits = ean13_modules(code)
        module = 2
        left = (WIDTH - len(bits) * module) // 2
        top, bottom = 50, 190
        for y in range(top, bottom):
            row = y * WIDTH
            for i, bit in enumerate(bits):
                if bit == "1":
                    for x in range(left + i * module, left + (i + 1) * module):
                        pixels[row + x] = 20
    return bytes(pixels)


def main():
    # A light, slightly uneven background, like paper under a shop's light; the same in
    # every frame so that the video stays small.
    rng = random.Random(7)
    background = bytes(rng.randrange(200, 236) for _ in range(WIDTH * HEIGHT))
    plan = [None] * (FPS // 2) + [FIRST] * (2 * FPS) + [SECOND] * (2 * FPS) + [None] * (FPS // 2)
    with tempfile.NamedTemporaryFile(suffix=".raw") as raw:
        for code in plan:
            raw.write(frame(code, background))
        raw.flush()
        subprocess.run(
            ["gst-launch-1.0", "-q",
             "filesrc", f"location={raw.name}", "!",
             "rawvideoparse", "format=gray8", f"width={WIDTH}", f"height={HEIGHT}",
             f"framerate={FPS}/1", "!",
             "videoconvert", "!", "theoraenc", "quality=60", "!", "oggmux", "!",
             "filesink", "location=two-codes.ogv"],
            check=True)


if __name__ == "__main__":
    main()
