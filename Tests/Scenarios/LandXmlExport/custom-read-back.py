"""Reads Default.csv of custom-read-back.keys with Python's csv module: a header, then one row for each point id of
the job that is not deleted, with its easting, northing and height in metres to four decimals (an empty column where
the job has none) and its code."""
import csv

from readback import DATA, finish, job, rows, same_number, same_set, same_text

with job() as connection:
    points = {name: (east, north, height) for name, east, north, height in rows(
        connection, "SELECT name, east, north, height FROM points")}
    codes = dict(rows(connection, "SELECT r.name, c.name FROM code_instances AS c JOIN point_records AS r "
                      "ON r.id = c.owner_id WHERE c.position = 0 AND r.flags & 1 = 0"))

with open(DATA / "Local" / "Data" / "Default.csv", newline="", encoding="utf-8") as file:
    lines = list(csv.DictReader(file))
same_set("points", points, [line["Point"] for line in lines])
for line in lines:
    name = line["Point"]
    if name not in points:
        continue
    for index, axis in enumerate(("Easting", "Northing", "Height")):
        same_number(f"{name}, {axis}", points[name][index], float(line[axis]) if line[axis] else None, 0.00005)
    same_text(f"{name}, code", codes.get(name, ""), line["Code"])
finish()
