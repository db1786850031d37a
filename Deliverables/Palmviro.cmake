# Stakeout with GNSS.
fieldstake_deliverable(Palmviro OBJECTS GpsStakeout SOURCES Applications/GPS/Stakeout/STO_GpsLoad.cpp LINKS Palmvir)
