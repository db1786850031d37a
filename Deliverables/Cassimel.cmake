# The import of LandXML into jobs of any kind.
fieldstake_deliverable(Cassimel OBJECTS CassimelCore SOURCES Applications/Common/LandXmlImport/IMP_Start.cpp)
