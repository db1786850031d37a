"""Reads the three files of areas.keys with Python's own XML parser and compares each parcel with the job's area of
that name: its size, worked out here from the corners that the job stores, in the file's unit of area."""
import struct
import xml.etree.ElementTree as ET

from readback import DATA, fail, finish, job, rows, same_number, same_set

LX = "{http://www.landxml.org/schema/LandXML-1.2}"
US_MILE = 5280 * 1200 / 3937
SQUARE_METRES = {"squareMeter": 1.0, "squareMiles": US_MILE * US_MILE, "hectare": 1e4}
STRAIGHT = 8


def corners(data):
    """The start of each straight of a stored area: a header of five codes, then counts of paths and segments, and
    each segment's code and body, its points being x (east), y (north), z and a 64-bit id."""
    offset = 5
    paths = struct.unpack_from("<I", data, offset)[0]
    offset += 4
    points = []
    for _ in range(paths):
        segments = struct.unpack_from("<I", data, offset)[0]
        offset += 4
        for _ in range(segments):
            if data[offset] != STRAIGHT:
                fail(f"a segment of kind {data[offset]}, which this reader does not know")
                finish()
            points.append(struct.unpack_from("<2d", data, offset + 1))
            offset += 1 + 80
    return points


def size(points):
    """The shoelace formula."""
    twice = sum(x1 * y2 - x2 * y1 for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1]))
    return abs(twice) / 2


with job() as connection:
    areas = {name: size(corners(data)) for name, data in rows(
        connection, "SELECT f.name, g.data FROM features AS f JOIN geometries AS g ON g.feature_id = f.id "
        "WHERE g.shape IN (6, 7)")}

for file_name, unit in (("Metres.xml", "squareMeter"), ("Miles.xml", "squareMiles"),
                        ("Kilometres.xml", "hectare")):
    root = ET.parse(DATA / "Local" / "Data" / file_name).getroot()
    units = next(iter(root.find(LX + "Units")))
    if units.get("areaUnit") != unit:
        fail(f"{file_name}: the unit of area is {units.get('areaUnit')}, not {unit}")
        continue
    factor = SQUARE_METRES[unit]
    parcels = {parcel.get("name"): float(parcel.get("area")) for parcel in root.iter(LX + "Parcel")}
    same_set(f"{file_name}, parcels", areas, parcels)
    for name, found in parcels.items():
        # To half the last of the six decimals written.
        same_number(f"{file_name}, area of {name}", areas.get(name), found * factor, 0.5e-6 * factor + 1e-9)

finish()
