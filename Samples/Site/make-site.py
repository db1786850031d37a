#!/usr/bin/env python3
"""Writes the design files of the demonstration site. They are kept with the sources, so no build needs this."""

import cmath
import itertools
import math
from pathlib import Path

START = (1000.0, 2000.0)
START_BEARING = math.radians(60)

# Length, and the radius at either end: positive turns right, None is straight.
ELEMENTS = [(80, None, None), (40, None, 150), (70, 150, 150), (40, 150, None), (50, None, None),
            (30, None, -120), (40, -120, -120), (30, -120, None), (40, None, None)]
LENGTH = sum(element[0] for element in ELEMENTS)

# Chainage, height and length of the vertical curve.
PROFILE = [(0, 50.0, 0), (140, 53.5, 80), (300, 51.1, 60), (LENGTH, 52.9, 0)]

# Name, offset and height above the centreline.
SECTION = [("L-Toe", -9, -2.1475), ("L-Verge", -5, -0.1475), ("L-Edge", -3.5, -0.0875),
           ("R-Edge", 3.5, -0.0875), ("R-Verge", 5, -0.1475), ("R-Toe", 9, -2.1475)]


def curvature(radius):
    return 1 / radius if radius else 0


def along(chainage):
    """Easting, northing and bearing of the centreline, by Simpson's rule."""
    (east, north), bearing = START, START_BEARING
    for length, first, last in ELEMENTS:
        run, steps = min(length, max(chainage, 0)), 200
        rate = (curvature(last) - curvature(first)) / length
        turned = [bearing + curvature(first) * s + rate * s * s / 2 for s in (run * i / steps for i in range(steps + 1))]
        weights = [1] + [4, 2] * (steps // 2 - 1) + [4, 1]
        east += sum(w * math.sin(t) for w, t in zip(weights, turned)) * run / steps / 3
        north += sum(w * math.cos(t) for w, t in zip(weights, turned)) * run / steps / 3
        bearing, chainage = turned[-1], chainage - length
    return east, north, bearing


def beside(chainage, offset):
    east, north, bearing = along(chainage)
    return east + offset * math.cos(bearing), north - offset * math.sin(bearing)


def road_height(chainage):
    grades = [(b[1] - a[1]) / (b[0] - a[0]) for a, b in zip(PROFILE, PROFILE[1:])]
    height = PROFILE[0][1] + grades[0] * chainage
    for (at, _, length), before, after in zip(PROFILE[1:], grades, grades[1:]):
        into = chainage - at + length / 2
        height += (after - before) * (0 if into < 0 else into * into / 2 / length if into < length else chainage - at)
    return height


def ground_height(east, north):
    return 49.2 + 0.002 * (east - 1000) + 1.1 * math.sin((east - 1040) / 70) * math.cos((north - 2060) / 80)


def place(tag, point):
    return f"<{tag}>{point[1]:.6f} {point[0]:.6f}</{tag}>"


def plan():
    at = 0
    for length, first, last in ELEMENTS:
        start, end = along(at), along(at + length)
        ends = place("Start", start), place("End", end)
        turn = "cw" if (first or last or 0) > 0 else "ccw"
        if not first and not last:
            yield f'<Line length="{length}">{"".join(ends)}</Line>'
        elif first == last:
            centre = place("Center", beside(at, first))
            yield f'<Curve rot="{turn}" length="{length}" radius="{abs(first)}">{centre.join(ends)}</Curve>'
        else:
            reach = ((end[0] - start[0]) * math.cos(end[2]) - (end[1] - start[1]) * math.sin(end[2]))
            reach /= math.sin(start[2] - end[2])
            corner = place("PI", (start[0] + reach * math.sin(start[2]), start[1] + reach * math.cos(start[2])))
            radii = [abs(radius) if radius else "INF" for radius in (first, last)]
            yield (f'<Spiral spiType="clothoid" rot="{turn}" length="{length}" radiusStart="{radii[0]}" '
                   f'radiusEnd="{radii[1]}">{corner.join(ends)}</Spiral>')
        at += length


def centreline():
    yield from [f'<Alignment name="Centre" staStart="0" length="{LENGTH}">', "<CoordGeom>", *plan(), "</CoordGeom>"]
    yield '<Profile><ProfAlign name="Centre">'
    for at, height, length in PROFILE:
        yield f'<ParaCurve length="{length}">{at} {height}</ParaCurve>' if length else f"<PVI>{at} {height}</PVI>"
    yield from ["</ProfAlign></Profile>", "</Alignment>"]


def piece(start, middle, end):
    """The straight or arc through three points, and its length."""
    a, b, c = (complex(*point) for point in (start, middle, end))
    half_turn, ends = cmath.phase((c - b) / (b - a)), (place("Start", start), place("End", end))
    if abs(half_turn) < 1e-9:
        return f'<Line>{"".join(ends)}</Line>', abs(c - a)
    centre = (a + c) / 2 + 1j * (c - a) / 2 / math.tan(half_turn)
    body = place("Center", (centre.real, centre.imag)).join(ends)
    return f'<Curve rot="{"ccw" if half_turn > 0 else "cw"}">{body}</Curve>', abs(2 * half_turn * (centre - a))


def stringline(name, offset, above):
    """A parallel to the centreline, in pieces of 10 m."""
    pieces = [piece(*(beside(at + step, offset) for step in (0, 5, 10))) for at in range(0, LENGTH, 10)]
    own_chainages = itertools.accumulate((length for _, length in pieces), initial=0)
    heights = "".join(f"<PVI>{own:.6f} {road_height(10 * i) + above:.4f}</PVI>" for i, own in enumerate(own_chainages))
    yield from [f'<Alignment name="{name}" staStart="0">', "<CoordGeom>", *(text for text, _ in pieces), "</CoordGeom>"]
    yield from [f'<Profile><ProfAlign name="{name}">{heights}</ProfAlign></Profile>', "</Alignment>"]


def road():
    yield from ["<Alignments>", *centreline()]
    for line in SECTION:
        yield from stringline(*line)
    # The layers' feature holds one feature for each layer.
    yield (f'<Feature code="KVX Stringline Layers"><Feature code="KVX Stringline Layer">'
           f'Centre,{",".join(line[0] for line in SECTION)}'
           '<Property label="name" value="Finished"/><Property label="centerline" value="Centre"/></Feature></Feature>')
    yield "</Alignments>"


def points(rows, role=None):
    """Rows of a name, a place and the height above the ground there, or a height of their own."""
    yield "<CgPoints>"
    as_role = f' role="{role}"' if role else ""
    for name, (east, north), above, *height in rows:
        height = f"{height[0]:.4f}" if height else f"{ground_height(east, north) + above:.3f}"
        yield f'<CgPoint name="{name}"{as_role}>{north:.3f} {east:.3f} {height}</CgPoint>'
    yield "</CgPoints>"


def design_points():
    yield from ((f"MH{i + 1}", beside(at, 12), 0.1) for i, at in enumerate(range(20, LENGTH, 75)))
    yield from ((f"HUT{i + 1}", corner, 0.3) for i, corner in enumerate([(1090, 2000), (1102, 2000), (1102, 2008), (1090, 2008)]))
    yield from ((f"CP{i + 1}", beside(at, offset), 0) for i, (at, offset) in enumerate([(0, -30), (150, -35), (280, 30), (410, -25)]))
    # The right kerb along the first straight, on the edge of the finished road: the reference line Kerb.
    yield from ((f"KERB{i + 1}", beside(at, 3.5), None, road_height(at) - 0.0875) for i, at in enumerate((0, 80)))


def stockpile():
    yield "PILE1", (1150, 2010), 4.2
    number = 2
    for radius, above, count in [(3, 3.7, 6), (7, 2.0, 12), (11, 0, 18)]:
        for turn in (2 * math.pi * (i + 0.1 * radius) / count for i in range(count)):
            reach = radius * (1 + 0.08 * math.sin(3 * turn))
            yield f"PILE{number}", (1150 + 1.4 * reach * math.cos(turn), 2010 + reach * math.sin(turn)), above
            number += 1


def terrain():
    yield from ["0", "SECTION", "2", "ENTITIES"]
    for east in range(970, 1420, 45):
        for north in range(1950, 2130, 45):
            a, b, c, d = (east, north), (east + 45, north), (east + 45, north + 45), (east, north + 45)
            for face in (a, b, c, c), (a, c, d, d):
                yield from ["0", "3DFACE", "8", "Ground"]
                for i, corner in enumerate(face):
                    yield from [f"1{i}", corner[0], f"2{i}", corner[1], f"3{i}", f"{ground_height(*corner):.3f}"]
    yield from ["0", "ENDSEC", "0", "EOF"]


def land_xml(body):
    return ['<?xml version="1.0" encoding="UTF-8"?>',
            '<LandXML xmlns="http://www.landxml.org/schema/LandXML-1.2" version="1.2">',
            '<Units><Metric linearUnit="meter" areaUnit="squareMeter" volumeUnit="cubicMeter"/></Units>',
            *body, "</LandXML>"]


if __name__ == "__main__":
    for file, lines in [("mill-lane.xml", land_xml(road())), ("points.xml", land_xml(points(design_points()))),
                        ("stockpile.xml", land_xml(points(stockpile(), "measured"))), ("ground.dxf", terrain())]:
        Path(__file__).with_name(file).write_text("".join(f"{line}\n" for line in lines))
