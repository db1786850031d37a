# Rail stake and rail check with a GNSS receiver, on the road library's rail build.
fieldstake_deliverable(Rennavor OBJECTS CorvaneRail CorvaneRailGps
    SOURCES Applications/GPS/CorvaneRail/KVL_GpsStart.cpp LINKS Duravel)
