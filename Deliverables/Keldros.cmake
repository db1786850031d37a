# The import of terrain models from DXF.
fieldstake_deliverable(Keldros OBJECTS KeldrosCore KeldrosReader ConvertersCommon ConverterScreens
    SOURCES Applications/Common/Keldros/DTM_Start.cpp)
