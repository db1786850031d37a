# Measuring and staking to a reference line with a GNSS receiver. It links the reference geometry and the stakeout's
# sensor library, so that a process holds one copy of each stakeout singleton.
fieldstake_deliverable(Tavoric OBJECTS RefLineGps SOURCES Applications/GPS/RefLine/REF_GPS_Start.cpp LINKS Ambrosk Palmviro Palmvir)
