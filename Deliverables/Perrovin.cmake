# Road stake and road check with a total station.
fieldstake_deliverable(Perrovin OBJECTS Corvane CorvaneTps CorvaneRoadBuild
    SOURCES Applications/TPS/Corvane/KVX_TpsStart.cpp)
