#!/usr/bin/env python3
"""Builds the seven curve tables of the statistical model from the ITU-R P.1546-6 tabulations.

Usage: make_curves.py P1546_DIR OUTPUT_CPP

Every step is described in README.md beside this file. Pure Python 3, no packages needed.
The output is C++ source (constant arrays) that the three loading parts copy into the record.
"""

import csv
import math
import os
import sys

# ------------------------------------------------------------------ the two axes (fixed)
D = [0.1, 0.15, 0.2, 0.3, 0.5, 0.7, 1, 1.5, 2, 3, 5, 7, 10, 15, 20, 30, 50, 70, 100, 150, 200,
     300, 400, 500, 600, 700, 800, 900, 1000, 1100, 1200, 1300, 1400, 1500, 1600, 1700, 1800,
     1900, 2000]
H = [1.5, 3, 4.5, 9, 18, 37.5, 75, 150, 300, 600, 1200, 2400, 4800, 9600, 20000, 40000, 60000,
     80000]
NI, NJ = len(D), len(H)
assert NI == 39 and NJ == 18

def row(dist):
    return D.index(dist)

def col(height):
    return H.index(height)

LOW, HIGH = -165.5, 127.0          # value range of every table
SLOPE = 8.4                        # dB per 100 km on the long rows


def efs(d):
    """Free-space field for 1 kW ERP, dB(uV/m), d in km."""
    return 107.0 - 20.0 * math.log10(d)


def efs_rounded(d):
    return round_tenth(efs(d))


def round_tenth(x):
    """To 0.1 dB, halves away from zero; returned as an exact multiple in tenths (int)."""
    t = abs(x) * 10.0
    n = int(math.floor(t + 0.5 + 1e-9))
    return n if x >= 0 else -n


# ------------------------------------------------------------------ step 1: the source data
class Tabulation:
    """One P.1546 figure: E(d, h1) for 78 distances 1..1000 km and h1 = 10 .. 1200 m."""

    HEIGHTS = [10, 20, 37.5, 75, 150, 300, 600, 1200]

    def __init__(self, path):
        self.dist = []
        self.e = {h: [] for h in self.HEIGHTS}
        self.emax = []
        with open(path, newline="") as f:
            r = csv.reader(f)
            head = next(r)
            assert head[0] == "d_km" and head[-1] == "Emax", path
            for line in r:
                v = [float(x) for x in line]
                self.dist.append(v[0])
                for k, h in enumerate(self.HEIGHTS):
                    self.e[h].append(v[1 + k])
                self.emax.append(v[-1])
        assert len(self.dist) == 78 and self.dist[0] == 1 and self.dist[-1] == 1000, path

    def curve(self, h, d):
        """E on the tabulated curve h at distance d: log-distance interpolation inside 1..1000 km,
        the Recommendation's short-distance rule below 1 km, the long-row slope above 1000 km."""
        es = self.e[h]
        if d > 1000:
            return es[-1] - SLOPE * (d - 1000) / 100.0
        if d < 1:
            # P.1546 Annex 5 sec. 15: log-distance interpolation between the free-space value at
            # 0.04 km and the value at 1 km.
            einf, esup = efs(0.04), es[0]
            return einf + (esup - einf) * math.log10(d / 0.04) / math.log10(1 / 0.04)
        for k in range(len(self.dist) - 1):
            d0, d1 = self.dist[k], self.dist[k + 1]
            if d0 <= d <= d1:
                if d == d0:
                    return es[k]
                return es[k] + (es[k + 1] - es[k]) * math.log10(d / d0) / math.log10(d1 / d0)
        raise ValueError(d)


def horizon(h):
    """Smooth-earth radio-horizon distance in km (P.1546 Annex 5 sec. 4.2)."""
    return 4.1 * math.sqrt(h)


