# Stakeout with the total station.
fieldstake_deliverable(Palmvira OBJECTS TpsStakeout SOURCES Applications/TPS/Stakeout/STO_TpsLoad.cpp LINKS Palmvir)
