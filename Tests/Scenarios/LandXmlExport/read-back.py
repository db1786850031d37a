"""Reads the three files of read-back.keys with Python's own XML parser and compares them with the job: every
point (name, northing, easting, height, in the file's units; none where the job has none), each set-up (station,
instrument height, orientation), backsight (the bearing to it from the job's coordinates, the circle reading) and
raw observation (Hz, V, distances, reflector height, and without the maker's block the reflector, its constant and
the kind of distance), each GNSS set-up's antenna height, each point of the maker's block, and each point's code,
description and attributes, in the maker's block or, without it, as the point's feature."""
import math
import xml.etree.ElementTree as ET

from readback import DATA, fail, finish, job, rows, same_number, same_set, same_text

LX = "{http://www.landxml.org/schema/LandXML-1.2}"
OL = "{http://www.olvane.example/schema/OlXML-1.2}"
METRES = {"meter": 1.0, "USSurveyFoot": 1200.0 / 3937.0, "foot": 0.3048}
RADIANS = {"radians": 1.0, "grads": math.pi / 200.0, "decimal degrees": math.pi / 180.0}
EDM_KINDS = {0: "unknown", 1: "none", 2: "reflector", 3: "reflectorLess", 4: "longRange"}
# By the job's class: the role of a CgPoint, the class of a point of the maker's block.
ROLES = {15: ("control point", "control"), 25: (None, "reference"), 35: ("measured", "measured")}

with job() as connection:
    points = {name: (east, north, height) for name, east, north, height in rows(
        connection, "SELECT name, east, north, height FROM points WHERE class < 50")}
    classes = dict(rows(connection, "SELECT name, class FROM points WHERE class < 50"))
    codes = {name: (code, description) for name, code, description in rows(
        connection, "SELECT r.name, c.name, c.description FROM code_instances AS c JOIN point_records AS r "
        "ON r.id = c.owner_id WHERE c.position = 0")}
    attributes = {}
    for name, label, value in rows(
            connection, "SELECT r.name, a.name, a.value FROM code_attributes AS a JOIN point_records AS r "
            "ON r.id = a.owner_id WHERE a.code_position = 0 ORDER BY a.position"):
        attributes.setdefault(name, []).append((label, value))
    setups = rows(connection, "SELECT station_name, instrument_height, orientation, s.stored_east, s.stored_north, "
                  "b.east, b.north FROM setups AS s LEFT JOIN point_records AS b ON b.id = s.backsight_id")
    shots = {name: values for name, *values in rows(
        connection, "SELECT r.name, m.hz, m.v, m.slope_distance, m.horizontal_distance, m.reflector_height "
        "FROM measurements AS m JOIN point_records AS r ON r.id = m.point_id")}
    corrections = {str(key): values for key, *values in rows(
        connection, "SELECT id, reference_radius, meridian_offset, meridian_scale, dry_temperature, wet_temperature, "
        "pressure, refraction, atmospheric_ppm, projection_ppm, height_reduction_ppm, individual_ppm FROM corrections")}
    reflectors = {name: values for name, *values in rows(
        connection, "SELECT r.name, m.reflector, m.reflector_constant, m.edm_kind FROM measurements AS m "
        "JOIN point_records AS r ON r.id = m.point_id")}
    antennas = {name: height for name, height in rows(
        connection, "SELECT r.name, g.antenna_height FROM gnss_observations AS g JOIN point_records AS r "
        "ON r.id = g.point_id") + rows(
        connection, "SELECT r.name, s.antenna_height FROM reference_stations AS s JOIN point_records AS r "
        "ON r.id = s.point_id")}


def coordinates(element):
    """North, east, height as the file gives them; None for what it leaves out."""
    values = [float(word) for word in (element.text or "").split()]
    return (values + [None, None, None])[:3]


def compare_position(what, name, north, east, height, metres):
    east_job, north_job, height_job = points[name]
    for axis, expected, found in (("north", north_job, north), ("east", east_job, east),
                                  ("height", height_job, height)):
        same_number(f"{what} {name}, {axis}", expected, None if found is None else found * metres)


def check_points(root, file_name, metres):
    plain = [point for point in root.iter(LX + "CgPoint") if "@" not in point.get("name")]
    same_set(f"{file_name}, points", points, [point.get("name") for point in plain])
    for point in plain:
        if point.get("name") in points:
            same_text(f"{file_name}, role of {point.get('name')}", ROLES[classes[point.get("name")]][0],
                      point.get("role"))
            same_text(f"{file_name}, code of {point.get('name')}", codes.get(point.get("name"), (None, None)),
                      (point.get("code"), point.get("desc")))
            compare_position(f"{file_name}, point", point.get("name"), *coordinates(point), metres)


def check_setups(root, file_name, metres, radians):
    for setup in root.iter(LX + "InstrumentSetup"):
        station = [row for row in setups if row[0] == setup.get("stationName")]
        if not station:
            fail(f"{file_name}: the job has no set-up on {setup.get('stationName')}")
            continue
        _, instrument_height, orientation, *_ = station[0]
        same_number(f"{file_name}, instrument height", instrument_height,
                    float(setup.get("instrumentHeight")) * metres)
        same_number(f"{file_name}, orientation", orientation, float(setup.get("orientationAzimuth")) * radians, 1e-9)
    _, _, _, east, north, back_east, back_north = setups[0]
    for backsight in root.iter(LX + "Backsight"):
        bearing = math.atan2(back_east - east, back_north - north) % (2.0 * math.pi)
        same_number(f"{file_name}, backsight azimuth", bearing, float(backsight.get("azimuth")) * radians, 1e-9)
        same_number(f"{file_name}, backsight circle", shots["K2"][0], float(backsight.get("circle")) * radians, 1e-9)


