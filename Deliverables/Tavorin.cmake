# Measuring and staking to a reference line with the total station. It links the reference geometry and the stakeout's sensor
# library, so that a process holds one copy of each stakeout singleton.
fieldstake_deliverable(Tavorin OBJECTS RefLineTps SOURCES Applications/TPS/RefLine/REF_TPS_Start.cpp LINKS Ambrosk Palmvira Palmvir)
