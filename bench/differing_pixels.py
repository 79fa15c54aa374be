#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
# The pixels in which two grey pictures of one size (binary PGM) differ, and those in which
# they differ by more than a quarter of the grey scale. Plain Python, as ImageMagick's resource
# limits refuse a PDF page of many graphs' captions at 600 dpi.
# Usage: bench/differing_pixels.py A.pgm B.pgm
import sys


def read_pgm(path):
    with open(path, "rb") as file:
        data = file.read()
    fields, at = [], 0
    while len(fields) < 4:
        while data[at : at + 1].isspace():
            at += 1
        if data[at : at + 1] == b"#":
            at = data.index(b"\n", at)
            continue
        end = at
        while not data[end : end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    if fields[0] != b"P5" or fields[3] != b"255":
        sys.exit(f"{path}: not an 8-bit binary PGM")
    width, height = int(fields[1]), int(fields[2])
    return width, height, data[at + 1 : at + 1 + width * height]


def main():
    a, b = read_pgm(sys.argv[1]), read_pgm(sys.argv[2])
    if a[:2] != b[:2]:
        sys.exit(f"the pictures differ in size: {a[0]}x{a[1]} and {b[0]}x{b[1]}")
    differ = far = 0
    for x, y in zip(a[2], b[2]):
        if x != y:
            differ += 1
            if abs(x - y) > 64:
                far += 1
    print(f"{a[0]}x{a[1]} pixels: {differ} differ, {far} by more than a quarter")


main()
