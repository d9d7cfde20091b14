#!/usr/bin/env python3
"""Expected frames, corner texts and station pixels of the several-station run tests.

Written from the formulas on their own (sphere, 111.2 km per degree, pi = 3.14159265358979, arc
cosine through the arctangent), not from the program; the destination point and the coordinate
texts are those of erwartung_lauf.py. Run it to print the values that MehrfachlaufTest.cpp (in
tests/run and tests/display) holds. The pixel search is exhaustive and takes a few seconds.
"""
import math
from decimal import Decimal, ROUND_HALF_UP

from erwartung_lauf import PI, KM, ziel, acos, koordinate


def entfernung(b1, l1, b2, l2):
    if b1 == b2 and l1 == l2: return 0.0
    r = PI / 180
    x = math.sin(b1 * r) * math.sin(b2 * r) + math.cos(b1 * r) * math.cos(b2 * r) * math.cos((l2 - l1) * r)
    x = max(-1.0, min(1.0, x))
    return KM * acos(x) * 180 / PI


def gebiet(W, H, stationen, rand):
    bs = [b for b, _ in stationen]
    ls = [l for _, l in stationen]
    bmin, bmax, lmin, lmax = min(bs), max(bs), min(ls), max(ls)
    ns = entfernung(bmin, lmin, bmax, lmin)
    bezug = bmin if bmin >= 0 else (0.0 if bmax >= 0 else bmax)
    ew = entfernung(bezug, lmin, bezug, lmax)
    ns += 2 * rand
    ew += 2 * rand
    k = ew / W
    if H * k < ns: k = ns / H
    r = dict(k=k, zu_gross=W * k > 2000 or H * k > 2000)
    if r['zu_gross']: return r
    breite_km = W * k
    text = '%02d' % int(Decimal(repr(breite_km)).quantize(Decimal(1), rounding=ROUND_HALF_UP))
    mitte = (lmax + lmin) / 2
    bm = (bmax + bmin) / 2
    sued = ziel(bm, mitte, 180, H * k / 2)[0]
    nord = ziel(bm, mitte, 0, H * k / 2)[0]
    s2 = int(text) / 2
    ecken = [ziel(nord, mitte, 270, s2), ziel(nord, mitte, 90, s2),
             ziel(sued, mitte, 270, s2), ziel(sued, mitte, 90, s2)]
    r.update(text=text, mitte=mitte, sued=sued, nord=nord, ecken=ecken, gpp=(nord - sued) / H)
    return r


def pixel(W, H, r, b, l):
    best, bx, by = 1000.0, 0, 0
    mitte_x = round(W / 2)  # halves to even
    if l == r['mitte']:
        for y in range(H + 1):
            d = abs(r['nord'] - y * r['gpp'] - b)
            if d < best: by, best = y, d
            elif d > best: break
        return mitte_x, by
    xs = range(mitte_x, W + 1) if l > r['mitte'] else range(0, mitte_x + 1)
    for x in xs:
        for y in range(H + 1):
            if l > r['mitte']: p = ziel(r['nord'] - y * r['gpp'], r['mitte'], 90, (x - W / 2) * r['k'])
            else: p = ziel(r['nord'] - y * r['gpp'], r['mitte'], 270, (W / 2 - x) * r['k'])
            d = entfernung(p[0], p[1], b, l)
            if d < best: best, bx, by = d, x, y
    return bx, by


if __name__ == '__main__':
    W, H = 656, 589
    stationen = [(41.5, -81.6), (41.45, -81.45)]
    r = gebiet(W, H, stationen, 5.0)
    print('two stations', {k: repr(v) for k, v in r.items() if k != 'ecken'})
    for (b, l), t in zip(r['ecken'], ['NW', 'NE', 'SW', 'SE']):
        print('  ', t, koordinate(b, True) + '  ' + koordinate(l, False))
    for b, l in stationen: print('   pixel', b, l, pixel(W, H, r, b, l))

    r = gebiet(W, H, [(41.5, -81.6), (41.4, -81.6)], 3.0)
    print('one meridian', repr(r['k']), r['text'], [pixel(W, H, r, b, l) for b, l in [(41.5, -81.6), (41.4, -81.6)]])
    for name, st in {'equator': [(-0.1, 10.0), (0.1, 12.0)], 'south': [(-40.0, 10.0), (-40.5, 14.0)],
                     'north': [(40.0, 10.0), (40.5, 14.0)]}.items():
        print(name, repr(gebiet(W, H, st, 10.0)['k']))
