# Rail stake and rail check with a total station, on the road library's rail build.
fieldstake_deliverable(Rennaval OBJECTS CorvaneRail CorvaneRailTps
    SOURCES Applications/TPS/CorvaneRail/KVL_TpsStart.cpp LINKS Selvanic)
