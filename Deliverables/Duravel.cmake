# The road library that the rail application builds on, for a GNSS receiver.
fieldstake_deliverable(Duravel OBJECTS Corvane CorvaneGps CorvaneRailBuild
    SOURCES Applications/GPS/Corvane/KVX_GpsStart.cpp)