def seed(tab, d, h):
    """Step 2: field strength from the Recommendation for distance d and curve height h."""
    hs = Tabulation.HEIGHTS
    if h in hs:
        return tab.curve(h, d)
    if 10 < h < 1200:
        # eq. (8): log-height interpolation between the neighbouring curves
        lo = max(x for x in hs if x < h)
        hi = min(x for x in hs if x > h)
        elo, ehi = tab.curve(lo, d), tab.curve(hi, d)
        return elo + (ehi - elo) * math.log10(h / lo) / math.log10(hi / lo)
    if 1200 < h <= 3000:
        # eq. (8) used as extrapolation from the 600 m and 1200 m curves
        e6, e12 = tab.curve(600, d), tab.curve(1200, d)
        return e6 + (e12 - e6) * math.log10(h / 600) / math.log10(2)
    if h > 3000:
        # Beyond the Recommendation's heights: free space inside the radio horizon, and beyond it
        # the loss below free space of the 1200 m curve, moved out by the gain in horizon
        # distance (the horizon-distance shift of eq. (9b), used upwards).
        x = d - (horizon(h) - horizon(1200))
        if x <= 0:
            loss = 0.0
        elif x < 1:
            loss = max(0.0, efs(1) - tab.curve(1200, 1)) * x
        else:
            loss = max(0.0, efs(x) - tab.curve(1200, x))
        return efs(d) - loss
    # h < 10: eqs. (9a) and (9b), the 10 m curve with the horizon distances
    dh10, dhh = horizon(10), horizon(h)
    if d < dhh:
        return tab.curve(10, dh10) + tab.curve(10, d) - tab.curve(10, dhh)
    return tab.curve(10, dh10 + d - dhh)


def smooth_earth_diffraction(d, h1, h2=10.0, f=600.0, ae=8500.0):
    """ITU-R P.526 sec. 3.1.1 (first term, beta = 1): field relative to free space, dB (<= 0).
    Only used to compare with the fixed long-distance row (see README)."""
    x = 2.188 * f ** (1 / 3) * ae ** (-2 / 3) * d
    fx = 11 + 10 * math.log10(x) - 17.6 * x if x >= 1.6 else -20 * math.log10(x) - 5.6488 * x ** 1.425

    def g(h):
        b = 9.575e-3 * f ** (2 / 3) * ae ** (-1 / 3) * h
        if b > 2:
            return 17.6 * math.sqrt(b - 1.1) - 5 * math.log10(b - 1.1) - 8
        return 20 * math.log10(b + 0.1 * b ** 3)

    return min(0.0, fx + g(h1) + g(h2))


# ------------------------------------------------------------------ the fixed entries
def tenths(values):
    return [round_tenth(v) for v in values]


FIX_LAND1_01 = tenths([125.5] + [127] * 17)
FIX_LAND1_1 = tenths([82, 88, 92, 98, 104] + [107] * 13)
FIX_LAND1_100 = tenths([20, 20, 20, 20, 21, 22.5, 25.5, 30, 34.5, 41.5, 50, 57, 67, 78, 67, 67, 67, 67])
FIX_LAND50_1000 = tenths([-81.5, -81.3, -81.1, -80.8, -80.3, -79.6, -78.6, -77.2, -75.3, -72.5, -68.6,
                          -63.9, -57.1, -47.7, -33.3, -10.9, 16.1, 37.1])
FIX_SEE1_300 = tenths([40, 42.5, 43.5] + [44] * 11 + [57.5] * 4)
FIX_STADT_01 = tenths([104.4, 108.3, 110.6, 114.6, 118.6, 122.9, 126.9] + [127] * 11)
FIX_STADT_1 = tenths([67, 72.1, 75, 80, 85.1, 90.4, 95.5, 100.5] + [107] * 10)

SLOPE_COLS = range(0, col(1200) + 1)


# ------------------------------------------------------------------ step 3: blending
def lgd(i):
    return math.log10(D[i])


def blend(seedgrid, anchors):
    """Seed plus the anchors' residual (anchor - seed), interpolated along each column in log
    distance between anchors and fading to 0 over one decade beyond the outermost ones."""
    v = [[seedgrid[i][j] for j in range(NJ)] for i in range(NI)]
    for j in range(NJ):
        rows = sorted(i for (i, jj) in anchors if jj == j)
        if not rows:
            continue
        res = {i: anchors[(i, j)] / 10.0 - seedgrid[i][j] for i in rows}
        for i in range(NI):
            if i in res:
                v[i][j] = anchors[(i, j)] / 10.0
                continue
            lower = [r for r in rows if r < i]
            upper = [r for r in rows if r > i]
            if lower and upper:
                a, b = lower[-1], upper[0]
                w = (lgd(i) - lgd(a)) / (lgd(b) - lgd(a))
                r = res[a] + (res[b] - res[a]) * w
            elif lower:
                a = lower[-1]
                r = res[a] * max(0.0, 1.0 - (lgd(i) - lgd(a)))
            else:
                b = upper[0]
                r = res[b] * max(0.0, 1.0 - (lgd(b) - lgd(i)))
            v[i][j] += r
    return v


