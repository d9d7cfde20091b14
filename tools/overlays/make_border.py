#!/usr/bin/env python3
"""Builds the overlay tree data/sample/Border for the two sample terrain areas.

Sources (development time only; the output is committed and nothing reads these at build, test or
run time):
  - GSHHG 2.3.7 shorelines, WDBII borders and rivers through GMT 6 (Debian gmt, gmt-gshhg-high):
    `gmt coast -Dh ... -M` prints the segments of the high-resolution set.
  - DCW-GMT 2.1.1 (Debian gmt-dcw): country and state outlines, `gmt coast -E<code> -M`.
  - GeoNames cities1000 cuts of the sample areas (see shared data README), CC-BY 3.0.

Usage: make_border.py PLACES_FILE OUTPUT_BORDER_FOLDER --tile N50E008 [--tile ...]
                      [--region CODE=NAME ...]

Each --tile names a 1 deg x 1 deg terrain tile by its south-west corner; the overlays cover it with a
margin of 1.5 deg of longitude and 1 deg of latitude. Each --region takes the outline of a DCW-GMT
country (DE) or state (US.OH) and lists it under NAME, in the order given.
"""

import argparse
import math
import os
import re
import shutil
import struct
import subprocess
import sys
import tempfile

PI = 3.14159265358979  # the value the program converts radians with

# The areas: 1 deg x 1 deg tiles with a margin of 1.5 deg of longitude and 1 deg of latitude, enough
# for a map of 200 km side placed anywhere on a tile. Set from the command line.
MARGIN_LON = 1.5
MARGIN_LAT = 1.0
AREAS = []  # (west, east, south, north)

# Largest distance between neighbouring vertices of a line, degrees. The map draws only between
# vertices on the map, so long straight pieces (the 45th parallel border) are divided.
MAX_STEP = 0.01
# Largest extent of one record's vertices: the program uses a record only when its reference point
# lies within 0.1 deg of latitude and 0.25 deg of longitude of the area, so every vertex must lie
# closer than that to the reference point (the centre of the record's vertices).
MAX_EXTENT_LAT = 0.18
MAX_EXTENT_LON = 0.45
# Vertex that ends a line: a line breaks at a vertex outside the area, and the south pole lies
# outside every area the program computes here.
SEPARATOR = (0.0, -90.0)

# Douglas-Peucker tolerance for the outlines (the DCW coast of Maine alone has 48 000 points).
REGION_TOLERANCE = "0.05k"

# Population classes of the towns; smaller places are villages.
TOWN_CLASSES = [(3, 100000), (2, 20000), (1, 5000)]
VILLAGE_MIN = 1000
# Density used for the radius of a town's outline circle, inhabitants per km^2.
DENSITY = 2000.0
# Which town sizes each villages file leaves out (those drawn as towns by the switches).
VILLAGE_FILES = {1: set(), 2: {3}, 3: {2}, 4: {1}, 5: {2, 3}, 6: {1, 2, 3}, 7: {1, 2}, 8: {1, 3}}


# ---------------------------------------------------------------------------- GMT segments

def gmt_segments(args, workdir):
    """Runs gmt coast with -M and returns [(header, [(lon, lat), ...]), ...]."""
    env = dict(os.environ, GMT_USERDIR=workdir, GMT_TMPDIR=workdir)
    out = subprocess.run(["gmt", "coast", *args, "-M", "--GMT_HISTORY=false"], cwd=workdir, env=env,
                         check=True, capture_output=True, text=True).stdout
    segments = []
    for line in out.splitlines():
        if line.startswith(">"):
            segments.append((line, []))
        elif line.strip():
            lon, lat = (float(v) for v in line.split()[:2])
            if lon > 180:
                lon -= 360
            if not segments:
                segments.append(("", []))
            segments[-1][1].append((lon, lat))
    return [(h, pts) for h, pts in segments if pts]


def level(header):
    m = re.search(r"Level (\d+)", header)
    return int(m.group(1)) if m else None


def chain(lines):
    """Joins pieces where one ends exactly where another begins (GMT cuts lines at its bins)."""
    key = lambda p: (round(p[0], 9), round(p[1], 9))
    lines = [list(l) for l in lines if len(l) >= 2]
    starts = {}
    for i, l in enumerate(lines):
        starts.setdefault(key(l[0]), []).append(i)
    used = [False] * len(lines)
    result = []
    for i in range(len(lines)):
        if used[i]:
            continue
        used[i] = True
        line = lines[i]
        while key(line[-1]) != key(line[0]):
            nxt = [j for j in starts.get(key(line[-1]), []) if not used[j]]
            if not nxt:
                break
            used[nxt[0]] = True
            line = line + lines[nxt[0]][1:]
        result.append(line)
    return result


def densify(line):
    out = [line[0]]
    for (x0, y0), (x1, y1) in zip(line, line[1:]):
        n = max(1, math.ceil(max(abs(x1 - x0), abs(y1 - y0)) / MAX_STEP - 1e-12))
        for k in range(1, n + 1):
            out.append((x0 + (x1 - x0) * k / n, y0 + (y1 - y0) * k / n))
    return out


