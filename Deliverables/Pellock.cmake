# Machine guidance: the total station serves the computer of a construction machine on a serial link.
fieldstake_deliverable(Pellock OBJECTS PellockCore MachineLink SOURCES Applications/TPS/MachineGuidance/PLK_Start.cpp)
