# The sets of angles.
fieldstake_deliverable(Orvensk OBJECTS OrvenskCore SOURCES Applications/TPS/Orvensk/SOA_Start.cpp)
