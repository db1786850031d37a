# The import of road and rail designs.
fieldstake_deliverable(Belmoric OBJECTS CorvaneImporters RoadConverter ConvertersCommon ConverterScreens
    SOURCES Applications/Common/CorvaneImporters/KVI_Start.cpp)
