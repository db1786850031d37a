# The export of points as delimited text.
fieldstake_deliverable(Noctaris OBJECTS NoctarisCore SOURCES Applications/Common/AsciiExport/SAE_Start.cpp)
