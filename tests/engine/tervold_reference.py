#!/usr/bin/env python3
"""Independent reference for the expected values in TervoldTest.cpp.

A plain double-precision transcription of the model's formulas (written apart from the C++ code);
table entries are read from the generated constants. Run from the repository root:
    python3 tests/engine/tervold_reference.py
and paste the printed numbers into the test table.
"""
import math
import re

src = open("src/engine/Ausbreitungskurven_Werte.cpp", encoding="utf-8").read()
T = {}
for m in re.finditer(r"Kurve_(\w+)_Werte\[702\] = \{(.*?)\};", src, re.S):
    body = re.sub(r"//.*", "", m.group(2))
    T[m.group(1)] = [float(x[:-1]) for x in re.findall(r"-?\d+\.\d+f", body)]
D = [0.1, 0.15, 0.2, 0.3, 0.5, 0.7, 1, 1.5, 2, 3, 5, 7, 10, 15, 20, 30, 50, 70, 100, 150, 200,
     300, 400, 500, 600, 700, 800, 900, 1000] + [1000 + 100 * k for k in range(1, 11)]
H = [1.5, 3, 4.5, 9, 18, 37.5, 75, 150, 300, 600, 1200, 2400, 4800, 9600, 20000, 40000, 60000, 80000]
lg = math.log10


def J(v):
    return v + math.sqrt(v * v + 1)


def model(d, s, hts, cls, P=30.0, hT=150.0, hR=10.0, f=600, Z=1):
    n = len(hts) - 1
    if d <= 0.001:
        return 999.9
    Efs = P + 77 - 20 * lg(d)
    if d < s:
        return Efs
    if n > 1:
        if d >= 30:
            b, a = math.floor(3 / s + .5), math.floor(15 / s + .5)
        else:
            b, a = math.floor(.1 * d / s + .5), math.floor(.5 * d / s + .5)
            if a == n - 1:
                a = n - 2
            if (a + b) * s == d:
                b -= 1
            b = max(b, 0)
        N = max(a - b + 1, 1)
        M1 = sum(hts[b:a + 1]) / N
        M2 = sum(hts[n - a:n - b + 1]) / N
        dl = (M1 - M2) * (a + b) / (2 * (d / s - (a + b)))
    else:
        M1, M2, a, b, dl = hts[0], hts[n], 0, 0, 0
    hA, hB = M1 + dl, M2 - dl
    L = lambda x: hA - x / d * (hA - hB)
    he1, he2 = hts[0] + hT - hA, hts[n] + hR - hB
    h1, h2 = max(he1, 1.5), max(he2, 1.5)
    hc = h1 * h2 / 10
    if d > 15:
        la = lg(hc)
        d1 = 10 ** (-0.01653 * la * la + 0.3189 * la + 1.175)
        sg = math.sqrt(h2) + math.sqrt(h1) - 3.1622777
        d2 = 3.869 * sg + 88.93
        if d > d1:
            if d2 == d1:
                d1 = d - 0.1
            hc = sg * sg if d >= d2 else ((d - d1) * sg * sg + (d2 - d) * hc) / (d2 - d1)
    else:
        d1 = d2 = 0
    def is_water(c):
        r = c - 8 if c >= 8 else c
        r = r - 4 if r >= 4 else r
        return r >= 1
    water = sum(1 for c in cls if is_water(c))
    urban = sum(1 for c in cls if c >= 8)
    fS, fU = water / (n + 1), urban / (n + 1)
    fL = max(0.0, 1 - fU - fS)
    KD = 0.0
    if fL > 0 and hc < 9600 and 10 <= d <= 400:
        i1 = math.floor(.2 * d / s + .5)
        i2 = min(math.floor(.8 * d / s + .5), n - 1)
        if i1 == i2:
            dh = 10
        else:
            Q = sum((hts[k] - L(k * s)) ** 2 for k in range(i1, i2 + 1) if hts[k] > L(k * s))
            dh = 2.564 * math.sqrt(Q / (i2 - i1 + 1)) + 10
        KD = (dh / 390 + 1) * 14.5 * lg(dh / 50)
        if d <= 50:
            KD *= (d - 10) / 40
        elif d <= 100:
            pass
        elif d <= 200:
            KD *= (300 - d) / 200
        elif d <= 300:
            KD /= 2
        else:
            KD *= (400 - d) / 200
    CT = 21.3 - 20 * lg(J(6.579 - .552 * he1)) if he1 < 1.5 else 0
    CR = 21.3 - 20 * lg(J(6.679 - .552 * he2)) if he2 < 1.5 else 0
    KT = KR = 0.0
    if n > 1:
        th, hx = -999.9, max(he1, 30)
        for l in range(1, b + 1):
            x = l * s
            e = (x - 1.614) * (30 - hx) / 1.614 if x > 1.614 else 0
            th = max(th, (hts[l] - L(x) - he1 + e) / (1000 * x))
        KT = min(0.0, -20 * lg(J(93.1 * th - .1) / J(93.1 * (30 - he1) / 1614 - .1)))
        th, hx = -999.9, max(he2, 30)
        for k in range(n - b, n):
            x = d - k * s
            e = (x - 1.614) * (30 - hx) / 1.614 if x > 1.614 else 0
            if x > 0:
                th = max(th, (hts[k] - L(k * s) - he2 + e) / (1000 * x))
        KR = min(0.0, -20 * lg(J(93.1 * th - .1) / J(93.1 * (30 - he2) / 1614 - .1)))
    iLo = next(i - 1 for i in range(39) if d < D[i]) if d < 2000 else 38
    iHi = iLo + 1 if d < 2000 else 38
    jLo = jHi = 17
    for j in range(18):
        if hc > H[j]:
            continue
        if hc == H[j] or j == 0:
            jLo = jHi = j
        else:
            jLo, jHi = j - 1, j
        break

    def value(tab):
        E = lambda i, j: tab[18 * i + j]
        near = far = 0.0
        if d < d2:
            t = 0 if jLo == jHi else lg(hc / H[jLo]) / lg(H[jHi] / H[jLo])
            A = E(iLo, jLo) + (E(iLo, jHi) - E(iLo, jLo)) * t
            B = E(iHi, jLo) + (E(iHi, jHi) - E(iHi, jLo)) * t
            near = A if iLo == iHi else A + (B - A) * lg(d / D[iLo]) / lg(D[iHi] / D[iLo])
        if d > d1:
            t = 0 if jLo == jHi else (math.sqrt(hc) - math.sqrt(H[jLo])) / (math.sqrt(H[jHi]) - math.sqrt(H[jLo]))
            A = E(iLo, jLo) + (E(iLo, jHi) - E(iLo, jLo)) * t
            B = E(iHi, jLo) + (E(iHi, jHi) - E(iHi, jLo)) * t
            far = A if iLo == iHi else A + (B - A) * (d - D[iLo]) / (D[iHi] - D[iLo])
        if d <= d1:
            return near
        if d >= d2:
            return far
        return ((d2 - d) * near + (d - d1) * far) / (d2 - d1)

    EL = ES = EU = 0.0
    if fL > 0:
        EL = min(value(T["Land_%d" % Z]) - KD, 107 - 20 * lg(d))
    if fS > 0:
        ES = value(T["See_%d" % Z])
    if fU > 0:
        EU = value(T["Stadt"])
    F = 0.0003 * f + 0.814 - 3.3 / (f + 4.05)
    corr = lambda v: Efs - (Efs - (v - 30 + P + CT + CR + KT + KR)) * F
    EL, ES, EU = corr(EL), corr(ES), corr(EU)
    if Z == 1:
        wS = 0.27 * fS ** 4 + 0.05 * fS ** 2 + 0.68 * fS
        wL, wU = (0.0, 0.0) if fS == 1 else ((1 - wS) * fL / (1 - fS), (1 - wS) * fU / (1 - fS))
    else:
        wL, wS, wU = fL, fS, fU
    tot = wL + wS + wU
    if water + urban > n + 1 and tot > 1:
        wL, wS, wU = wL / tot, wS / tot, wU / tot
    return wL * EL + wS * ES + wU * EU


