# SPDX-FileCopyrightText: 2026 sweeplet developers
# SPDX-License-Identifier: MIT
"""Checks an icon file against the sizes Windows asks for and the programs that carry it.

windows_icon.py ICON.ico PROGRAM.exe...: the icon holds the vacuum at 16, 20, 24, 32, 40, 48, 64
and 256 pixels, with alpha, the 256-pixel one as a PNG; each program carries every one of its
images as a resource of its own. Prints a line a check; ends with status 1 if any failed."""
import os
import struct
import sys

# The shared checks, imported from the source tree, which it leaves as it is: no byte code.
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "lib"))
from checks import check, status  # noqa: E402

WANTED = [16, 20, 24, 32, 40, 48, 64, 256]


def images(path):
    data = open(path, "rb").read()
    _, kind, count = struct.unpack_from("<HHH", data, 0)
    assert kind == 1, f"{path} is no icon file"
    for index in range(count):
        width, _, _, _, _, bits, size, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * index)
        yield width or 256, bits, data[offset : offset + size]


def has_alpha(image, side):
    if image.startswith(b"\x89PNG"):
        return image[25] == 6  # colour type RGBA
    pixels = image[40 : 40 + side * side * 4]
    alphas = set(pixels[3::4])
    return 0 in alphas and 255 in alphas


icon = list(images(sys.argv[1]))
check(f"the icon holds the sizes {WANTED}", [side for side, _, _ in icon] == WANTED)
for side, bits, image in icon:
    check(f"its {side}-pixel image has 32 bits and alpha", bits == 32 and has_alpha(image, side))
    if side == 256:
        check("the 256-pixel one is a PNG", image.startswith(b"\x89PNG"))
for program in sys.argv[2:]:
    carried = open(program, "rb").read()
    check(f"{program.rsplit('/', 1)[-1]} carries each of its images",
          all(image in carried for _, _, image in icon))
sys.exit(status())
