#!/usr/bin/env python3
"""Expected values of the UTM zone 32 series in ShapeausgabeTest.cpp (FernVomMittelmeridianWieDieReihe).

The program's series of the transverse Mercator (central meridian 9 degrees east, WGS84, k0 0.9996,
meridian arc to the eighth power of e'), evaluated in double precision apart from the C++ code.
The series drops the higher-order terms, so far from 9 degrees east it drifts from a full transverse
Mercator (the PROJ values in the test). Run from anywhere:
    python3 tests/run/erwartung_utm32.py
"""
import math

a, b = 6378137.0, 6356752.314
pi = 3.14159265358979
rho = pi / 180
k0 = 0.9996
c = a * a / b
e2 = (a * a - b * b) / (b * b)

E0 = c * (1 - 3 / 4 * e2 + 45 / 64 * e2**2 - 175 / 256 * e2**3 + 11025 / 16384 * e2**4)
E2 = c * (-3 / 8 * e2 + 15 / 32 * e2**2 - 525 / 1024 * e2**3 + 2205 / 4096 * e2**4)
E4 = c * (15 / 256 * e2**2 - 105 / 1024 * e2**3 + 2205 / 16384 * e2**4)
E6 = c * (-35 / 3072 * e2**3 + 315 / 12288 * e2**4)


def utm32(lat, lon):
    phi = lat * rho
    G = E0 * phi + E2 * math.sin(2 * phi) + E4 * math.sin(4 * phi) + E6 * math.sin(6 * phi)
    t = math.tan(phi)
    cf = math.cos(phi)
    eta2 = e2 * cf * cf
    Nr = c / math.sqrt(1 + eta2)
    l = (lon - 9) * rho
    north = (k0 * G + k0 * Nr * t * cf**2 / 2 * l**2
             + k0 * Nr * t * cf**4 / 24 * (5 - t * t + 9 * eta2) * l**4
             + k0 * Nr * t * cf**6 / 720 * (61 - 58 * t * t + t**4) * l**6)
    east = (500000 + k0 * Nr * cf * l
            + k0 * Nr * cf**3 / 6 * (1 - t * t + eta2) * l**3
            + k0 * Nr * cf**5 / 120 * (5 - 18 * t * t + t**4 + 14 * eta2 - 58 * t * t * eta2) * l**5)
    return east, north


for lat, lon in ((40, -3), (60, -9), (45, 21), (50, 9.5), (48, 8.5)):
    e, n = utm32(lat, lon)
    print("%6g %6g  E %.4f  N %.4f  rounded %d %d" % (lat, lon, e, n, round(e), round(n)))
