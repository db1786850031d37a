# Rail stake and rail check with a GNSS receiver, on the road library's rail build.
fieldstake_deliverable(Rennavor OBJECTS RailCore RailGps
    SOURCES Applications/Common/Rail/Sensor/KVL_RailStart.cpp LINKS Duravel)
