# The cross-section survey with a total station.
fieldstake_deliverable(Mirrodan OBJECTS SurveyXSectionCore TpsSurveyXSection
    SOURCES Applications/TPS/SurveyXSection/SXS_Start.cpp)
