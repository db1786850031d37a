# Reference geometry: lines, areas and alignments with chainage and offset, their design points, and the screens
# that list, show, import and edit them. The reference line applications link it.
fieldstake_deliverable(Ambrosk OBJECTS Plexar PlexarGeometry StringHelper)
