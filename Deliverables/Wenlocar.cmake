# Road stake and road check with a GNSS receiver.
fieldstake_deliverable(Wenlocar OBJECTS Corvane CorvaneGps CorvaneRoadBuild
    SOURCES Applications/GPS/Corvane/KVX_GpsStart.cpp)
