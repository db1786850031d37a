# Reference geometry: lines, areas and alignments with chainage and offset, their design points, and the screens
# that list, show, import and edit them; and the reference line core that measures and stakes against them. It links
# the stakeout core rather than building it in, so that a process that runs a reference line application beside the
# stakeout holds one copy of each stakeout singleton; the reference line plug-ins link the stakeout sensor libraries
# likewise.
fieldstake_deliverable(Ambrosk OBJECTS RefGeometry RefGeometryMaths StringHelper RefLine LINKS Palmvir)
