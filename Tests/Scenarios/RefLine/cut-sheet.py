"""Reads what cut-sheet.keys exported with readers of Python's own, xml.etree for the cut sheet and csv for the two
tables, and checks every value of every point against L1's geometry, worked here afresh, and against the job: L1
runs from E 1000 N 2000 H 100 in the direction (0.6, 0.8) for 100 m from chainage 1000, its right-hand normal is
(0.8, -0.6) and its grade 2 %. Differences are design minus measured; a height difference of 0 or more is fill."""
import csv
import datetime
import xml.etree.ElementTree as ElementTree

from readback import DATA, fail, finish, job, rows, same_number, same_text

MISSING = "-----"
PLACES = {"TPS0001": (1035.0, 0.0), "TPS0002": (1025.0, -3.0), "TPS0003": (1030.0, 2.0), "TPS0004": (1040.0, 0.0)}
FIRST_THREE = sorted(PLACES)[:3]
US_FEET_PER_METRE = 3937.0 / 1200.0


def on_line(chainage, offset):
    along = chainage - 1000.0
    return 1000.0 + 0.6 * along + 0.8 * offset, 2000.0 + 0.8 * along - 0.6 * offset, 100.0 + 0.02 * along


def station_of(east, north):
    return 1000.0 + 0.6 * (east - 1000.0) + 0.8 * (north - 2000.0), 0.8 * (east - 1000.0) - 0.6 * (north - 2000.0)


def date_and_time(mjd):
    # The job keeps its time stamps to the millisecond.
    moment = datetime.datetime(1858, 11, 17) + datetime.timedelta(milliseconds=round(mjd * 86400000))
    year = moment.year - 2000 if moment.year > 2000 else moment.year
    return f"{moment.day:02d}.{moment.month:02d}.{year:02d}", moment.strftime("%H:%M:%S")


