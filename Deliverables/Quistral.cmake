# Tunnel stake and tunnel check, on the tunnel build of the road library.
fieldstake_deliverable(Quistral OBJECTS TunnelCore SOURCES Applications/TPS/Tunnel/KVT_Start.cpp
    LINKS Harnoval)
