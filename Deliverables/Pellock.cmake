# Machine guidance: the total station serves the computer of a construction machine on a serial link.
fieldstake_deliverable(Pellock OBJECTS PellockCore PellockLink SOURCES Applications/TPS/Pellock/PLK_Start.cpp)
