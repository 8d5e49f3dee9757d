"""Counts the flashes in a recording of screen_recorder, as a light meter
held to one part of the screen sees them: the mean relative luminance of
the rectangle X Y WIDTH HEIGHT (screen pixels) if given, else of the
screen's edges outside its middle half, where a box placed in the middle
never shows. As in WCAG 2.3.1, a change of 10% of full luminance or more,
the darker side below 80%, is a transition, and a flash is a pair of
opposing transitions: three flashes in a second are six transitions.
Usage: flash_rate.py RECORDING [X Y WIDTH HEIGHT]
Prints the number of frames, the frames per second, the transitions, the
most transitions within any one second, and the index of the frame where
the first transition went furthest, to look at (-1 for none)."""
import re
import sys

FRAME = re.compile(rb"P5\n# t=(\d+) scale=(\d+)\n(\d+) (\d+)\n255\n")
THRESHOLD = 0.1
DARKER_BELOW = 0.8


def linear(grey):
    """The relative luminance of an sRGB grey level."""
    c = grey / 255
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


LUMINANCE = [linear(grey) for grey in range(256)]


def frames(data):
    at = 0
    while at < len(data):
        header = FRAME.match(data, at)
        if header is None:
            raise SystemExit("not a screen_recorder recording")
        scale, width, height = (int(header.group(i)) for i in (2, 3, 4))
        pixels = data[header.end() : header.end() + width * height]
        yield int(header.group(1)), scale, width, height, pixels
        at = header.end() + width * height


def metered(scale, width, height):
    """The pixels of a frame that the meter reads, as indices."""
    if len(sys.argv) == 6:
        x, y, w, h = (int(a) // scale for a in sys.argv[2:6])
        return [
            row * width + column
            for row in range(max(y, 0), min(y + max(h, 1), height))
            for column in range(max(x, 0), min(x + max(w, 1), width))
        ]
    return [
        row * width + column
        for row in range(height)
        for column in range(width)
        if not (width // 4 <= column < width * 3 // 4 and height // 4 <= row < height * 3 // 4)
    ]


def light(recording):
    spot = None
    for time, scale, width, height, pixels in frames(recording):
        spot = spot or metered(scale, width, height)
        yield time, sum(LUMINANCE[pixels[i]] for i in spot) / len(spot)


with open(sys.argv[1], "rb") as recording:
    readings = list(light(recording.read()))

# The times of the transitions: each time the light has moved THRESHOLD or
# more from the last extreme, against the way it went before.
transitions = []
first = -1
extreme = readings[0][1]
trend = 0
for index, (time, level) in enumerate(readings):
    if trend > 0 and level > extreme or trend < 0 and level < extreme:
        extreme = level
        if len(transitions) == 1:
            first = index
    if abs(level - extreme) >= THRESHOLD and min(level, extreme) < DARKER_BELOW:
        trend = 1 if level > extreme else -1
        extreme = level
        transitions.append(time)
        if len(transitions) == 1:
            first = index


densest = max(
    (sum(1 for t in transitions if start <= t < start + 1000) for start in transitions),
    default=0,
)
span = (readings[-1][0] - readings[0][0]) / 1000 or 1
print(len(readings), round((len(readings) - 1) / span), len(transitions), densest, first)