def excess_allowance(anchors):
    """Entries may lie above free space only between two neighbouring anchors of one column that
    both do (the raised fixed entries); elsewhere a curve stops at the free-space value."""
    allow = [[0.0] * NJ for _ in range(NI)]
    for j in range(NJ):
        rows = sorted(i for (i, jj) in anchors if jj == j)
        for a, b in zip(rows, rows[1:]):
            ea = anchors[(a, j)] / 10.0 - efs(D[a])
            eb = anchors[(b, j)] / 10.0 - efs(D[b])
            if ea > 0.05 and eb > 0.05:
                for i in range(a + 1, b):
                    w = (lgd(i) - lgd(a)) / (lgd(b) - lgd(a))
                    allow[i][j] = ea + (eb - ea) * w
        for i in rows:
            allow[i][j] = max(allow[i][j], anchors[(i, j)] / 10.0 - efs(D[i]))
    return allow


def constrain(v, anchors, upper=None, lower=None, knots=None):
    """Step 4: free-space cap, order of the time percentages, monotonic in distance and height.
    Anchors are never moved; the passes repeat until nothing changes. knots (anchors and borrowed
    values) decide where an entry may lie above free space."""
    allow = excess_allowance(knots if knots is not None else anchors)
    free = lambda i, j: (i, j) not in anchors
    def setv(i, j, x):
        v[i][j] = x

    for _ in range(5000):
        old = [r[:] for r in v]

        for i in range(NI):
            for j in range(NJ):
                if not free(i, j):
                    continue
                x = min(v[i][j], efs(D[i]) + allow[i][j], HIGH)
                if upper is not None:
                    x = min(x, upper[i][j] / 10.0)
                if lower is not None:
                    x = max(x, lower[i][j] / 10.0)
                x = max(x, LOW)
                setv(i, j, x)
        # the field does not rise with distance
        for j in range(NJ):
            for i in range(1, NI):
                if free(i, j) and v[i][j] > v[i - 1][j]:
                    setv(i, j, v[i - 1][j])
            for i in range(NI - 2, -1, -1):
                if free(i, j) and v[i][j] < v[i + 1][j]:
                    setv(i, j, v[i + 1][j])
        # nor falls with height, unless the higher curve is at free space
        for i in range(NI):
            e0 = efs(D[i])
            for j in range(1, NJ):
                floor = min(v[i][j - 1], e0)
                if free(i, j) and v[i][j] < floor - 1e-12:
                    setv(i, j, floor)
            for j in range(NJ - 1, 0, -1):
                if free(i, j - 1) and v[i][j] < min(v[i][j - 1], e0) - 1e-12:
                    setv(i, j - 1, max(v[i][j], min(v[i][j - 1], v[i][j])))
        # The cap comes first in each round, so that where it and the order of the rows disagree
        # (a raised entry after a free-space one) the order wins.
        if max(abs(v[i][j] - old[i][j]) for i in range(NI) for j in range(NJ)) < 1e-9:
            return v
    raise RuntimeError("constraints do not settle")


def to_tenths(v):
    return [[round_tenth(v[i][j]) for j in range(NJ)] for i in range(NI)]


def seed_grid(tab):
    return [[seed(tab, D[i], H[j]) for j in range(NJ)] for i in range(NI)]


def make_table(tab, anchors, upper=None, lower=None, slope_from=None, borrowed=None):
    """Blend, constrain and round one table; with slope_from, the rows beyond that distance are
    set to fall 8.4 dB per 100 km in the columns 1.5 .. 1200 m from the rounded start row, and the
    table is made again with them as anchors. Borrowed values steer the blend like anchors but
    give way to the constraints."""
    sg = seed_grid(tab)
    borrowed = borrowed or {}

    def build(anchors):
        knots = dict(borrowed)
        knots.update(anchors)
        return to_tenths(constrain(blend(sg, knots), anchors, upper, lower, knots))

    t = build(anchors)
    if slope_from is not None:
        s = row(slope_from)
        anchors = dict(anchors)
        for j in SLOPE_COLS:
            anchors[(s, j)] = t[s][j]
            for i in range(s + 1, NI):
                anchors[(i, j)] = t[s][j] - 84 * (i - s)
        t = build(anchors)
    return t, sg


