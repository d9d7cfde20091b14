#!/usr/bin/env python3
"""Converts SRTM 3" tiles (the .bsdf layout described in README.md) into HCM terrain tiles
(TOPO, 3" x 3" kind) and derives a land-use tile (MORPHO) from the heights.

Usage: srtm_zu_hcm.py SOURCE.bsdf... --out data/sample

The tile's south-west corner is taken from the source name (N44W072 -> 44 N, 72 W).
"""
import argparse
import os
import re
import struct
import sys
from array import array
from collections import deque

N = 1200          # source samples per side (no west and north edge)
G = 1201          # HCM samples per side of a 1 deg tile, both edges included
REC = 101         # samples per record side (row and column 100 repeat the neighbouring block)
LAKE_MIN = 100000 # samples of one flat surface before it counts as a lake (about 600 km^2)
INLAND_WATER = 2  # class bit 1


def read_source(path):
    data = open(path, 'rb').read()
    if len(data) != 2 * N * N + 8:
        sys.exit(f"{path}: {len(data)} bytes, expected {2 * N * N + 8}")
    h = array('h')
    h.frombytes(data[:2 * N * N])
    if sys.byteorder != 'little':
        h.byteswap()
    trailer = struct.unpack('<4h', data[2 * N * N:])
    if trailer[0] != N:
        sys.exit(f"{path}: trailer {trailer} does not start with {N}")
    return h


def to_hcm_grid(src):
    """Source sample i*1200+j lies i steps west of the east edge and j steps north of the south
    edge. HCM grid point (row jn, column ie) lies jn steps north of the south edge and ie steps
    east of the west edge. The missing west column and north row repeat their neighbours."""
    g = array('h', bytes(2 * G * G))
    for jn in range(G):
        j = min(jn, N - 1)
        for ie in range(G):
            i = min(N - ie, N - 1)
            g[jn * G + ie] = src[i * N + j]
    return g


def lake_classes(g):
    """Inland water where the surface is flat: the largest 4-connected area of one exact height,
    when it holds at least LAKE_MIN samples (SRTM levels lakes to one height). Class 0 elsewhere."""
    seen = bytearray(G * G)
    best = []
    for s in range(G * G):
        if seen[s]:
            continue
        v = g[s]
        comp = [s]
        seen[s] = 1
        q = deque([s])
        while q:
            k = q.popleft()
            r, c = divmod(k, G)
            for rr, cc in ((r + 1, c), (r - 1, c), (r, c + 1), (r, c - 1)):
                if 0 <= rr < G and 0 <= cc < G:
                    kk = rr * G + cc
                    if not seen[kk] and g[kk] == v:
                        seen[kk] = 1
                        q.append(kk)
                        comp.append(kk)
        if len(comp) > len(best):
            best = comp
    m = array('h', bytes(2 * G * G))
    if len(best) >= LAKE_MIN:
        for k in best:
            m[k] = INLAND_WATER
        print(f"  inland water: {len(best)} samples at {g[best[0]]} m")
    else:
        print("  no lake surface found: class 0 everywhere")
    return m


def records(g):
    """144 records of 101 x 101 samples, southern block row first, west to east; inside a record
    row 0 (south) first, column index fastest; 16-bit little-endian."""
    out = array('h')
    for r in range(12):
        for c in range(12):
            for y in range(REC):
                base = (r * 100 + y) * G + c * 100
                out.extend(g[base:base + REC])
    if sys.byteorder != 'little':
        out.byteswap()
    b = out.tobytes()
    assert len(b) == 2937888
    return b


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, 'wb') as f:
        f.write(data)
    print(f"  wrote {path}")


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument('sources', nargs='+')
    ap.add_argument('--out', required=True)
    a = ap.parse_args()
    for src in a.sources:
        m = re.search(r'([NS])(\d\d)([EW])(\d\d\d)', os.path.basename(src))
        if not m or m.group(1) != 'N':
            sys.exit(f"{src}: name must start like N44W072 (northern tiles only)")
        lat = int(m.group(2))
        lon = int(m.group(4)) * (-1 if m.group(3) == 'W' else 1)
        if lat >= 50:
            sys.exit(f"{src}: 6\" tiles (50 N and more) are not made by this converter")
        lfield = f"W{-lon:03d}" if lon < 0 else f"E{lon:03d}"
        name = f"{lfield}N{lat:02d}.3"
        print(f"{src} -> {lfield}N{lat:02d}")
        g = to_hcm_grid(read_source(src))
        write(os.path.join(a.out, 'TOPO', lfield, name + '3E'), records(g))
        write(os.path.join(a.out, 'MORPHO', lfield, name + '3M'), records(lake_classes(g)))


if __name__ == '__main__':
    main()
