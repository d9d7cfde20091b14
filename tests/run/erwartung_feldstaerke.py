#!/usr/bin/env python3
"""Expected site heights and cell values of whole runs on the sample terrain.

Reads the sample tiles in data/sample and data/sample/Taunus itself (TOPO and MORPHO records of 5' blocks), builds the area
grid, the path profiles and the cell positions from their rules, and evaluates the models with the
independent transcriptions beside the engine tests (tests/engine/tervold_reference.py and
tests/engine/erwartung_rifu.py). Nothing here comes from the program. Run from anywhere:
    python3 tests/run/erwartung_feldstaerke.py
and compare with the cells pinned in tests/startup/ArgumentdateiTest.cpp.
"""
import contextlib
import importlib.util
import io
import math
import os
import struct

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DATEN = os.path.join(ROOT, "data", "sample")          # the two US areas
TAUNUS = os.path.join(ROOT, "data", "sample", "Taunus")  # the German area (6" tiles)


def laden(name, pfad):
    """A module of the other reference scripts, without what they print."""
    spec = importlib.util.spec_from_file_location(name, os.path.join(ROOT, pfad))
    m = importlib.util.module_from_spec(spec)
    alt = os.getcwd()
    os.chdir(ROOT)
    try:
        with contextlib.redirect_stdout(io.StringIO()):
            spec.loader.exec_module(m)
    finally:
        os.chdir(alt)
    return m


lauf = laden("erwartung_lauf", "tests/run/erwartung_lauf.py")
tervold = laden("tervold_reference", "tests/engine/tervold_reference.py")
rifu = laden("erwartung_rifu", "tests/engine/erwartung_rifu.py")
PI = lauf.PI


def f32(x):
    return struct.unpack("f", struct.pack("f", x))[0]


# ---------------------------------------------------------------- tiles

def laengenteil(lam):
    return ("W%03d" % -lam) if lam < 0 else ("E%03d" % lam)


def art_der_kachel(phi):
    """3 for the 3" x 3" kind, 6 for the 6" x 3" kind from 50 N on."""
    assert 0 <= phi < 90, "only northern tiles are handled here"
    return 6 if phi >= 50 else 3


def kachelpfad(art, lam, phi):
    l = laengenteil(lam)
    endung = "%d3%s" % (art_der_kachel(phi), {"TOPO": "E", "MORPHO": "M"}[art])
    return os.path.join(DATEN, art, l, "%sN%02d.%s" % (l, phi, endung))


_saetze = {}


def satz(art, lam, phi, nummer):
    """Record 1..144 of a tile: 101 rows of 101 (3") or 51 (6") little-endian 16-bit samples,
    columns fastest."""
    schluessel = (DATEN, art, lam, phi, nummer)
    if schluessel not in _saetze:
        spalten = 300 // art_der_kachel(phi) + 1
        laenge = 2 * spalten * 101
        with open(kachelpfad(art, lam, phi), "rb") as f:
            f.seek((nummer - 1) * laenge)
            _saetze[schluessel] = struct.unpack("<%dh" % (spalten * 101), f.read(laenge))
    return _saetze[schluessel]


def probe(art, lam, phi, zeile, spalte):
    """Sample at row and column of the whole tile (from its south-west corner; columns of the
    tile's own spacing, 0..1199 or 0..599). The tile's east edge is the last block's last column."""
    k = art_der_kachel(phi)
    je_block = 300 // k
    g, v = divmod(zeile, 100)
    h, t = divmod(spalte, je_block)
    if h == 12:
        h, t = 11, je_block
    return satz(art, lam, phi, g * 12 + h + 1)[v * (je_block + 1) + t]


# ---------------------------------------------------------------- single-point height