def residual_anchors(source_table, source_seed, own_seed, cells):
    """Anchors borrowed from a sibling table: the same offset from the Recommendation's value."""
    out = {}
    for (i, j) in cells:
        r = source_table[i][j] / 10.0 - source_seed[i][j]
        out[(i, j)] = round_tenth(own_seed[i][j] + r)
    return out


def row_anchors(i, values, cols=range(NJ)):
    return {(i, j): values[j] for j in cols}


# ------------------------------------------------------------------ the urban clutter correction
def clutter(params, h):
    cmax, hk, p = params
    return cmax / (1.0 + (h / hk) ** p)


def fit_clutter(points):
    """Least-squares fit of C(h) = Cmax / (1 + (h / hk)^p) by a coarse-to-fine grid search."""
    best = None
    cm_range = [x * 0.5 for x in range(2, 80)]
    hk_range = [10 ** (x / 20.0) for x in range(0, 61)]
    p_range = [x * 0.1 for x in range(5, 60)]
    for cm in cm_range:
        for hk in hk_range:
            for p in p_range:
                s = sum((clutter((cm, hk, p), h) - c) ** 2 for h, c in points)
                if best is None or s < best[0]:
                    best = (s, (cm, hk, p))
    s, (cm, hk, p) = best
    for _ in range(3):  # refine around the best point
        cand = [(cm + a * 0.05, hk * 10 ** (b / 200.0), p + c * 0.01)
                for a in range(-5, 6) for b in range(-5, 6) for c in range(-5, 6)]
        for par in cand:
            s2 = sum((clutter(par, h) - c) ** 2 for h, c in points)
            if s2 < s:
                s, (cm, hk, p) = s2, par
    return (cm, hk, p), math.sqrt(s / len(points))


def clutter_at(d, p01, p1, h):
    """Clutter loss at distance d: the 0.1 km and 1 km fits, log-distance interpolation of their
    parameters between them, the 1 km fit beyond (the loss is local to the urban end)."""
    if d >= 1:
        return clutter(p1, h)
    w = (math.log10(d) - math.log10(0.1)) / (math.log10(1) - math.log10(0.1))
    par = tuple(a + (b - a) * w for a, b in zip(p01, p1))
    return clutter(par, h)


# ------------------------------------------------------------------ step 5: checks
def check(tables, log):
    L1, L10, L50, S1, S10, S50, U = (tables[k] for k in
                                     ("Land_1", "Land_10", "Land_50", "See_1", "See_10", "See_50", "Stadt"))
    for name, t in tables.items():
        for i in range(NI):
            for j in range(NJ):
                assert -1655 <= t[i][j] <= 1270, (name, i, j)
        for j in range(NJ):
            for i in range(1, NI):
                assert t[i][j] <= t[i - 1][j], ("distance", name, i, j)
        for i in range(NI):
            e0 = efs_rounded(D[i])
            for j in range(1, NJ):
                assert t[i][j] >= min(t[i][j - 1], e0), ("height", name, i, j)
    lo = min(min(min(r) for r in t) for t in tables.values())
    hi = max(max(max(r) for r in t) for t in tables.values())
    assert lo == -1655 and hi == 1270, (lo, hi)
    for k, (a, b) in enumerate(((L1, L10), (L10, L50), (S1, S10), (S10, S50), (L50, U))):
        for i in range(NI):
            for j in range(NJ):
                assert a[i][j] >= b[i][j], ("time order", k, i, j, a[i][j], b[i][j])
    for t in (L1, L10, L50, S1, S10, S50):
        assert all(x == 1270 for x in t[0][1:])
        assert all(x == 1070 for x in t[row(1)][col(37.5):])
    assert all(x == 1070 for x in U[row(1)][col(300):])
    for i in range(row(3) + 1):
        assert S1[i] == L1[i] and S10[i] == L10[i] and S50[i] == L50[i]
    assert S1[row(5)] == L1[row(5)] and S10[row(5)] == L10[row(5)]
    for i in range(row(700), NI):
        assert S50[i] == L50[i]
    for t, start in ((L1, 400), (L10, 700), (L50, 700), (S50, 700)):
        for i in range(row(start) + 1, NI):
            for j in SLOPE_COLS:
                assert t[i - 1][j] - t[i][j] == 84, (start, i, j)
    for name, t in tables.items():
        if name == "Stadt":
            continue
        for i in range(NI):
            for k in range(NI):
                assert U[i] != t[k], ("urban row equals", name, i, k)
    assert L1[row(100)][col(9600)] == 780 and L1[row(300)][col(37.5)] == 0
    for t in (L1, L10, L50):
        for j in range(col(1200), col(9600) + 1):
            assert t[row(15)][j] == 895
    assert L1[0] == FIX_LAND1_01 and L1[row(1)] == FIX_LAND1_1 and L1[row(100)] == FIX_LAND1_100
    assert L50[row(1000)] == FIX_LAND50_1000 and S1[row(300)] == FIX_SEE1_300
    assert U[0] == FIX_STADT_01 and U[row(1)] == FIX_STADT_1
    log("all checks passed")


