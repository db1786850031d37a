"""What the readers beside the scenarios share: the job, opened with Python's own SQLite, and comparisons that name
what differs. A reader takes the scenario's data directory as its argument."""
import math
import sqlite3
import sys
from pathlib import Path

DATA = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(".")
FAULTS = []


def job(name="Default", device="Local"):
    """The job file of that name, read only."""
    path = DATA / device / "Job" / f"{name}.job"
    if not path.exists():
        fail(f"there is no job {path.name} on {device}")
        finish()
    return sqlite3.connect(f"file:{path}?mode=ro", uri=True)


def rows(connection, query, *values):
    return connection.execute(query, values).fetchall()


def fail(text):
    FAULTS.append(text)


def same_text(what, expected, found):
    if expected != found:
        fail(f"{what}: expected {expected!r}, found {found!r}")


def same_number(what, expected, found, tolerance=0.0005):
    """None is an absent value, on either side."""
    if expected is None or found is None:
        if expected is not None or found is not None:
            fail(f"{what}: expected {expected!r}, found {found!r}")
        return
    if not math.isclose(float(expected), float(found), rel_tol=0.0, abs_tol=tolerance):
        fail(f"{what}: expected {expected}, found {found}")


def same_set(what, expected, found):
    expected, found = set(expected), set(found)
    for item in sorted(expected - found, key=str):
        fail(f"{what}: {item!r} is missing")
    for item in sorted(found - expected, key=str):
        fail(f"{what}: {item!r} is not expected")


def finish():
    for text in FAULTS:
        print(text, file=sys.stderr)
    sys.exit(1 if FAULTS else 0)
