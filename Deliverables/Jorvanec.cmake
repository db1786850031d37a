# The reference plane with a GNSS receiver.
fieldstake_deliverable(Jorvanec OBJECTS RefPlaneCore RefPlaneGps SOURCES Applications/GPS/RefPlane/REP_GPS_Start.cpp)