# ------------------------------------------------------------------ output
def fmt(x):
    s = "%d.%d" % (abs(x) // 10, abs(x) % 10)
    return ("-" if x < 0 else "") + s + "f"


def emit(path, tables, source_note):
    out = []
    out.append("// Generated by tools/curves/make_curves.py from %s. Do not edit by hand;" % source_note)
    out.append("// run the tool again (see tools/curves/README.md).")
    out.append("// Field strength in dB(uV/m) for 1 kW ERP; entry 18 * i + j for distance i and curve height j.")
    out.append('#include "engine/Ausbreitungskurven_Werte.h"')
    out.append("")
    out.append("const float Kurven_Entfernungen_Werte[39] = {")
    out.append("    " + ", ".join(repr(float(x)) + "f" for x in D) + "};")
    out.append("const float Kurven_Höhen_Werte[18] = {")
    out.append("    " + ", ".join(repr(float(x)) + "f" for x in H) + "};")
    count = 39 + 18
    for name in ("Land_1", "Land_10", "Land_50", "See_1", "See_10", "See_50", "Stadt"):
        t = tables[name]
        out.append("")
        out.append("const float Kurve_%s_Werte[702] = {" % name)
        for i in range(NI):
            out.append("    " + ", ".join(fmt(x) for x in t[i]) + ",  // %g km" % D[i])
            count += NJ
        out.append("};")
    assert count == 4971
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(out) + "\n")


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    src, dst = sys.argv[1], sys.argv[2]
    log = print

    # Step 1: the 600 MHz figures; cold sea for 1 % and 10 % (closer to the fixed 300 km sea row)
    fig = lambda n, name: Tabulation(os.path.join(src, "fig%02d_600MHz_%s.csv" % (n, name)))
    land = {1: fig(11, "land_1pct"), 10: fig(10, "land_10pct"), 50: fig(9, "land_50pct")}
    sea = {1: fig(14, "coldsea_1pct"), 10: fig(13, "coldsea_10pct"), 50: fig(12, "sea_50pct")}
    warm1 = fig(16, "warmsea_1pct")
    r300 = row(300)
    dev = lambda tab: max(abs(seed(tab, 300, H[j]) - FIX_SEE1_300[j] / 10) for j in range(3, 11))
    log("sea 1 %% at 300 km, 9..1200 m: largest deviation from the fixed row: cold %.1f dB, warm %.1f dB"
        % (dev(sea[1]), dev(warm1)))

    # Comparison for the heights above 3000 m at 1000 km (README, step 2)
    log("Land 50 % at 1000 km: fixed / horizon shift / free space + smooth-earth diffraction")
    for j in range(col(4800), NJ):
        shift = seed(land[50], 1000, H[j])
        diff = efs(1000) + smooth_earth_diffraction(1000, H[j])
        log("  %6g m: %6.1f / %6.1f / %7.1f" % (H[j], FIX_LAND50_1000[j] / 10, shift, diff))

    all_cols = range(NJ)
    i01, i1, i15, i100, i1000 = row(0.1), row(1), row(15), row(100), row(1000)
    raised = range(col(1200), col(9600) + 1)
    # entries that every land table shares
    common = {}
    common.update(row_anchors(i01, FIX_LAND1_01, range(1, NJ)))
    common.update(row_anchors(i1, FIX_LAND1_1, range(col(37.5), NJ)))
    common.update({(i15, j): 895 for j in raised})

    # Land 1 %
    a1 = dict(common)
    a1.update(row_anchors(i01, FIX_LAND1_01))
    a1.update(row_anchors(i1, FIX_LAND1_1))
    a1.update(row_anchors(i100, FIX_LAND1_100))
    a1[(r300, col(37.5))] = 0
    L1, sg1 = make_table(land[1], a1, slope_from=400)
    borrowed_cells = [(i01, 0)] + [(i1, j) for j in range(col(37.5))] + \
                     [(i100, j) for j in all_cols] + [(r300, col(37.5))]

    # Land 50 %: the 1000 km row and the rows from 700 km that fall 8.4 dB per 100 km from it
    sg50 = seed_grid(land[50])
    a50 = dict(common)
    b50 = residual_anchors(L1, sg1, sg50, borrowed_cells)
    a50.update(row_anchors(i1000, FIX_LAND50_1000))
    for j in SLOPE_COLS:
        for i in range(row(700), NI):
            a50[(i, j)] = FIX_LAND50_1000[j] - 84 * (i - i1000)
    L50, _ = make_table(land[50], a50, upper=L1, borrowed=b50)

    # Land 10 %, between the two
    sg10 = seed_grid(land[10])
    a10 = dict(common)
    b10 = residual_anchors(L1, sg1, sg10, borrowed_cells)
    L10, _ = make_table(land[10], a10, upper=L1, lower=L50, slope_from=700, borrowed=b10)

    # Sea: the land rows up to 3 km (5 km for 1 % and 10 %), the fixed 300 km row of 1 %
    aS1 = {}
    for i in range(row(5) + 1):
        aS1.update(row_anchors(i, L1[i]))
    aS1.update(row_anchors(r300, FIX_SEE1_300))
    S1, sgS1 = make_table(sea[1], aS1)

    sgS10 = seed_grid(sea[10])
    aS10 = {}
    for i in range(row(5) + 1):
        aS10.update(row_anchors(i, L10[i]))
    bS10 = residual_anchors(S1, sgS1, sgS10, [(r300, j) for j in all_cols])
    S10, _ = make_table(sea[10], aS10, upper=S1, borrowed=bS10)

    sgS50 = seed_grid(sea[50])
    aS50 = {}
    for i in range(row(3) + 1):
        aS50.update(row_anchors(i, L50[i]))
    for i in range(row(700), NI):
        aS50.update(row_anchors(i, L50[i]))
    bS50 = residual_anchors(S1, sgS1, sgS50, [(r300, j) for j in all_cols])
    S50, _ = make_table(sea[50], aS50, upper=S10, borrowed=bS50)

    # Urban: land 50 % less a clutter loss fitted through the two fixed urban rows
    def points(i, fixed):
        e0 = efs_rounded(D[i])
        return [(H[j], (L50[i][j] - fixed[j]) / 10.0) for j in range(NJ) if fixed[j] < e0]
    p01, rms01 = fit_clutter(points(i01, FIX_STADT_01))
    p1, rms1 = fit_clutter(points(i1, FIX_STADT_1))
    log("urban clutter fit 0.1 km: Cmax %.2f dB, hk %.1f m, p %.2f (rms %.2f dB)" % (p01 + (rms01,)))
    log("urban clutter fit 1 km:   Cmax %.2f dB, hk %.1f m, p %.2f (rms %.2f dB)" % (p1 + (rms1,)))
    usg = [[L50[i][j] / 10.0 - clutter_at(D[i], p01, p1, H[j]) for j in range(NJ)] for i in range(NI)]
    aU = {}
    aU.update(row_anchors(i01, FIX_STADT_01))
    aU.update(row_anchors(i1, FIX_STADT_1))
    U = to_tenths(constrain(blend(usg, aU), aU, upper=L50))

    tables = {"Land_1": L1, "Land_10": L10, "Land_50": L50, "See_1": S1, "See_10": S10,
              "See_50": S50, "Stadt": U}
    check(tables, log)
    emit(dst, tables, "the ITU-R P.1546-6 tabulations at 600 MHz")
    log("written %s" % dst)


if __name__ == "__main__":
    main()
