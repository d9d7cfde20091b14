#!/usr/bin/env python3
"""Writes data/Language.dat from tools/language/texte.tsv.

Language.dat holds one text per line, line n + 1 = text n, for the indexes
0 to 498, in Windows-1252 with CR LF line ends. Indexes missing from the
table become empty lines.

Source format (UTF-8): "index<TAB>text" per line; lines starting with "#"
and blank lines are skipped. A text that begins or ends with a blank is
written between two "|" and taken literally between them; an unwrapped text
must not begin or end with a blank, so stray blanks from an editor cannot
slip into the file unnoticed.

Usage:
  make_language.py            write data/Language.dat
  make_language.py --check    fail when data/Language.dat differs from the table
"""

import argparse
import pathlib
import sys

ANZAHL_TEXTE = 499
HIER = pathlib.Path(__file__).resolve().parent
QUELLE = HIER / "texte.tsv"
ZIEL = HIER.parent.parent / "data" / "Language.dat"

# Everything Python's str.splitlines() treats as a line end, plus any other
# control character: none of them may stand inside a text.
ZEILENUMBRUECHE = {"\n", "\r", "\x0b", "\x0c", "\x1c", "\x1d", "\x1e",
                   "\x85", "\u2028", "\u2029"}


class Tabellenfehler(Exception):
    pass


def text_aus_feld(feld, zeilennr):
    if len(feld) >= 2 and feld.startswith("|") and feld.endswith("|"):
        return feld[1:-1]
    if feld != feld.strip(" "):
        raise Tabellenfehler(
            f"Zeile {zeilennr}: Leerzeichen am Rand nur zwischen '|' ... '|'")
    return feld


def lies_tabelle(pfad):
    texte = {}
    try:
        roh = pfad.read_bytes().decode("utf-8")
    except UnicodeDecodeError as fehler:
        raise Tabellenfehler(f"kein gültiges UTF-8 (Byte {fehler.start})")
    except OSError as fehler:
        raise Tabellenfehler(f"nicht lesbar: {fehler.strerror}")
    if roh.startswith("\ufeff"):
        roh = roh[1:]
    for zeilennr, zeile in enumerate(roh.split("\n"), start=1):
        if zeile == "" or zeile.startswith("#"):
            continue
        if "\t" not in zeile:
            raise Tabellenfehler(f"Zeile {zeilennr}: kein Tabulator nach dem Index")
        index_text, feld = zeile.split("\t", 1)
        if not index_text.isascii() or not index_text.isdigit():
            raise Tabellenfehler(f"Zeile {zeilennr}: Index '{index_text}' ist keine Zahl")
        index = int(index_text)
        if not 0 <= index < ANZAHL_TEXTE:
            raise Tabellenfehler(
                f"Zeile {zeilennr}: Index {index} liegt außerhalb 0..{ANZAHL_TEXTE - 1}")
        if index in texte:
            raise Tabellenfehler(f"Zeile {zeilennr}: Index {index} doppelt vergeben")
        for zeichen in feld:
            if zeichen in ZEILENUMBRUECHE:
                raise Tabellenfehler(
                    f"Zeile {zeilennr}: Zeilenumbruch (U+{ord(zeichen):04X}) im Text {index}")
            if zeichen < " " or zeichen == "\x7f":
                raise Tabellenfehler(
                    f"Zeile {zeilennr}: Steuerzeichen U+{ord(zeichen):04X} im Text {index}")
        text = text_aus_feld(feld, zeilennr)
        try:
            text.encode("cp1252")
        except UnicodeEncodeError as fehler:
            zeichen = text[fehler.start]
            raise Tabellenfehler(
                f"Zeile {zeilennr}: Zeichen '{zeichen}' (U+{ord(zeichen):04X}) im Text {index} "
                "gibt es in Windows-1252 nicht")
        texte[index] = text
    return texte


def sprachdatei(texte):
    # Python's cp1252 codec has no mapping for 0x81, 0x8D, 0x8F, 0x90, 0x9D,
    # so the encoded file never holds those bytes.
    return b"".join(texte.get(i, "").encode("cp1252") + b"\r\n"
                    for i in range(ANZAHL_TEXTE))


def main():
    argumente = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    argumente.add_argument("--check", action="store_true",
                           help="nur prüfen, ob data/Language.dat aktuell ist")
    argumente.add_argument("--quelle", type=pathlib.Path, default=QUELLE)
    argumente.add_argument("--ziel", type=pathlib.Path, default=ZIEL)
    optionen = argumente.parse_args()
    try:
        inhalt = sprachdatei(lies_tabelle(optionen.quelle))
    except Tabellenfehler as fehler:
        print(f"{optionen.quelle}: {fehler}", file=sys.stderr)
        return 1
    if optionen.check:
        if not optionen.ziel.exists() or optionen.ziel.read_bytes() != inhalt:
            print(f"{optionen.ziel} ist nicht aktuell; make_language.py ausführen",
                  file=sys.stderr)
            return 1
        return 0
    optionen.ziel.parent.mkdir(parents=True, exist_ok=True)
    optionen.ziel.write_bytes(inhalt)
    return 0


if __name__ == "__main__":
    sys.exit(main())
