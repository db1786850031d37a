# Road stake and road check with a GNSS receiver.
fieldstake_deliverable(Wenlocar OBJECTS RoadCore RoadGps RoadForRoad
    SOURCES Applications/GPS/Road/KVX_GpsStart.cpp)
