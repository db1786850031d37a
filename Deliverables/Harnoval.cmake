# The road library that the tunnel application builds on.
fieldstake_deliverable(Harnoval OBJECTS RoadCore RoadTps RoadForTunnel
    SOURCES Applications/TPS/Road/KVX_TpsStart.cpp)