def flat(n, cls=0, h=0):
    return [h] * (n + 1), [cls] * (n + 1)


def hills(n, period=4, peak=120):
    """A saw profile: 0, peak/4, peak/2, 3 peak/4, 0, ... (every point a whole metre)."""
    return [(k % period) * peak // period for k in range(n + 1)], [0] * (n + 1)


cases = []
h, c = flat(100); cases.append(("land worked example", model(100, 1, h, c)))
h, c = flat(300, 1); cases.append(("sea worked example", model(300, 1, h, c)))
h, c = flat(100); cases.append(("f 100 MHz", model(100, 1, h, c, f=100)))
h, c = flat(100); cases.append(("f 1000 MHz", model(100, 1, h, c, f=1000)))
h, c = flat(15); cases.append(("land cap 15 km 1200 m", model(15, 1, h, c, hT=1200)))
h, c = flat(1); cases.append(("n = 1, 0.15 km step 0.1", model(0.15, 0.1, [0, 0], [0, 0], hT=20, hR=2)))
h, c = flat(50, 1); cases.append(("sea 50 km Z 10", model(50, 1, h, c, Z=10)))
h, c = flat(50, 8); cases.append(("urban 50 km Z 10", model(50, 1, h, c, Z=10)))
h, c = flat(50, 0); cases.append(("land 50 km Z 10", model(50, 1, h, c, Z=10)))
h = [0] * 51; c = [0] * 20 + [1] * 20 + [8] * 11
cases.append(("mixed 20 land 20 sea 11 urban Z 10", model(50, 1, h, c, Z=10)))
cases.append(("mixed 20 land 20 sea 11 urban Z 1", model(50, 1, h, c, Z=1)))
for d in (10, 30, 75, 150, 250, 350, 400):
    n = int(d)
    h, c = hills(n)
    cases.append(("hills %g km" % d, model(d, 1, h, c, Z=50, hT=100)))
h, c = flat(40); h[39] = 60
cases.append(("ridge before receiver 40 km", model(40, 1, h, c, Z=50, hT=100, hR=10)))
h, c = flat(40); h[1] = 80
cases.append(("ridge after station 40 km", model(40, 1, h, c, Z=50, hT=20, hR=10)))
# Weights of water and urban points (the weighting test): class 9 is water and urban at once.
for Z in (1, 10, 50):
    h, c = flat(50, 9); cases.append(("all water and urban Z %d" % Z, model(50, 1, h, c, Z=Z)))
    h = [0] * 51; c = [9] * 26 + [8] * 25
    cases.append(("26 water-urban 25 urban Z %d" % Z, model(50, 1, h, c, Z=Z)))
    h = [0] * 51; c = [0] * 20 + [1] * 20 + [8] * 11
    cases.append(("20 land 20 sea 11 urban Z %d" % Z, model(50, 1, h, c, Z=Z)))
for name, v in cases:
    if v is not None:
        print("%-45s %.4f" % (name, v))
print("%-45s %.4f" % ("d 0.1 step 0.1 n 1", model(0.1, 0.1, [0, 0], [0, 0], hT=20, hR=2)))
h, c = flat(100)
print("%-45s %.4f" % ("land 100 km hT 1.5", model(100, 1, h, c, hT=1.5)))
