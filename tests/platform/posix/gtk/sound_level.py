"""Loudness of a recording: 16-bit signed little-endian samples, any
number of channels. Prints the peak (of 32767) and how many samples are at
full scale, that is, clipped."""
import array
import sys

samples = array.array("h")
with open(sys.argv[1], "rb") as recording:
    data = recording.read()
samples.frombytes(data[: len(data) - len(data) % 2])
if sys.byteorder == "big":
    samples.byteswap()
peak = max((abs(s) for s in samples), default=0)
clipped = sum(1 for s in samples if s in (32767, -32768))
print(min(peak, 32767), clipped)