# ---------------------------------------------------------------------------- line files

def records_of(lines):
    """Packs lines into records of ten vertices with their reference points."""
    records = []  # lists of 10 (lon, lat), reference (lon, lat)
    cur = []
    real = []

    def finish(pad):
        while len(cur) < 10:
            cur.append(pad)
        xs = [p[0] for p in real]
        ys = [p[1] for p in real]
        ref = ((min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2)
        for x, y in real:
            assert abs(x - ref[0]) < 0.25 and abs(y - ref[1]) < 0.1
        records.append((list(cur), ref))
        cur.clear()
        real.clear()

    def fits(p):
        xs = [q[0] for q in real] + [p[0]]
        ys = [q[1] for q in real] + [p[1]]
        return max(xs) - min(xs) <= MAX_EXTENT_LON and max(ys) - min(ys) <= MAX_EXTENT_LAT

    for line in lines:
        # the line before ended with a real vertex in a full record: break the line first
        if records and records[-1][0][-1] != SEPARATOR:
            cur.append(SEPARATOR)
        for p in line:
            if len(cur) == 10 or (real and not fits(p)):
                finish(cur[-1])  # within a line a record is filled up with its last vertex
            cur.append(p)
            real.append(p)
        if len(cur) < 10:
            finish(SEPARATOR)
        else:
            finish(None)
    return records


def write_line_file(path, lines):
    lines = [densify(l) for l in chain(lines)]
    recs = records_of(lines)
    rad = lambda d: d * PI / 180
    with open(path, "wb") as f:
        for verts, (rx, ry) in recs:
            values = []
            for lon, lat in verts:
                values += [rad(lon), rad(lat)]
            values += [rad(rx), rad(ry)]
            f.write(struct.pack("<22d", *values))
    return len(recs)


# ---------------------------------------------------------------------------- text files

def cp1252(text, fallback):
    text = text.replace('"', "'")
    try:
        text.encode("cp1252")
        return text
    except UnicodeEncodeError:
        return fallback.replace('"', "'")


def write_text(path, lines):
    with open(path, "wb") as f:
        for line in lines:
            f.write(line.encode("cp1252") + b"\r\n")


def point_item(lon, lat):
    # longitude in the first 11 characters, latitude in the last 11
    return f"{lon:<11.5f}{lat:>11.5f}"


def in_area(lon, lat):
    return any(w <= lon <= e and s <= lat <= n for w, e, s, n in AREAS)


def read_places(path):
    places = []
    with open(path, encoding="utf-8") as f:
        for row in f:
            c = row.rstrip("\n").split("\t")
            lat, lon, pop = float(c[4]), float(c[5]), int(c[14] or 0)
            if pop < VILLAGE_MIN or not in_area(lon, lat):
                continue
            size = next((k for k, low in TOWN_CLASSES if pop >= low), 0)
            places.append({"id": int(c[0]), "name": cp1252(c[1], c[2]).replace(",", " "), "ascii": c[2],
                           "lat": lat, "lon": lon, "pop": pop, "size": size})
    return places


def town_outline(lat, lon, radius_km, n=36):
    pts = []
    for k in range(n + 1):  # closed: the last point repeats the first
        a = 2 * math.pi * (k % n) / n
        dlat = radius_km * math.cos(a) / 111.2
        dlon = radius_km * math.sin(a) / (111.2 * math.cos(math.radians(lat)))
        pts.append((lon + dlon, lat + dlat))
    return pts


def file_stem(name, taken):
    stem = re.sub(r"[^A-Za-z0-9]+", "_", name).strip("_") or "Ort"
    candidate, k = stem, 2
    while candidate.lower() in taken:
        candidate, k = f"{stem}_{k}", k + 1
    taken.add(candidate.lower())
    return candidate


def write_towns(border, places):
    counts = {}
    for size in (1, 2, 3):
        folder = os.path.join(border, f"Town{size}")
        os.makedirs(folder)
        taken = set()
        towns = sorted((p for p in places if p["size"] == size), key=lambda p: (p["ascii"].lower(), p["id"]))
        for p in towns:
            radius = max(0.5, math.sqrt(p["pop"] / (DENSITY * math.pi)))
            lines = [f'"{p["name"]}"', f"{radius:.1f}", point_item(p["lon"], p["lat"])]
            lines += [point_item(x, y) for x, y in town_outline(p["lat"], p["lon"], radius)]
            write_text(os.path.join(folder, file_stem(p["ascii"], taken) + ".Ort"), lines)
        counts[size] = len(towns)
    return counts


def write_villages(border, places):
    folder = os.path.join(border, "Villages")
    os.makedirs(folder)
    ordered = sorted(places, key=lambda p: (p["name"].lower(), p["id"]))
    counts = {}
    for number, left_out in VILLAGE_FILES.items():
        lines = [f'{p["name"][:50]:<50}{p["lon"]:>15.5f}{p["lat"]:>15.5f}'
                 for p in ordered if p["size"] not in left_out]
        write_text(os.path.join(folder, f"Villages{number}.dat"), lines)
        counts[number] = len(lines)
    return counts


def write_regions(border, workdir, regions):
    names = os.path.join(border, "Regions")
    outlines = os.path.join(border, "Regionen")
    os.makedirs(names)
    os.makedirs(outlines)
    env = dict(os.environ, GMT_USERDIR=workdir, GMT_TMPDIR=workdir)
    sizes = []
    for i, (code, name) in enumerate(regions, start=1):
        # the main outline of the country or state; islands are left out, since a region file has no way to
        # separate one ring from the next
        ring = max((pts for _, pts in gmt_segments([f"-E{code}"], workdir)), key=len)
        text = "\n".join(f"{x:.6f}\t{y:.6f}" for x, y in ring) + "\n"
        out = subprocess.run(["gmt", "simplify", f"-T{REGION_TOLERANCE}", "-fg", "--GMT_HISTORY=false"],
                             input=text, cwd=workdir, env=env, check=True, capture_output=True,
                             text=True).stdout
        simple = [tuple(float(v) for v in l.split()[:2]) for l in out.splitlines()
                  if l.strip() and not l.startswith(">")]
        simple = [(x - 360 if x > 180 else x, y) for x, y in simple]
        write_text(os.path.join(names, f"Reg{i:02d}.dat"), [f'"{name}"'])
        write_text(os.path.join(outlines, f"Reg{i:02d}.dat"),
                   [f'"{name}"'] + [f"{x:.6f},{y:.6f}" for x, y in simple])
        sizes.append((name, len(ring), len(simple)))
    return sizes


# ---------------------------------------------------------------------------- main

def tile_area(tile):
    m = re.fullmatch(r"([NS])(\d\d)([EW])(\d\d\d)", tile)
    if not m:
        sys.exit(f"--tile {tile}: a tile is named like N50E008 or N41W082")
    lat = int(m.group(2)) * (1 if m.group(1) == "N" else -1)
    lon = int(m.group(4)) * (1 if m.group(3) == "E" else -1)
    return (lon - MARGIN_LON, lon + 1 + MARGIN_LON, lat - MARGIN_LAT, lat + 1 + MARGIN_LAT)


def region_arg(text):
    code, _, name = text.partition("=")
    if not re.fullmatch(r"[A-Z]{2}(\.[A-Z0-9]{1,3})?", code) or not name or '"' in name:
        sys.exit(f"--region {text}: give CODE=NAME, for example DE=Deutschland or US.OH=Ohio")
    return code, name


def main():
    ap = argparse.ArgumentParser(description="Builds the overlay tree of the sample areas.")
    ap.add_argument("places_file")
    ap.add_argument("border")
    ap.add_argument("--tile", action="append", required=True)
    ap.add_argument("--region", action="append", default=[])
    a = ap.parse_args()
    AREAS[:] = [tile_area(t) for t in a.tile]
    regions = [region_arg(r) for r in a.region]
    places_file, border = a.places_file, a.border
    if os.path.exists(border):
        shutil.rmtree(border)
    os.makedirs(border)
    workdir = tempfile.mkdtemp(prefix="gmt_")
    try:
        groups = {}  # (folder, file) -> lines
        for w, e, s, n in AREAS:
            region = f"-R{w}/{e}/{s}/{n}"
            for h, pts in gmt_segments([region, "-Dh", "-W"], workdir):
                name = {1: "Kueste.COA", 2: "Seen.COA"}.get(level(h), "Inseln.COA")
                groups.setdefault(("Coast", name), []).append(pts)
            for lv, name in ((1, "Staatsgrenzen.000"), (2, "Bundesstaaten.000")):
                for h, pts in gmt_segments([region, "-Dh", f"-N{lv}"], workdir):
                    groups.setdefault(("Bord_L", name), []).append(pts)
            for h, pts in gmt_segments([region, "-Dh", "-N3"], workdir):
                groups.setdefault(("Bord_S", "Seegrenzen.000"), []).append(pts)
            for h, pts in gmt_segments([region, "-Dh", "-Ia"], workdir):
                key = ("BWS", "Kanaele.BWS") if level(h) >= 8 else ("River", "Fluesse.RIV")
                groups.setdefault(key, []).append(pts)
        for (folder, name), lines in sorted(groups.items()):
            os.makedirs(os.path.join(border, folder), exist_ok=True)
            n = write_line_file(os.path.join(border, folder, name), lines)
            print(f"{folder}/{name}: {len(lines)} pieces, {n} records")
        places = read_places(places_file)
        print("towns by size:", write_towns(border, places))
        print("villages files:", write_villages(border, places))
        for name, before, after in write_regions(border, workdir, regions):
            print(f"region {name}: {before} points, {after} after simplification")
    finally:
        shutil.rmtree(workdir, ignore_errors=True)


if __name__ == "__main__":
    main()
