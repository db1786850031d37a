# The reference plane with a total station.
fieldstake_deliverable(Jorvanel OBJECTS RefPlaneCore RefPlaneTps SOURCES Applications/TPS/RefPlane/REP_TPS_Start.cpp)
