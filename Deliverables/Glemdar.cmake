# Surfaces and volumes.
fieldstake_deliverable(Glemdar OBJECTS GlemdarCore TriangulationEngine SOURCES Applications/Common/Volumes/SUV_Start.cpp)
