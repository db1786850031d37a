"""After file-case-gnss.keys the design folder holds the backup copy of ROAD2.XML, under its own case, and nothing
else."""
from readback import DATA, finish, same_set

same_set("Local/Data/XML", ["ROAD2.XMB"], [path.name for path in (DATA / "Local" / "Data" / "XML").iterdir()])
finish()
