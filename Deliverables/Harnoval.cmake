# The road library that the tunnel application builds on.
fieldstake_deliverable(Harnoval OBJECTS Corvane CorvaneTps CorvaneTunnelBuild
    SOURCES Applications/TPS/Corvane/KVX_TpsStart.cpp)
