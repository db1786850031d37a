# The alignment editor.
fieldstake_deliverable(Fiorant OBJECTS AlignmentEditor RefGeometry RefGeometryMaths StringHelper
    SOURCES Applications/Common/AlignmentEditor/KVE_Start.cpp)
