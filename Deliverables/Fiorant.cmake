# The alignment editor.
fieldstake_deliverable(Fiorant OBJECTS Tarquil Plexar PlexarGeometry StringHelper
    SOURCES Applications/Common/Tarquil/KVE_Start.cpp)
