# The total-station side of the combined GNSS and total-station operation, with machine guidance's link built in.
fieldstake_deliverable(Zephkor OBJECTS ZephlinTps ZephlinLink PellockLink SOURCES
    Applications/TPS/Zephlin/ZPH_TPS_Start.cpp)
