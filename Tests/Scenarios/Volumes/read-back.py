"""Reads "Mound 1.dxf" (metres) and "Mound ft.dxf" (US survey feet) of read-back.keys as pairs of group code and value, and the terrain model of the job Mound as
stored, and compares each with the surface's points as the measurement job holds them: the boundary SW, SE, NE, NW
with MID inside gives exactly the four triangles that join each side of the boundary to MID, as 3D faces whose
fourth corner repeats the third, and as the terrain's triangles."""
import struct

from readback import DATA, fail, finish, job, rows

RING = ("SW", "SE", "NE", "NW")

with job() as connection:
    points = {name: (east, north, height) for name, east, north, height in rows(
        connection, "SELECT name, east, north, height FROM points")}
expected = {frozenset((points[RING[side]], points[RING[(side + 1) % 4]], points["MID"])) for side in range(4)}


def rounded(corner):
    """To the millimetre: a drawing in feet holds six decimals of a foot."""
    return tuple(round(value, 3) for value in corner)


def compare(what, triangles):
    found = {frozenset(rounded(corner) for corner in triangle) for triangle in triangles}
    wanted = {frozenset(rounded(corner) for corner in triangle) for triangle in expected}
    if found != wanted or len(triangles) != len(expected):
        fail(f"{what}: {sorted(map(sorted, found))} are not the four triangles at MID")


for file_name, metres in (("Mound 1.dxf", 1.0), ("Mound ft.dxf", 1200.0 / 3937.0)):
    with open(DATA / "Local" / "Data" / file_name, encoding="ascii") as file:
        words = [line.strip() for line in file]
    faces = []
    for code, value in zip(words[0::2], words[1::2]):
        if code == "0" and value == "3DFACE":
            faces.append({})
        elif faces and code.isdigit() and 10 <= int(code) <= 33:
            faces[-1][int(code)] = float(value) * metres
    for face in faces:
        if (face[13], face[23], face[33]) != (face[12], face[22], face[32]):
            fail(f"{file_name}: a face's fourth corner {face[13], face[23], face[33]} is not its third")
    compare(file_name, [[(face[10 + c], face[20 + c], face[30 + c]) for c in range(3)] for face in faces])

with job("Mound", "Card") as connection:
    stored = rows(connection, "SELECT f.name, g.data FROM features AS f JOIN geometries AS g ON g.feature_id = f.id "
                  "WHERE f.role = 7")
if len(stored) != 1 or stored[0][0] != "Mound":
    fail(f"the job Mound holds {[name for name, _ in stored]}, not one terrain model Mound")
else:
    data = stored[0][1]
    count = struct.unpack_from("<I", data, 5)[0]
    triangles = [struct.unpack_from("<9d", data, 9 + index * 84) for index in range(count)]
    compare("the terrain model", [[values[3 * c:3 * c + 3] for c in range(3)] for values in triangles])
finish()
