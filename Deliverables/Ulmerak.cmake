# The hidden point survey.
fieldstake_deliverable(Ulmerak OBJECTS UlmerakCore SOURCES Applications/TPS/HiddenPoint/THP_Start.cpp)
