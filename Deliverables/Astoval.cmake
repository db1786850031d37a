# The key-in of points, lines, arcs and polylines.
fieldstake_deliverable(Astoval OBJECTS AstovalCore SOURCES Applications/Common/KeyIn/DDN_Start.cpp LINKS Palmvir)
