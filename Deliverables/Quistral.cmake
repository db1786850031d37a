# Tunnel stake and tunnel check, on the tunnel build of the road library.
fieldstake_deliverable(Quistral OBJECTS CorvaneTunnel SOURCES Applications/TPS/CORVANETUNNEL/KVT_Start.cpp
    LINKS Harnoval)
