# The cross-section survey with a total station.
fieldstake_deliverable(Mirrodan OBJECTS CrossSectionsCore CrossSectionsTps
    SOURCES Applications/TPS/CrossSections/SXS_Start.cpp)
