# Rail stake and rail check with a GNSS receiver, on the road library's rail build.
fieldstake_deliverable(Rennavor OBJECTS CorvaneRail CorvaneRailGps
    SOURCES Applications/Common/CorvaneRail/Sensor/KVL_RailStart.cpp LINKS Duravel)
