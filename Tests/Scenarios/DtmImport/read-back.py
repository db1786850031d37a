"""Reads terrain.dxf of read-back.keys as pairs of group code and value, and the terrain models of the jobs Terrain
(imported in feet) and TerrainIn (in inches) on the card as stored (a count, then per triangle three corners x, y, z and
three tags), and compares them: one model per run of faces on one layer, named after it, each holding the triangle of
each face's first three corners, in feet times 0.3048 or inches times 0.0254, in order; a face without area in plan is
left out."""
import struct

from readback import DATA, fail, finish, job, rows, same_number, same_text

with open(DATA / "Local" / "Data" / "terrain.dxf", encoding="ascii") as file:
    words = [line.strip() for line in file]
pairs = list(zip(words[0::2], words[1::2]))

faces = []
for code, value in pairs:
    if code == "0" and value == "3DFACE":
        faces.append({})
    elif faces and code == "8":
        faces[-1]["layer"] = value
    elif faces and code.isdigit() and 10 <= int(code) <= 33:
        faces[-1][int(code)] = float(value)


def models_in(metres_per_unit):
    """The terrain models that the drawing gives in that unit."""
    models = []
    for face in faces:
        corners = [tuple(face[axis + corner] * metres_per_unit for axis in (10, 20, 30)) for corner in range(3)]
        (ax, ay, _), (bx, by, _), (cx, cy, _) = corners
        if abs((bx - ax) * (cy - ay) - (by - ay) * (cx - ax)) < 1e-6:
            continue  # no area in plan: left out
        if not models or models[-1][0] != face["layer"]:
            models.append((face["layer"], []))
        models[-1][1].append(corners)
    return models


def compare(job_name, metres_per_unit):
    models = models_in(metres_per_unit)
    with job(job_name, "Card") as connection:
        stored = rows(connection, "SELECT f.name, g.data FROM features AS f JOIN geometries AS g "
                      "ON g.feature_id = f.id WHERE f.role = 7 ORDER BY f.id")
    if len(stored) != len(models):
        fail(f"{job_name}: the drawing has {len(models)} terrain models, the job {len(stored)}")
    for (layer, triangles), (name, data) in zip(models, stored):
        same_text(f"{job_name}: terrain model", layer, name)
        count = struct.unpack_from("<I", data, 5)[0]
        if count != len(triangles):
            fail(f"{job_name}, {name}: the drawing has {len(triangles)} triangles, the job {count}")
        for index, triangle in enumerate(triangles[:count]):
            values = struct.unpack_from("<9d", data, 9 + index * 84)
            for corner in range(3):
                for axis in range(3):
                    same_number(f"{job_name}, {name}, triangle {index + 1}, corner {corner + 1}, axis {axis + 1}",
                                triangle[corner][axis], values[corner * 3 + axis], 1e-6)


compare("Terrain", 0.3048)
compare("TerrainIn", 0.0254)
finish()
