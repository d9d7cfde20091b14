#!/usr/bin/env python3
"""Writes the small seed corpora under fuzz/corpus/<driver>/ from the sample data and the
file layouts the tests use. Run from anywhere; it rewrites the corpus folders."""
import math
import os
import shutil
import struct

root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
corpus = os.path.join(root, "fuzz", "corpus")
sample = os.path.join(root, "data", "sample")


def put(driver, name, data):
    d = os.path.join(corpus, driver)
    os.makedirs(d, exist_ok=True)
    if isinstance(data, str):
        data = data.encode("cp1252")
    with open(os.path.join(d, name), "wb") as f:
        f.write(data)


def head(path, n):
    with open(path, "rb") as f:
        return f.read(n)


shutil.rmtree(corpus, ignore_errors=True)
crlf = "\r\n"

# Language.dat: the first lines of the program's own file, and one with LF and CR ends
lang = head(os.path.join(root, "data", "Language.dat"), 1500)
put("sprachtexte", "anfang", lang)
put("sprachtexte", "gemischt", "Eins\nZwei\rDrei\r\n\xe4\xf6\xfc\r\n")

# Quor.ini: factory values, and a user's
werks = "0\r\n0\r\n3\r\n1\r\n" + "".join("%d,%d,%d\r\n" % (i * 10, 255 - i, i) for i in range(21))
put("voreinstellungen", "werks", werks)
put("voreinstellungen", "kurz", "1\r\n1\r\n1\r\n2\r\n255,0,0\r\n")

# Quor.pat
put("pfaddatei", "relativ", '"Daten"\r\n"Bilder"\r\n"Ergebnisse"\r\n')
put("pfaddatei", "backslash", '"Daten\\Karte","Bilder\\neu",Ergebnisse\r\n')

# run files: the help's example, one line with commas
beispiel = ["Paris", "48", "N", "50", "3.5", "2", "E", "21", "0", "18", "1.5", "", "156", "8", "W", "0",
            "0", "E", "CAT", "K551623_169MHz_Ver", "000ND00", "123.7", "ND", "", "000ND00", "0.0",
            "Tervold Modell", "10", "10", "20", "30", "70"]
put("argumentdatei", "beispiel", "".join('"%s"\r\n' % i for i in beispiel))
put("argumentdatei", "eine_zeile", '"Paris, Nord", 48 ,s,50,3.5\r\n2,w,21,0,18,1.5,,156,8,W,0,0,E,CAT,'
    'K551623_169MHz_Ver,000ND00,123.7,ND,,000ND00,0.0,Tervold Modell,10,10,20,30,70\r\n')
put("argumentdatei", "rifu", "".join('"%s"\r\n' % i for i in beispiel[:26] + ["RiFu Modell", "", "", "", "", "50"]))
# a site height off the terrain: the last byte answers the question Yes
put("argumentdatei", "hoehe_frage", "".join('"%s"\r\n' % i for i in beispiel[:11] + ["120"] + beispiel[12:]) + "\x01")

# Last_Input.dat: 34 items, then with a pattern
def q(s):
    return '"%s"\r\n' % s
kopf = lambda ah, kh, ch, av, kv, cv: (q("Sender Nord, Kanal 5") + q("48") + q("N") + q("30") + q("15.5") + q("2")
    + q("E") + q("20") + q("0") + q("37") + q("1.5") + q("") + q("98.5") + q("10") + q("kW") + q("1.5") + q("6")
    + q("E") + q(ah) + q(kh) + q(ch) + q("120.5") + q(av) + q(kv) + q(cv) + q("-2") + q("Tervold Modell")
    + q("50") + q("30") + q("48.5") + q("66") + q("100") + "0\r\n0\r\n")