def check_observations(root, file_name, metres, radians):
    for shot in root.iter(LX + "RawObservation"):
        name = shot.find(LX + "TargetPoint").get("name")
        hz, v, slope, horizontal, reflector = shots[name]
        same_number(f"{file_name}, {name} Hz", hz, float(shot.get("horizAngle")) * radians, 1e-9)
        same_number(f"{file_name}, {name} V", v, float(shot.get("zenithAngle")) * radians, 1e-9)
        same_number(f"{file_name}, {name} slope distance", slope, float(shot.get("slopeDistance")) * metres)
        same_number(f"{file_name}, {name} horizontal distance", horizontal, float(shot.get("horizDistance")) * metres)
        same_number(f"{file_name}, {name} reflector height", reflector, float(shot.get("targetHeight")) * metres)
        info = shot.find(LX + "Feature")
        if info is not None:
            values = {item.get("label"): item.get("value") for item in info.findall(LX + "Property")}
            prism, constant, edm = reflectors[name]
            same_text(f"{file_name}, {name} reflector", (prism, EDM_KINDS.get(edm, "none")),
                      (values.get("reflectorName"), values.get("EDMType")))
            same_number(f"{file_name}, {name} reflector constant", constant,
                        float(values.get("reflectorConstant", "nan")) * metres)
    for setup in root.iter(LX + "GPSSetup"):
        name = setup.get("stationName")
        same_number(f"{file_name}, {name} antenna height", antennas.get(name),
                    float(setup.get("antennaHeight")) * metres)
        compare_position(f"{file_name}, GNSS position", name, *coordinates(setup.find(f"{LX}GPSPosition/{LX}TargetPoint")),
                         metres)


def check_maker_block(root, file_name, metres, wanted):
    maker = root.find(OL + "OlvaneLandXML")
    if (maker is not None) != wanted:
        fail(f"{file_name}: the maker's block is {'missing' if wanted else 'there'}")
    if maker is None:
        return
    named = maker.findall(OL + "Point")
    same_set(f"{file_name}, the maker's points", points,
             [point.get("uniqueID") for point in named])
    for point in named:
        same_text(f"{file_name}, class of {point.get('uniqueID')}", ROLES[classes[point.get("uniqueID")]][1],
                  point.get("class"))
        grid = point.find(f"{OL}Coordinates/{OL}Local/{OL}Grid")
        height = grid.get("hghthO")
        compare_position(f"{file_name}, the maker's point", point.get("uniqueID"), float(grid.get("n")),
                         float(grid.get("e")), None if height is None else float(height), metres)


HECTOPASCALS = {"HPA": 1.0, "milliBar": 1.0, "inchHG": 33.8638866667, "mmHG": 1.33322387415}
CORRECTION_LABELS = ("referenceRadius", "offsetCentralMeridian", "scaleFactorCentralMeridian", "dryTemperature",
                     "wetTemperature", "pressure", "refractionCoefficient", "atmosphericPPM", "projectionPPM",
                     "heightReductionPPM", "individualPPM")


def check_corrections(root, file_name, units):
    """The corrections' features: the radius and the meridian's offset in metres whatever the file's unit, the
    pressure in the file's unit, temperatures in Celsius as the file says."""
    same_text(f"{file_name}, temperature unit", "celsius", units.get("temperatureUnit"))
    for feature in root.iter(LX + "Feature"):
        if feature.get("code") != "TPSCorrection":
            continue
        values = {item.get("label"): item.get("value") for item in feature.findall(LX + "Property")}
        for label, expected in zip(CORRECTION_LABELS, corrections.get(values.get("oID"), [])):
            found = float(values.get(label, "nan")) * (HECTOPASCALS[units.get("pressureUnit")] if label == "pressure"
                                                       else 1.0)
            same_number(f"{file_name}, correction {label}", expected, found, 0.0001)


def check_codes(root, file_name, maker):
    """Each coded point's code, description and attributes: in the maker's block when there is one, else as the
    point's feature."""
    found = {}
    if maker is not None:
        for point in maker.findall(OL + "Point"):
            for code in point.findall(OL + "PointCode"):
                found[point.get("uniqueID")] = (code.get("code"), code.get("codeDesc"), [
                    (attribute.get("name"), attribute.get("value")) for attribute in code.findall(OL + "Attribute")])
    for feature in root.iter(LX + "Feature"):
        if maker is None and feature.get("code") == "pointCode":
            properties = [(item.get("label"), item.get("value")) for item in feature.findall(LX + "Property")]
            values = dict(properties)
            found[feature.get("name")] = (values.get("code"), values.get("codeDesc"), [
                item for item in properties if item[0] not in ("code", "codeDesc")])
    expected = {name: (code, description, attributes.get(name, [])) for name, (code, description) in codes.items()}
    same_set(f"{file_name}, coded points", expected, found)
    for name, values in found.items():
        if name in expected:
            same_text(f"{file_name}, code of {name}", expected[name], values)


for file_name, wanted in (("Metres.xml", True), ("Feet.xml", True), ("Plain.xml", False)):
    root = ET.parse(DATA / "Local" / "Data" / file_name).getroot()
    units = root.find(LX + "Units")[0]
    metres = METRES[units.get("linearUnit")]
    radians = RADIANS[units.get("angularUnit")]
    same_text(f"{file_name}, length unit", "meter" if file_name == "Metres.xml" else "USSurveyFoot",
              units.get("linearUnit"))
    check_points(root, file_name, metres)
    check_setups(root, file_name, metres, radians)
    check_observations(root, file_name, metres, radians)
    check_maker_block(root, file_name, metres, wanted)
    check_codes(root, file_name, root.find(OL + "OlvaneLandXML"))
    check_corrections(root, file_name, units)
finish()
