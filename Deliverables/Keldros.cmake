# The import of terrain models from DXF.
fieldstake_deliverable(Keldros OBJECTS KeldrosCore KeldrosReader ImportCommon ConverterScreens
    SOURCES Applications/Common/DtmImport/DTM_Start.cpp)
