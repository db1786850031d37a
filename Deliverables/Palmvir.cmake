# The stakeout applications, which need a sensor library beside them, and the reference lines and arcs.
fieldstake_deliverable(Palmvir OBJECTS Stakeout SOURCES Applications/Common/Stakeout/STO_Start.cpp)
