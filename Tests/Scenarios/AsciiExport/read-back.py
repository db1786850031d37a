"""Reads the two files of read-back.keys with Python's csv module and compares each column with the job: a point
that is not deleted gives one line, its name, grid coordinates (to the 3 decimals shown), first code, the code's
description and its information; an absent height is an empty column. A point of the receiver's is in the grid.
The third file is in US survey feet. The fourth holds the attributes of the first code: one that the survey stored as
"Attribute 3" stands in the third column, whatever was left empty before it; attributes named otherwise go by their
order."""
import csv

from readback import DATA, finish, fail, job, rows, same_number, same_set, same_text

points = {}
with job() as connection:
    for name, east, north, height, information, record in rows(
            connection, "SELECT p.name, p.east, p.north, p.height, r.information, r.id FROM points AS p "
            "JOIN point_records AS r ON r.name = p.name AND r.class = p.class WHERE r.flags & 1 = 0"):
        codes = rows(connection, "SELECT c.name, c.description FROM code_instances AS c WHERE c.owner_id = ? "
                     "ORDER BY c.position", record)
        code, description = codes[0] if codes else ("", "")
        points[name] = (east, north, height, code, description, information or "")

US_FOOT = 1200.0 / 3937.0
for file_name, delimiter, metres in (("Comma.txt", ",", 1.0), ("Blank.txt", " ", 1.0), ("Feet.txt", ";", US_FOOT)):
    with open(DATA / "Local" / "Data" / file_name, newline="", encoding="utf-8") as file:
        lines = list(csv.reader(file, delimiter=delimiter))
    same_set(file_name, points, [line[0] for line in lines])
    for line in lines:
        if len(line) != 7:
            fail(f"{file_name}: {line!r} has {len(line)} columns, not 7")
            continue
        if line[0] not in points:
            continue
        east, north, height, code, description, information = points[line[0]]
        for what, expected, found in (("easting", east, line[1]), ("northing", north, line[2]),
                                      ("height", height, line[3])):
            same_number(f"{file_name}, {line[0]}, {what}", expected, float(found) * metres if found else None,
                        0.0005 * metres)
        same_text(f"{file_name}, {line[0]}, code", code, line[4])
        same_text(f"{file_name}, {line[0]}, description", description, line[5])
        same_text(f"{file_name}, {line[0]}, information", information, line[6])

def attribute_columns(connection, record):
    """The four columns of a point record's first code, worked out from the stored names and places."""
    stored = rows(connection, "SELECT a.name, a.value FROM code_attributes AS a WHERE a.owner_id = ? AND "
                  "a.code_position = (SELECT min(position) FROM code_instances WHERE owner_id = ?) "
                  "ORDER BY a.position", record, record)
    columns = ["", "", "", ""]
    slots = [f"Attribute {n}" for n in range(1, 5)]
    if stored and all(name in slots for name, _ in stored):
        for name, value in stored:
            columns[slots.index(name)] = str(value)
    else:
        for place, (_, value) in enumerate(stored[:4]):
            columns[place] = str(value)
    return columns


with job() as connection:
    attributes = {name: attribute_columns(connection, record) for name, record in rows(
        connection, "SELECT p.name, r.id FROM points AS p JOIN point_records AS r ON r.name = p.name AND "
        "r.class = p.class WHERE r.flags & 1 = 0")}
if attributes.get("G1") != ["low", "", "tilt, 2°", ""]:
    fail(f"the job holds G1's attributes as {attributes.get('G1')!r}, not as keyed")
with open(DATA / "Local" / "Data" / "Attributes.txt", newline="", encoding="utf-8") as file:
    lines = list(csv.reader(file, delimiter=","))
same_set("Attributes.txt", points, [line[0] for line in lines])
for line in lines:
    if line[0] in attributes:
        same_text(f"Attributes.txt, {line[0]}, attributes", ",".join(attributes[line[0]]), ",".join(line[1:]))
finish()
