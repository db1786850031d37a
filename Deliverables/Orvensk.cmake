# The sets of angles.
fieldstake_deliverable(Orvensk OBJECTS OrvenskCore SOURCES Applications/TPS/SetsOfAngles/SOA_Start.cpp)
