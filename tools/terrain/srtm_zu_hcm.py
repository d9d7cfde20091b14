#!/usr/bin/env python3
"""Converts one SRTM height tile of 1 deg x 1 deg into the program's terrain tile (TOPO) and a
land-use tile (MORPHO) derived from its heights. See README.md beside this file.

Usage: srtm_zu_hcm.py SOURCE... --out DATA_FOLDER

SOURCE is one tile, named after its south-west corner (N50E008.hgt, N44W072.bsdf, ...), in one of
three layouts, told apart by the file's size:
  - SRTM 3" .hgt:  1201 x 1201 big-endian 16-bit heights, rows from north to south;
  - SRTM 1" .hgt:  3601 x 3601 of the same; every third sample of every third row is taken;
  - .bsdf:         1200 x 1200 little-endian 16-bit heights with an 8-byte trailer (the layout of
                   the project's source data, see README.md).
Tiles south of 50 N become the 3" x 3" kind (<L><B>.33E), tiles from 50 N on the 6" x 3" kind
(<L><B>.63E), with every second column of the 3" grid. The files are written to
DATA_FOLDER/TOPO/<L>/ and DATA_FOLDER/MORPHO/<L>/. Nothing is downloaded.
"""
import argparse
import os
import re
import struct
import sys
from array import array
from collections import deque

N = 1200          # .bsdf samples per side (no west and north edge)
G = 1201          # 3" samples per side of a 1 deg tile, both edges included
REC_ROWS = 101    # rows per record (row 100 repeats the first row of the block to the north)
LAKE_MIN = 100000 # samples of one flat surface before it counts as a lake (about 600 km^2)
INLAND_WATER = 2  # class bit 1
NO_DATA = -9999   # the program's mark for a sample without height
SRTM_VOID = -32768

BSDF_SIZE = 2 * N * N + 8
HGT3_SIZE = 2 * 1201 * 1201
HGT1_SIZE = 2 * 3601 * 3601


class Refused(Exception):
    pass


def tile_of(path):
    """(latitude, longitude) of the tile's south-west corner from a name like N50E008..."""
    name = os.path.basename(path)
    m = re.match(r'([NSns])(\d\d)([EWew])(\d\d\d)(?!\d)', name)
    if not m:
        raise Refused(f"{path}: the file name must start with the tile's south-west corner, "
                      f"for example N50E008.hgt or N44W072.bsdf")
    if m.group(1).upper() != 'N':
        raise Refused(f"{path}: tiles south of the equator are not converted (only N..)")
    lat = int(m.group(2))
    lon = int(m.group(4)) * (-1 if m.group(3).upper() == 'W' else 1)
    if lat > 89 or not -180 <= lon <= 179:
        raise Refused(f"{path}: no such tile (latitude 0..89 N, longitude 180 W..179 E)")
    return lat, lon


def from_bsdf(data, path):
    """Sample i*1200+j lies i steps west of the east edge and j steps north of the south edge.
    Grid point (row jn, column ie) lies jn steps north of the south edge and ie steps east of the
    west edge. The missing west column and north row repeat their neighbours."""
    trailer = struct.unpack('<4h', data[2 * N * N:])
    if trailer[0] != N:
        raise Refused(f"{path}: trailer {trailer} does not start with {N}")
    h = array('h')
    h.frombytes(data[:2 * N * N])
    if sys.byteorder != 'little':
        h.byteswap()
    g = array('h', bytes(2 * G * G))
    for jn in range(G):
        j = min(jn, N - 1)
        for ie in range(G):
            i = min(N - ie, N - 1)
            g[jn * G + ie] = h[i * N + j]
    return g


def from_hgt(data, side):
    """SRTM .hgt: side x side big-endian samples, the first row the north edge, both edges
    included. A 1" tile (3601) gives every third sample of every third row."""
    h = array('h')
    h.frombytes(data)
    if sys.byteorder == 'little':
        h.byteswap()
    step = (side - 1) // (G - 1)
    g = array('h', bytes(2 * G * G))
    for jn in range(G):
        row = (side - 1 - jn * step) * side
        g[jn * G:(jn + 1) * G] = h[row:row + side:step]
    return g


def read_source(path):
    try:
        with open(path, 'rb') as f:
            data = f.read(HGT1_SIZE + 1)
    except OSError as e:
        raise Refused(f"{path}: cannot be read ({e.strerror})")
    if len(data) == BSDF_SIZE:
        g = from_bsdf(data, path)
    elif len(data) == HGT3_SIZE:
        g = from_hgt(data, 1201)
    elif len(data) == HGT1_SIZE:
        g = from_hgt(data, 3601)
    else:
        raise Refused(f"{path}: {len(data)} bytes is no whole SRTM tile (SRTM 3\" .hgt {HGT3_SIZE}, "
                      f"SRTM 1\" .hgt {HGT1_SIZE}, .bsdf {BSDF_SIZE} bytes)")
    voids = 0
    for k in range(G * G):
        if g[k] == SRTM_VOID:
            g[k] = NO_DATA
            voids += 1
    if voids:
        print(f"  {voids} void samples written as {NO_DATA} (no height)")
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
        if v == NO_DATA:
            continue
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
        print(f"  no lake surface found (largest flat area {len(best)} samples): class 0 everywhere")
    return m


def records(g, kind):
    """144 records, southern block row first, west to east; inside a record row 0 (south) first,
    column index fastest; 16-bit little-endian. The 6" kind takes every second column of the 3"
    grid: 51 columns a record, the 3" kind 101. The last row and column of a record repeat the
    first of the neighbouring block."""
    step = kind // 3
    cols = 300 // kind + 1
    out = array('h')
    for r in range(12):
        for c in range(12):
            for y in range(REC_ROWS):
                base = (r * 100 + y) * G + c * 100
                out.extend(g[base:base + (cols - 1) * step + 1:step])
    if sys.byteorder != 'little':
        out.byteswap()
    b = out.tobytes()
    assert len(b) == 144 * 2 * cols * REC_ROWS
    return b


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + '.part'
    with open(tmp, 'wb') as f:
        f.write(data)
    os.replace(tmp, path)
    print(f"  wrote {path} ({len(data)} bytes)")


def convert(src, out):
    lat, lon = tile_of(src)
    kind = 6 if lat >= 50 else 3
    lfield = f"W{-lon:03d}" if lon < 0 else f"E{lon:03d}"
    name = f"{lfield}N{lat:02d}.{kind}3"
    print(f"{src} -> {lfield}N{lat:02d}, {kind}\" x 3\" tile")
    g = read_source(src)
    write(os.path.join(out, 'TOPO', lfield, name + 'E'), records(g, kind))
    write(os.path.join(out, 'MORPHO', lfield, name + 'M'), records(lake_classes(g), kind))


def main():
    ap = argparse.ArgumentParser(description=__doc__.split('\n\n')[0],
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('sources', nargs='+', metavar='SOURCE', help='SRTM tile (.hgt 3" or 1", or .bsdf)')
    ap.add_argument('--out', required=True, metavar='DATA_FOLDER',
                    help='the data folder: TOPO and MORPHO are written below it')
    a = ap.parse_args()
    try:
        for src in a.sources:  # check every name before anything is written
            tile_of(src)
        for src in a.sources:
            convert(src, a.out)
    except Refused as e:
        sys.exit(f"srtm_zu_hcm.py: {e}")


if __name__ == '__main__':
    main()