def notation_2(metres):
    rounded = abs(round(metres, 3))
    thousands = int(rounded // 1000)
    return f"{'-' if metres < 0 else ''}{thousands}+{rounded - 1000 * thousands:07.3f}"


with job() as connection:
    (job_name, creator, created), = rows(connection, "SELECT name, creator, creation_time FROM job")
    points = {name: (east, north, height, time) for name, east, north, height, time in rows(
        connection, "SELECT name, east, north, height, time FROM point_records WHERE flags & 1 = 0")}
    annotations = dict(rows(connection, "SELECT name, value FROM point_fields WHERE field = '_an0'"))

# The values a point should carry, by the names of the cut sheet's attributes.
expected = {}
for name, (chainage, offset) in PLACES.items():
    east, north, height, time = points[name]
    design_east, design_north, design_height = on_line(chainage, offset)
    measured_chainage, measured_offset = station_of(east, north)
    date, clock = date_and_time(time)
    expected[name] = {
        "DesignStation": (chainage, offset), "MeasuredStation": (measured_chainage, measured_offset),
        "DeltaStation": (chainage - measured_chainage, offset - measured_offset),
        "DesignPosition": (design_north, design_east, design_height), "MeasuredPosition": (north, east, height),
        "DeltaPosition": (design_north - north, design_east - east, design_height - height),
        "date": date, "time": clock, "annotation1": annotations[name]}


def check_point(name, values, what, factor=1.0):
    """values: the attributes of one point, by element and attribute name; factor: output units per metre."""
    want = expected[name]
    for element, attributes in (("DesignStation", ("station", "offset")), ("MeasuredStation", ("station", "offset")),
                                ("DeltaStation", ("station", "offset")),
                                ("DesignPosition", ("north", "east", "orthometricElevation")),
                                ("MeasuredPosition", ("north", "east", "orthometricElevation")),
                                ("DeltaPosition", ("north", "east", "elevation"))):
        for attribute, value in zip(attributes, want[element]):
            # In feet, a value on a half of the last digit may round either way with the factor's last digits.
            same_number(f"{what} {name} {element} {attribute}", value * factor, values[element][attribute],
                        0.0005 if factor == 1.0 else 0.0006)
    for element in ("DesignPosition", "MeasuredPosition"):
        same_text(f"{what} {name} {element} ellipsoidal height", MISSING, values[element]["ellipsoidElevation"])
    same_text(f"{what} {name} cut or fill", "Fill" if want["DeltaPosition"][2] >= -1e-9 else "Cut",
              values["DeltaPosition"]["cutOrFill"])
    point = values["PointData"]
    for attribute in ("date", "time", "annotation1"):
        same_text(f"{what} {name} {attribute}", want[attribute], point[attribute])
    for attribute, value in (("annotation2", ""), ("CQ3D", ""), ("instrumentGroup", "Total station"),
                             ("horizontalPointType", "On a straight"), ("verticalPointType", "on a grade")):
        same_text(f"{what} {name} {attribute}", value, point[attribute])
    same_number(f"{what} {name} vertical shift", 0.0, point["verticalShift"])
    # Staking marks every point, but none of these has a code of the surveyor's.
    same_text(f"{what} {name} code", MISSING, values["StakedPoint"]["code"])
    same_text(f"{what} {name} code description", MISSING, values["StakedPoint"]["description"])


def read_xml(path, unit="Meter (m)", factor=1.0):
    with open(path, "rb") as file:
        head = file.read().split(b"\n")[:2]
    same_text("XML declaration", b'<?xml version="1.0" encoding="ISO-8859-1"?>', head[0])
    same_text("style sheet", b'<?xml-stylesheet type="text/xsl" href="xsl\\CutSheet.xsl"?>', head[1])
    root = ElementTree.parse(path).getroot()
    same_text("root", "VendarStakedData", root.tag)
    same_text("unit", unit, root.find("Units").get("linearUnit"))
    application = root.find("Application")
    same_text("application", "Line Stakeout", application.get("name"))
    same_text("description", "Export Staked data to XML.", application.get("desc"))
    version = application.get("version")
    if not (version.startswith("V") and version[-3] == "." and version[1:].replace(".", "").isdigit()):
        fail(f"version {version!r} is not V<major>.<two digits>")
    data = root.find("JobData")
    created_date, created_time = date_and_time(created)
    for attribute, value in (("name", job_name), ("creator", creator), ("creationDate", created_date),
                             ("creationTime", created_time)):
        same_text(f"job {attribute}", value, data.get(attribute))
    lines = root.findall("StakedPoints")
    if len(lines) != 1:
        fail(f"{len(lines)} lines in the cut sheet, not 1")
        return {}
    line = lines[0]
    same_text("line name", "L1", line.get("lineName"))
    for attribute, value in (("startStation", 1000.0), ("endStation", 1100.0), ("lineLength", 100.0)):
        same_number(f"line {attribute}", value * factor, line.get(attribute))
    found = {}
    for point in line.findall("StakedPoint"):
        found[point.get("name")] = {"StakedPoint": point.attrib} | {child.tag: child.attrib for child in point}
    return found


xml_points = read_xml(DATA / "Local" / "Data" / "L1.xml")
same_text("points of the cut sheet", FIRST_THREE, sorted(xml_points))
for name, values in xml_points.items():
    if name in expected:
        check_point(name, values, "XML")

# The table's 31 columns, in the cut sheet's terms.
COLUMNS = [("MeasuredStation", "station"), ("DesignStation", "station"), ("DeltaStation", "station"),
           ("MeasuredStation", "offset"), ("DesignStation", "offset"), ("DeltaStation", "offset"),
           ("MeasuredPosition", "orthometricElevation"), ("MeasuredPosition", "ellipsoidElevation"),
           ("DesignPosition", "orthometricElevation"), ("DesignPosition", "ellipsoidElevation"),
           ("DeltaPosition", "elevation"), ("DeltaPosition", "cutOrFill"), ("PointData", "horizontalPointType"),
           ("PointData", "verticalPointType"), ("PointData", "verticalShift"), ("StakedPoint", "name"),
           ("PointData", "CQ3D"), ("PointData", "instrumentGroup"), ("MeasuredPosition", "north"),
           ("DesignPosition", "north"), ("DeltaPosition", "north"), ("MeasuredPosition", "east"),
           ("DesignPosition", "east"), ("DeltaPosition", "east"), ("StakedPoint", "code"),
           ("StakedPoint", "description"), ("PointData", "annotation1"), ("PointData", "annotation2"),
           ("PointData", "date"), ("PointData", "time")]


def read_csv(path):
    with open(path, newline="", encoding="latin-1") as file:
        table = list(csv.reader(file, skipinitialspace=True))
    if not table or len(table[0]) != 31 or table[0][0] != "Measured chainage" or table[0][-1] != "Line":
        fail(f"{path.name}: the title line is {table[:1]!r}")
    found = {}
    for line in table[1:]:
        if len(line) != 31:
            fail(f"{path.name}: {line!r} has {len(line)} columns, not 31")
            continue
        same_text(f"{path.name} line name", "L1", line[30])
        values = {}
        for (element, attribute), value in zip(COLUMNS, line):
            values.setdefault(element, {})[attribute] = value
        found[values["StakedPoint"]["name"]] = values
    same_text(f"points of {path.name}", FIRST_THREE, sorted(found))
    return found


for name, values in read_csv(DATA / "Local" / "L1.csv").items():
    if name in expected:
        check_point(name, values, "L1.csv")

# In notation 2 only the three stations change; every other column is as it was.
plain = read_csv(DATA / "Local" / "L1.csv")
for name, values in read_csv(DATA / "Local" / "L1N.csv").items():
    if name not in expected:
        continue
    for element, value in zip(("DesignStation", "MeasuredStation", "DeltaStation"),
                              (PLACES[name][0], expected[name]["MeasuredStation"][0],
                               expected[name]["DeltaStation"][0])):
        found = values[element]["station"]
        # A difference that rounds to nothing may keep the sign of what it was before rounding.
        if not (abs(value) < 0.0005 and found in ("0+000.000", "-0+000.000")):
            same_text(f"L1N.csv {name} {element}", notation_2(value), found)
        values[element]["station"] = plain[name][element]["station"]
    same_text(f"L1N.csv {name} other columns", plain[name], values)

# Later, in US survey feet, with the point staked since.
feet_points = read_xml(DATA / "Local" / "Data" / "L1F.xml", "US Ft (ft)", US_FEET_PER_METRE)
same_text("points of the cut sheet in feet", sorted(PLACES), sorted(feet_points))
for name, values in feet_points.items():
    if name in expected:
        check_point(name, values, "L1F.xml", US_FEET_PER_METRE)

finish()
