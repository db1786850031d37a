# The hidden point survey.
fieldstake_deliverable(Ulmerak OBJECTS UlmerakCore SOURCES Applications/TPS/ULMERAK/THP_Start.cpp)
