# The total-station side of the combined GNSS and total-station operation, with machine guidance's link built in.
fieldstake_deliverable(Zephkor OBJECTS CombinedOperationTps CombinedOperationLink MachineLink SOURCES
    Applications/TPS/CombinedOperation/ZPH_TPS_Start.cpp)
