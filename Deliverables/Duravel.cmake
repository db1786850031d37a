# The road library that the rail application builds on, for a GNSS receiver.
fieldstake_deliverable(Duravel OBJECTS RoadCore RoadGps RoadForRail
    SOURCES Applications/GPS/Road/KVX_GpsStart.cpp)