put("letzte_eingabe", "ohne", kopf("ND", "", "000ND00", "ND", "", "000ND00"))
put("letzte_eingabe", "katalog", kopf("CAT", "Yagi_H", "000ND00", "ND", "", "000ND00")
    + "".join("%d.%d\r\n" % (k // 4, k % 4 * 25) for k in range(3600)))

# Stations.dat: whole records of 34 items, and one broken off
def zeile(r, lz=0, md=1):
    items = ['"Station %d"' % r] + ['"%d.%d"' % (r, k) for k in range(2, 33)] + [str(lz), str(md)]
    return ",".join(items) + crlf
put("funkstellenkatalog", "zwei", zeile(1) + zeile(2, 1, 0))
put("funkstellenkatalog", "abgebrochen", zeile(1) + zeile(2)[:60])

# antenna catalogue files: 3600 numbers, one a line
put("katalogdiagramm", "viertel", "".join("%d.%02d\r\n" % (k // 100, k % 100) for k in range(3600)))
put("katalogdiagramm", "komma", "".join("-%d,5\r\n" % (k % 30) for k in range(3600)))

# antenna import files
def ebene(f):
    return "".join("%d %s\r\n" % (g, f(g)) for g in range(360))
imp = ("NAME Yagi 5.\r\nFREQUENCY 450\r\nMAKER irgendwer\r\nGAIN 11.5 dBd\r\nHORIZONTAL 360\r\n"
       + ebene(lambda g: "%.1f" % (min(g, 360 - g) / 6.0)) + "VERTICAL 360\r\n" + ebene(lambda g: "%.2f" % (g % 40 / 4.0)))
put("antennendatei", "yagi", imp)
put("antennendatei", "kurz", "NAME Yagi\r\nFREQUENCY 450\r\nHORIZONTAL 360\r\n0 1\r\n")

# HCM Annex 2A: 219-byte records with the fields at their positions
def satz2a(freq="150.0", name="Sender Nord"):
    s = [" "] * 219
    def setzen(von, breite, t, rechts=False):
        t = t[:breite]
        if rechts:
            t = t.rjust(breite)
        s[von - 1:von - 1 + len(t)] = list(t)
    setzen(1, 11, freq, True); setzen(12, 1, "M"); setzen(29, 20, name)
    setzen(52, 3, "081"); setzen(55, 1, "W"); setzen(56, 2, "41"); setzen(58, 2, "00")
    setzen(60, 2, "41"); setzen(62, 1, "N"); setzen(63, 2, "23"); setzen(65, 2, "00")
    setzen(72, 4, "250", True); setzen(85, 6, "20.0", True)
    return "".join(s)
put("anlage2a", "zwei", satz2a() + satz2a("7250.5", "Richtfunk Ost"))
put("anlage2a", "eins_crlf", satz2a() + crlf)

# HCM Annex 2B: transmitter lines of ';'-separated fields
def zeile2b(punkte="0;0;90;10;180;20"):
    felder = {0: "TX", 1: "7250", 2: "M", 8: "Richtfunk Ost", 10: "081W410041N2300", 11: "250", 31: "12.5",
              33: "45", 34: "-1.5", 37: "2.25", 38: "30", 44: "ABC", 45: "123", 48: "38.4"}
    s = ";".join(felder.get(i, "") for i in range(50))
    n = len(punkte.split(";")) // 2 if punkte else 0
    return s + ";" + str(n) + (";" + punkte if punkte else "")
put("anlage2b", "sender", "KOPF;Zeile\r\n" + zeile2b() + "\r\n" + zeile2b("") + "\r\n")
# a point beyond a Single's range, and a coordinate field with a character outside ASCII
put("anlage2b", "grenzen", "KOPF;Zeile\r\n" + zeile2b("0;0;90;1e39;180;20") + "\r\n"
    + zeile2b().replace("081W410041N2300", "081W41\xe40041N2300") + "\r\n")

# terrain: five bytes of choice and position, then the repeated pattern of samples
put("gelaendehoehe", "flach", bytes([0, 0x80, 0, 0x40, 0]) + struct.pack("<4h", 100, 120, 90, 110))
put("gelaendehoehe", "fehlwert", bytes([1, 0x10, 0x20, 0x30, 0x40]) + struct.pack("<2h", -9999, 300))
put("gelaendehoehe", "roh", bytes([2, 0, 0, 0, 0]) + b"\x01\x02\x03")
# the area loader: choice (6" tile, raw, land-use tile), area corners, then the samples
put("gelaenderaster", "flach", bytes([0, 10, 20, 100, 100]) + struct.pack("<4h", 100, 120, 90, 110))
put("gelaenderaster", "klassen6", bytes([5, 200, 100, 50, 255]) + struct.pack("<3h", -9999, 300, 7))
put("gelaenderaster", "roh", bytes([2, 0, 0, 0, 0]) + b"\x01\x02\x03")

# overlay files: the first byte picks the reader (0 lines, 1 town, 2 villages, 3 region)
put("overlay", "linien", b"\x00" + head(os.path.join(sample, "Border", "Bord_L", "Staatsgrenzen.000"), 176 * 4))
town = os.path.join(sample, "Border", "Town3", sorted(os.listdir(os.path.join(sample, "Border", "Town3")))[0])
put("overlay", "ort", b"\x01" + head(town, 600))
put("overlay", "dorf", b"\x02" + head(os.path.join(sample, "Border", "Villages", "Villages1.dat"), 400))
put("overlay", "region", b"\x03" + head(os.path.join(sample, "Border", "Regionen", "Reg01.dat"), 500))

# items, numbers, text
put("items", "gemischt", '"a, b",1.5,-3\r\n  x  ,"y"z\r\n\r\n12abc,1e308,1e39\n"offen')
put("items", "zahlen", "32767.5,-32768.5,2147483647.5,0.5,1.5,&H10\r\n")
for name, t in [("dezimal", "-12.75"), ("exponent", "1.5E+300"), ("komma", "3,5"), ("gross", "1e400"),
                ("halb", "2.5"), ("hex", "&HFF")]:
    put("zahlen", name, t)
put("textdatei", "cp1252", b"Gr\xfc\xdfe \x80 \x9f\r\nZeile\rdrei\n")
put("textdatei", "utf8", "Grüße € Ÿ\r\n".encode("utf-8"))
put("textdatei", "bom", b"\xef\xbb\xbfText\r\n\x81\x8d")

# the map window's overlay redraw of a 50 km map around 41.55 N 81.55 W: the first byte picks the
# group (0 to 4 the line groups, 5 towns, 6 villages with the town switches in bits 3 to 5,
# 7 regions), the rest is the file
def liniensatz(ecken):
    s = b""
    for b, l in ecken:
        s += struct.pack("<2d", math.radians(l), math.radians(b))
    return s + struct.pack("<2d", math.radians(sum(l for b, l in ecken) / len(ecken)),
                           math.radians(sum(b for b, l in ecken) / len(ecken)))
put("darstellung", "kueste", b"\x04" + liniensatz([(41.5013, -81.7037 + 0.00311 * k) for k in range(10)])
    + liniensatz([(41.4013 + 0.002 * k, -81.6 + 0.003 * k) for k in range(10)]))
put("darstellung", "grenze_probe", b"\x00" + head(os.path.join(sample, "Border", "Bord_L", "Staatsgrenzen.000"), 176 * 3))
def punkt(l, b):
    return "%-11.5f%11.5f\r\n" % (l, b)
put("darstellung", "stadt", b"\x05" + ('"Seestadt"\r\n2\r\n' + punkt(-81.45, 41.45) + punkt(-81.5, 41.6)
    + punkt(-81.4, 41.6) + punkt(-81.4, 41.5) + punkt(-81.5, 41.5) + punkt(-81.5, 41.6)).encode("cp1252"))
put("darstellung", "doerfer", b"\x0e" + "".join("%-50s%-15.5f%15.5f\r\n" % (n, l, b) for n, l, b in
    [("Dorf Nord", -81.6, 41.65), ("Gr\xfcnau", -81.45, 41.5)]).encode("cp1252"))
put("darstellung", "region", b"\x07" + ('"Erstland"\r\n' + "".join("%.4f,%.4f\r\n" % p for p in
    [(-81.8003, 41.3003), (-81.6003, 41.3003), (-81.6003, 41.4003), (-81.8003, 41.4003), (-81.8003, 41.3003)])).encode("cp1252"))

# the antenna diagram window's own reading of a catalogue pattern file
put("antennenbild", "stufen", "".join("%d\n" % (k // 90) for k in range(3600)))
put("antennenbild", "tief", "".join("%s\n" % ("-1e30" if k % 900 == 0 else "%d" % (k % 80)) for k in range(3600)))
put("antennenbild", "kurz", "1\r\n2\r\nx\r\n")

# run files through the windows: the same as for the reader
for n in sorted(os.listdir(os.path.join(corpus, "argumentdatei"))):
    with open(os.path.join(corpus, "argumentdatei", n), "rb") as f:
        put("argumentdatei_fenster", n, f.read())

# inputs whose first byte is odd: the drivers that check content build the file from them
put("funkstellenkatalog", "kodiert", bytes([1, 3]) + bytes(range(32, 127)) * 3)
put("sprachtexte", "gebaut", b"\x01Quor\x00Quor wird gestartet\x01\x02\x00Stra\xdfe\x0aEnde")
put("voreinstellungen", "gebaut", bytes([1, 0, 1, 1, 0]) + bytes(range(0, 252, 4)))
put("katalogdiagramm", "gebaut", bytes([1, 0, 1]) + b"".join(struct.pack("<hB", k * 37 - 900, k) for k in range(60)))

# the values picture read back at the redraw: a picture the program wrote, and one the driver builds
put("wertebild", "klein", bytes([0x42, 0x4D]) + bytes(60))
put("wertebild", "gebaut", bytes([1, 5, 3]) + bytes(range(0, 45)))

# the region list: three named files; one file of the region outline bytes as they are
put("regionen", "drei", bytes([3, 7]) + b"Erstland" + bytes([6]) + b"Zweite" + bytes([5]) + b"Dritt")
put("regionen", "roh", bytes([0x82]) + ('"Erstland"\r\n-81.8003,41.3003\r\n').encode("cp1252") + bytes([4]) + b"Ende")

# the report template: the program's own
with open(os.path.join(root, "data", "Quor.dotx"), "rb") as f:
    put("bericht", "vorlage", f.read())

# a catalogue line taken into the form: the catalogue files
for n in sorted(os.listdir(os.path.join(corpus, "funkstellenkatalog"))):
    if n != "kodiert":
        with open(os.path.join(corpus, "funkstellenkatalog", n), "rb") as f:
            put("katalogzeile", n, f.read())
