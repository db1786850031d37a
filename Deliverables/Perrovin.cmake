# Road stake and road check with a total station.
fieldstake_deliverable(Perrovin OBJECTS RoadCore RoadTps RoadForRoad
    SOURCES Applications/TPS/Road/KVX_TpsStart.cpp)