def gelaendehoehe_punkt(lat, lon):
    lam, phi = math.floor(lon), math.floor(lat)
    k = art_der_kachel(phi)
    d = math.floor((lat - phi) * 3600 + 0.5)
    c = math.floor((lon - lam) * 3600 + 0.5)
    d, c = min(d, 3599), min(c, 3599)
    g, h = d // 300 + 1, c // 300 + 1
    rec = satz("TOPO", lam, phi, (g - 1) * 12 + h)
    t = (c - (h - 1) * 300) // k
    v = (d - (g - 1) * 300) // 3
    z = lambda x, y: rec[y * (300 // k + 1) + x]
    z00, z10, z01, z11 = z(t, v), z(t + 1, v), z(t, v + 1), z(t + 1, v + 1)
    assert -9999 not in (z00, z10, z01, z11)
    fx = ((lon - lam) * 3600 - ((h - 1) * 300 + t * k)) / k
    fy = ((lat - phi) * 3600 - ((g - 1) * 300 + 3 * v)) / 3
    sued = f32(z00 + (z10 - z00) * fx)
    nord = f32(z01 + (z11 - z01) * fx)
    return math.floor(sued + (nord - sued) * fy + 0.5)


# ---------------------------------------------------------------- area grid and lookup

class Raster:
    def __init__(self, r):
        ecken = r["ecken"]  # NW, NE, SW, SE as (lat, lon)
        west = min(ecken[0][1], ecken[2][1])
        ost = max(ecken[1][1], ecken[3][1])
        sued = min(r["sued"], ecken[2][0])
        nord = max(r["nord"], ecken[0][0])
        n_lon = math.floor((ost - west) * 3600) + 1
        n_lat = math.floor((nord - sued) * 3600) + 1
        self.s_lon = next(s for s in (3, 6, 12, 30, 60) if n_lon / s <= 4500)
        self.s_lat = next((s for s in (3, 6, 12) if n_lat / s <= 2250), 30)
        phi0 = math.floor(sued)
        r0 = math.floor((sued - phi0) * 12) + 1
        w = west + 360 if west < 0 else west
        lam0 = math.floor(w)
        c0 = math.floor((w - lam0) * 12) + 1
        self.phi0, self.lam0 = phi0, lam0
        self.art = art_der_kachel(phi0)
        self.zeile0, self.spalte0 = (r0 - 1) * 100, (c0 - 1) * 100
        self.ursprung_breite = phi0 + (r0 - 1) * 5 / 60
        self.ursprung_laenge = lam0 + (c0 - 1) * 5 / 60
        # a grid step of k seconds takes every (k / 3)-th row and every (k / spacing)-th column; a
        # 6" tile at a 3" step gets a column between each two, the mean of its neighbours rounded down
        self.fr, self.fc = self.s_lat // 3, max(self.s_lon // self.art, 1)

    def wert(self, art, r, c):
        zeile = self.zeile0 + r * self.fr
        lam = self.lam0 - 360 if self.lam0 > 180 else self.lam0
        if self.art == 3:
            spalte = self.spalte0 + c * self.fc
            assert zeile < 1200 and spalte < 1200, "the area must lie in one tile"
            return probe(art, lam, self.phi0, zeile, spalte)
        erste = self.spalte0 // 2  # the first block's first column, 6" spacing
        if self.s_lon != 3:
            spalte = erste + c * self.fc
            assert zeile < 1200 and spalte < 600, "the area must lie in one tile"
            return probe(art, lam, self.phi0, zeile, spalte)
        m, zwischen = divmod(c, 2)
        assert zeile < 1200 and erste + m < 600, "the area must lie in one tile"
        links = probe(art, lam, self.phi0, zeile, erste + m)
        if not zwischen or art == "MORPHO":
            return links
        # the record's own next column: the block's last one repeats the next block's first
        g, v = divmod(zeile, 100)
        h, t = divmod(erste + m, 50)
        rechts = satz(art, lam, self.phi0, g * 12 + h + 1)[v * 51 + t + 1]
        return (rechts + links) // 2

    def hoehe_morpho(self, lat, lon):
        L = lon
        while L > 360: L -= 360
        while L < 0: L += 360
        lg = self.ursprung_laenge
        cs = (L - lg) * 3600 if (L > 180) == (lg > 180) else (L - (lg - 360)) * 3600
        rs = (lat - self.ursprung_breite) * 3600
        c = max(math.floor(cs / self.s_lon), 0)
        r = max(math.floor(rs / self.s_lat), 0)
        H = lambda rr, cc: self.wert("TOPO", rr, cc)
        M = lambda rr, cc: self.wert("MORPHO", rr, cc)
        fx = (cs - c * self.s_lon) / self.s_lon
        fy = (rs - r * self.s_lat) / self.s_lat
        sued = f32(H(r, c) + (H(r, c + 1) - H(r, c)) * fx)
        nord = f32(H(r + 1, c) + (H(r + 1, c + 1) - H(r + 1, c)) * fx)
        hoehe = math.floor(sued + (nord - sued) * fy + 0.5)
        klasse = M(r + (fy >= 0.5), c + (fx >= 0.5))
        return hoehe, klasse


# ---------------------------------------------------------------- profile

def sin_g(w): return math.sin(w * PI / 180)
def cos_g(w): return math.cos(w * PI / 180)
def arccos_g(x): return lauf.acos(x) * 180 / PI


def profil(raster, b1, l1, b2, l2, schritt):
    if b1 == b2 and l1 == l2:
        return 0.0, None, None
    x = max(-1.0, min(1.0, sin_g(b1) * sin_g(b2) + cos_g(b1) * cos_g(b2) * cos_g(l2 - l1)))
    delta = arccos_g(x)
    d = 111.2 * delta
    if l1 == l2:
        az = 0.0 if b1 < b2 else 180.0
    else:
        t = cos_g(b1) * sin_g(delta)
        if t == 0:
            az = 0.0
        else:
            y = max(-1.0, min(1.0, (sin_g(b2) - cos_g(delta) * sin_g(b1)) / t))
            az = arccos_g(y)
        if l2 < l1:
            az = 360 - az
    hoehen, klassen = [], []
    for (h, k) in [raster.hoehe_morpho(b1, l1)]:
        hoehen.append(h); klassen.append(k)
    i = 1
    while d - i * schritt > 0.0001:
        pb, pl = lauf.ziel(b1, l1, az, i * schritt)
        h, k = raster.hoehe_morpho(pb, pl)
        hoehen.append(h); klassen.append(k)
        i += 1
    h, k = raster.hoehe_morpho(b2, l2)
    hoehen.append(h); klassen.append(k)
    return d, hoehen, klassen


# ---------------------------------------------------------------- one-station runs

W, H = 656, 589       # the map of the 1024 x 768 screen
X, Y = 328, 294       # the station placed by the centre button


class Lauf:
    def __init__(self, breite, laenge, seite):
        self.breite, self.laenge, self.seite = breite, laenge, seite
        self.rahmen = lauf.rahmen(W, H, X, Y, breite, laenge, seite)
        self.raster = Raster(self.rahmen)
        self.schritt = max(seite / W, 0.1)
        self.standort = gelaendehoehe_punkt(breite, laenge)

    def zelle(self, x, y):
        return lauf.zelle(self.rahmen, W, x, y)

    def pfad(self, x, y):
        b, l = self.zelle(x, y)
        d, h, k = profil(self.raster, self.breite, self.laenge, b, l, self.schritt)
        if h is not None:
            h[0] = self.standort
        return b, l, d, h, k

    def tervold(self, x, y, erp, hT, hR, f, Z):
        b, l, d, h, k = self.pfad(x, y)
        return b, l, tervold.model(d, self.schritt, h, k, P=erp, hT=hT, hR=hR, f=f, Z=Z), d

    def rifu(self, x, y, erp, hT, hR, f):
        b, l, d, h, k = self.pfad(x, y)
        eirp = erp + 2.15  # referred to the isotropic antenna
        if d <= 0.001:
            return b, l, 999.9, d, "station"
        if d < self.schritt or len(h) - 1 <= 2:
            return b, l, eirp - 20 * math.log10(d) - 68.8, d, "near range"
        p = rifu.Path(h, k, self.schritt, d, f, hT, hR, self.breite)
        typ = rifu.analyse(p)["typ"]
        with contextlib.redirect_stdout(io.StringIO()):
            lb = rifu.Lb(p, b)
        return b, l, eirp - lb + 20 * math.log10(f) - 38.6, d, typ


ZELLEN = [(328, 295), (340, 301), (1, 1), (655, 589), (202, 100), (499, 460), (70, 520)]  # cells of the step-3 walk

def taunus():
    """The demo's station: Grosser Feldberg, 50 13' 54" N 8 27' 27" E, 50 m mast, 100 MHz, 10 kW
    ERP (40 dBW), receiving antenna 10 m, 50 %, side 50 km."""
    global DATEN
    alt, DATEN = DATEN, TAUNUS
    try:
        fb = Lauf(50 + 13 / 60 + 54 / 3600, 8 + 27 / 60 + 27 / 3600, 50.0)
        print("Grosser Feldberg: site height", fb.standort, "grid steps", fb.raster.s_lat, fb.raster.s_lon,
              "profile step", fb.schritt)
        print("Tervold Modell, 100 MHz, 40 dBW, 50 m / 10 m, 50 %:")
        for x, y in ZELLEN:
            b, l, e, d = fb.tervold(x, y, 40.0, 50.0, 10.0, 100, 50)
            print("  cell %3d %3d  %.15g %.15g  d %8.4f km  E %.4f" % (x, y, b, l, d, e))
    finally:
        DATEN = alt


if __name__ == "__main__":
    # the run file of the start-up tests: Cleveland Parma, 41 23' N, 81 41' W
    cle = Lauf(41 + 23 / 60, -(81 + 41 / 60), 50.0)
    print("site height", cle.standort, "grid steps", cle.raster.s_lat, cle.raster.s_lon, "profile step", cle.schritt)
    print("Tervold Modell, 150 MHz, 20 dBW, 30 m / 2 m, 50 %:")
    for x, y in ZELLEN:
        b, l, e, d = cle.tervold(x, y, 20.0, 30.0, 2.0, 150, 50)
        print("  cell %3d %3d  %.15g %.15g  d %8.4f km  E %.4f" % (x, y, b, l, d, e))
    print("RiFu Modell, 2000 MHz, 20 dBW, 30 m / 2 m:")
    for x, y in ZELLEN:
        b, l, e, d, typ = cle.rifu(x, y, 20.0, 30.0, 2.0, 2000)
        print("  cell %3d %3d  %.15g %.15g  d %8.4f km  pfd %.4f  %s" % (x, y, b, l, d, e, typ))
    taunus()
