# Surfaces and volumes.
fieldstake_deliverable(Glemdar OBJECTS GlemdarCore TriangulationEngine SOURCES Applications/Common/Glemdar/SUV_Start.cpp)
