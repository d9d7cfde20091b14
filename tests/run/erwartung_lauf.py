#!/usr/bin/env python3
"""Expected frames, corner texts and cell positions of the one-station run tests.

Written from the formulas on their own (sphere, 111.2 km per degree, pi = 3.14159265358979, arc
sine and arc cosine through the arctangent), not from the program. Run it to print the values
that StationslaufTest.cpp and EinzellaufTest.cpp hold.
"""
import math
from decimal import Decimal, ROUND_HALF_UP

import struct

PI = 3.14159265358979
KM = 111.2


def cosg(w): return math.cos(w * PI / 180)
def sing(w): return math.sin(w * PI / 180)


def asin(x):
    if x == 1: return PI / 2
    if x == -1: return -PI / 2
    return math.atan(x / math.sqrt(1 - x * x))


def acos(x):
    if x == 1: return 0.0
    if x == -1: return PI
    return 1.570796326794895 - math.atan(x / math.sqrt(1 - x * x))


def ziel(b, l, az, km):
    """Destination point on the sphere."""
    bogen = km / KM
    if km <= 0.0001: return b, l
    s = max(-1.0, min(1.0, sing(b) * cosg(bogen) + cosg(b) * sing(bogen) * cosg(az)))
    b2 = asin(s) * 180 / PI
    if az in (0.0, 180.0, 360.0): return b2, l
    c = (cosg(bogen) - sing(b2) * sing(b)) / (cosg(b2) * cosg(b))
    dl = acos(max(-1.0, min(1.0, c))) * 180 / PI
    return b2, (l + dl if az < 180 else l - dl)


def rahmen(W, H, x, y, b, l, S):
    k = S / W
    west = ziel(b, l, 270, x * k)[1]
    ost = ziel(b, l, 90, (S - x * k))[1]
    mitte = (ost + west) / 2
    sued, ls = ziel(b, l, 180, (H - y) * k)
    if l != mitte:
        if l >= mitte: sued = ziel(sued, ls, 270, (x - W / 2) * k)[0]
        else: sued = ziel(sued, ls, 90, k * (W / 2 - x))[0]
    nord = ziel(sued, mitte, 0, H * k)[0]
    ecken = [ziel(nord, mitte, 270, S / 2), ziel(nord, mitte, 90, S / 2),
             ziel(sued, mitte, 270, S / 2), ziel(sued, mitte, 90, S / 2)]
    return dict(k=k, west=west, ost=ost, mitte=mitte, sued=sued, nord=nord, ecken=ecken,
                gpp=(nord - sued) / H)


def runden(x, stellen):
    return Decimal(repr(x)).quantize(Decimal(1).scaleb(-stellen), rounding=ROUND_HALF_UP)


def koordinate(v, breite):
    h = ('N' if v >= 0 else 'S') if breite else ('E' if v >= 0 else 'W')
    v = abs(v)
    d = math.floor(v)
    m = (v - d) * 60
    n = math.floor(m)
    s = struct.unpack("f", struct.pack("f", (m - n) * 60))[0]  # a Single
    s = runden(float('%.7g' % s), 1)
    if s >= 60: s -= 60; n += 1
    if n > 59: n -= 60; d += 1
    g = ('%02d' if breite else '%03d') % d
    return '%s\u00b0 %02d\' %04.1f" %s' % (g, n, s, h)


def zelle(r, W, x, y):
    zeile = r['nord'] - y * r['gpp']
    if x == W / 2: return zeile, r['mitte']
    if x < W / 2: return ziel(zeile, r['mitte'], 270, (W / 2 - x) * r['k'])
    return ziel(zeile, r['mitte'], 90, (x - W / 2) * r['k'])


if __name__ == '__main__':
    W, H = 656, 589
    for name, (x, y, S) in {'mittig': (328, 294, 20.0), 'seitlich': (100, 500, 40.0)}.items():
        r = rahmen(W, H, x, y, 41.5, -81.6, S)
        print(name, {k: repr(v) for k, v in r.items() if k != 'ecken'})
        for (b, l), t in zip(r['ecken'], ['NW', 'NE', 'SW', 'SE']):
            print('  ', t, koordinate(b, True) + '  ' + koordinate(l, False), repr(b), repr(l))
        for (cx, cy) in [(1, 1), (655, 589), (0, 0), (656, 589), (328, 294), (4, 1)]:
            print('   cell', cx, cy, [repr(v) for v in zelle(r, W, cx, cy)])
