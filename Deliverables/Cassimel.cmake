# The import of LandXML into jobs of any kind.
fieldstake_deliverable(Cassimel OBJECTS CassimelCore SOURCES Applications/Common/Cassimel/IMP_Start.cpp)
