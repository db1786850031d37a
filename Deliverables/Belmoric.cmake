# The import of road and rail designs.
fieldstake_deliverable(Belmoric OBJECTS RoadImport RoadConverter ImportCommon ConverterScreens
    SOURCES Applications/Common/RoadImport/KVI_Start.cpp)
