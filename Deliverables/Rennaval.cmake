# Rail stake and rail check with a total station, on the road library's rail build.
fieldstake_deliverable(Rennaval OBJECTS CorvaneRail CorvaneRailTps
    SOURCES Applications/Common/CorvaneRail/Sensor/KVL_RailStart.cpp LINKS Selvanic)
