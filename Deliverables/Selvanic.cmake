# The road library that the rail application builds on, for a total station.
fieldstake_deliverable(Selvanic OBJECTS RoadCore RoadTps RoadForRail
    SOURCES Applications/TPS/Road/KVX_TpsStart.cpp)
