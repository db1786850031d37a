# The road library that the rail application builds on, for a total station.
fieldstake_deliverable(Selvanic OBJECTS Corvane CorvaneTps CorvaneRailBuild
    SOURCES Applications/TPS/Corvane/KVX_TpsStart.cpp)
