"""After settings-version.keys the rail's offsets are stored under version 1, as the road's settings are."""
import sqlite3

from readback import DATA, finish, same_text

archive = sqlite3.connect(f"file:{DATA / 'settings.db'}?mode=ro", uri=True)
found = archive.execute("SELECT version FROM entries WHERE application = 12050 AND set_number = 26").fetchall()
same_text("the versions of the rail's offsets", [(1,)], found)
finish()
