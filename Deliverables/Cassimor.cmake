# The LandXML export and the export through a style sheet.
fieldstake_deliverable(Cassimor OBJECTS CassimorCore SOURCES Applications/Common/LandXmlExport/EXP_Start.cpp)
