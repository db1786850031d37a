# Rail stake and rail check with a total station, on the road library's rail build.
fieldstake_deliverable(Rennaval OBJECTS RailCore RailTps
    SOURCES Applications/Common/Rail/Sensor/KVL_RailStart.cpp LINKS Selvanic)
