/*
 * Writes a job's lines as alignments, the make-up of its layers and, for a tunnel, the shapes used
 * along its axis. Layers and lines come from the run, while profile types, rotations and station
 * assignments are read from the job's database; unique ids join the two. All tunnel data is nested
 * in the alignment that the caller marks as the tunnel axis: shapes by station first, then layers,
 * profile names and rotations. Elements refer to each other by name, so a name and the references
 * to it must be built the same way.
 */
#include "Maker/EXP_OlxRoadWriter.hpp"

#include "LandXml/EXP_CoordGeomWriter.hpp"
#include "UTL_Format.hpp"

namespace EXP {
namespace {

using TunnelLayerC = ODM::DbTunnelLayerAccessorC;

// The run's layers and the database share their unique ids, so the id of a layer is enough to
// reach its tunnel attributes.
TunnelLayerC GetTunnelLayer(const ODM::DbDatabaseC& oJob, const KSN::LayerC& oLayer)
{
    return TunnelLayerC(ODM::DbRefC(oJob, oLayer.GetUniqueId()));
}

/// Empty for a layer that has none.
const char* GetTunnelProfileType(const TunnelLayerC& oLayer)
{
    using enum TunnelLayerC::ProfileTypeT;
    // Absent and unrecognised stay apart: without the attribute the text is empty, while a stored
    // type outside the three below gives "unknown".
    if (!oLayer.Has(TunnelLayerC::ProfileType))
        return "";
    return FindName(oLayer.GetProfileType(),
                    {{PT_Vertical, "vertical"}, {PT_Perpendicular, "perpendicular"}, {PT_Horizontal, "horizontal"}},
                    "unknown");
}

// Serves both the `rotationTable` attribute of a layer and the `name` of the table itself, so that
// the reference finds its target: layer 17 gives "RotationTable17" in both places.
StringC GetRotationTableName(ODM::UniqueIdT nLayerId)
{
    return UTL::Format("RotationTable%d", nLayerId);
}

/// By the profile's id. One that is assigned more than once keeps its first station.
std::map<ODM::UniqueIdT, ODM::StationT> CollectTunnelProfileStations(const ODM::DbDatabaseC& oJob)
{
    std::map<ODM::UniqueIdT, ODM::StationT> oStations;
    // An assignment whose profile is its own axis is passed over and gives the axis no station.
    // `emplace` leaves an existing entry alone, so a profile assigned at 100 and then at 200 stays
    // at 100.
    for (const ODM::ProfileAssignmentRefC& oRef : ODM::SelectProfileAssignments(oJob))
        if (const ODM::DbProfileAssignmentC oAssignment = oRef.Get(); oAssignment.oProfile != oAssignment.oAxis)
            oStations.emplace(oAssignment.oProfile.GetUniqueId(), oAssignment.nStation);
    return oStations;
}

// The layer is kept beside the line because the two are written as nested elements, each with its
// own name.
struct ShapeC {
    KSN::LayerPtrC spLayer;
    KSN::StringlinePtrC spLine;
};

/// Every station that has a profile, with the shapes in use there, layer by layer.
std::map<ODM::StationT, std::vector<ShapeC>> CollectShapes(const RunC& oRun)
{
    const std::map<ODM::UniqueIdT, ODM::StationT> oStations = CollectTunnelProfileStations(oRun.GetJob());
    std::map<ODM::StationT, std::vector<ShapeC>> oShapes;
    // Stations are entered before any shape is looked up. One whose profiles are unused or have no
    // geometry therefore keeps an empty list and is still written, as a `TunnelProfile` without
    // layers. Profiles at the same station share one entry.
    for (const auto& [nProfileId, nStation] : oStations)
        oShapes.try_emplace(nStation);
    for (const KSN::LayerPtrC& spLayer : oRun.GetLayers()) {
        for (const KSN::StringlinePtrC& spLine : spLayer->GetStringlines()) {
            const auto itStation = oStations.find(spLine->GetUniqueId());
            // The test for geometry is what lets `WriteTagTunnelProfiles` dereference it without
            // asking again.
            if (itStation != oStations.end() && spLine->IsInUse() && spLine->GetGeometry())
                oShapes[itStation->second].push_back({spLayer, spLine});
        }
    }
    return oShapes;
}

} // namespace

void OlxRoadWriterC::WriteTagAlignment(const KSN::StringlineC& oLine, bool bTunnelAxis) const
{
    const KSN::LinePropertiesC& oProperties = oLine.GetProperties();
    // `name` is the run's name for the line, the same one that the layer lists use to refer to it;
    // `lineName` below is the line's own name.
    Tag("Alignment").Text("name", m_oRun.GetLineName(oLine)).Open();
    Tag("DisplayAttributes")
        .Text("lineName", oLine.GetName())
        .Text("lineColor", FormatColour(oProperties.ulColour))
        .Integer("lineWidth", oProperties.nWidth)
        .Text("lineStyle", GetLineStyleName(oProperties.nStyle))
        .Empty();
    // The tunnel's data has to be written before the alignment is closed, since it belongs inside.
    // An axis without any profile type in its layers is written like a plain line.
    if (bTunnelAxis && HasTunnelProfiles())
        WriteTagTunnelProfiles();
    Close();
}

void OlxRoadWriterC::WriteTagStringLineLayers() const
{
    Tag("KVXStringLineLayers").Open();
    for (const KSN::LayerPtrC& spLayer : m_oRun.GetLayers())
        WriteTagStringLineLayer(*spLayer);
    Close();
}

/// The first list names all the layer's lines, the excluded ones too.
void OlxRoadWriterC::WriteTagStringLineLayer(const KSN::LayerC& oLayer) const
{
    std::vector<StringC> astrAll;
    std::vector<StringC> astrExcluded;
    // Describes the layer as a whole: a single unsorted line clears it, and a layer without lines
    // counts as sorted.
    bool bSorted = true;
    for (const KSN::StringlinePtrC& spLine : oLayer.GetStringlines()) {
        astrAll.push_back(m_oRun.GetLineName(*spLine));
        if (!spLine->IsInUse())
            astrExcluded.push_back(m_oRun.GetLineName(*spLine));
        bSorted = bSorted && spLine->GetProperties().bSorted;
    }
    // A layer may have no centreline. The empty text then makes `TextIfAny` leave the attribute
    // out.
    const KSN::StringlinePtrC spCentreline = oLayer.GetLayerCentreline();
    Tag("KVXStringLineLayer")
        .Text("name", oLayer.GetName())
        .Text("inclStringlines", UTL::Join(astrAll, ","))
        .TextIfAny("centreLine", spCentreline ? m_oRun.GetLineName(*spCentreline) : StringC())
        .TextIfAny("excluded", UTL::Join(astrExcluded, ","))
        .Flag("sorted", bSorted)
        .Empty();
}

// One layer with a profile type is enough; the tunnel elements then cover all the layers,
// including those without a type.
bool OlxRoadWriterC::HasTunnelProfiles() const
{
    return std::ranges::any_of(m_oRun.GetLayers(), [this](const KSN::LayerPtrC& spLayer) {
        return GetTunnelLayer(m_oRun.GetJob(), *spLayer).Has(TunnelLayerC::ProfileType);
    });
}

void OlxRoadWriterC::WriteTagTunnelProfiles() const
{
    Tag("TunnelProfiles").Text("name", "").Text("desc", "").Open();
    // The map is ordered by station, so the profiles come out in ascending order along the axis,
    // whatever the order of the assignments.
    for (const auto& [nStation, aoShapes] : CollectShapes(m_oRun)) {
        // Asked before the station's element is opened. It returns nothing, so it could end the
        // loop only by throwing.
        m_oRun.CheckContinue();
        Tag("TunnelProfile").Length("sta", ODM::ToMetres(nStation)).Open();
        for (const ShapeC& oShape : aoShapes) {
            Tag("TunnelProfileLayer").Text("name", oShape.spLayer->GetName()).Open();
            Tag("TunnelCoordGeom").Text("name", oShape.spLine->GetName()).Open();
            CoordGeomWriterC(m_oRun).WriteTunnelElements(*oShape.spLine->GetGeometry());
            Close();
            Close();
        }
        Close();
    }
    WriteTagTunnelLayers();
    WriteTagTunnelProfileNames();
    WriteTagTunnelRotations();
    Close();
}

void OlxRoadWriterC::WriteTagTunnelLayers() const
{
    Tag("KVXTunnelLayers").Open();
    for (const KSN::LayerPtrC& spLayer : m_oRun.GetLayers()) {
        const TunnelLayerC oLayer = GetTunnelLayer(m_oRun.GetJob(), *spLayer);
        // Decides two attributes together: a layer that does not rotate gets no `rotationTable`.
        const bool bRotate = oLayer.GetRotateProfile();
        Tag("KVXTunnelLayer")
            .Text("name", spLayer->GetName())
            .Text("profileType", GetTunnelProfileType(oLayer))
            .Flag("show", true)
            .Flag("rotate", bRotate)
            .TextIfAny("rotationTable", bRotate ? GetRotationTableName(spLayer->GetUniqueId()) : StringC())
            .Empty();
    }
    Close();
}

void OlxRoadWriterC::WriteTagTunnelProfileNames() const
{
    Tag("KVXTunnelProfiles").Open();
    // The profiles are the layers' shapes: each layer's centreline is the tunnel's axis, written as its alignment.
    for (const KSN::LayerPtrC& spLayer : m_oRun.GetLayers())
        for (const KSN::StringlinePtrC& spLine : spLayer->GetStringlines())
            if (spLine->IsInUse() && spLine->GetUniqueId() != spLayer->GetCentrelineId())
                Tag("KVXTunnelProfile").Text("name", spLine->GetName()).Flag("show", true).Empty();
    Close();
}

void OlxRoadWriterC::WriteTagTunnelRotations() const
{
    // The enclosing element is opened only when the first table is due, so a job without rotations
    // gets no empty `KVXTunnelRotations`.
    LazyElementC oTables(m_oRun.GetOutput(), [this] { Tag("KVXTunnelRotations").Open(); });
    // These are the layers of the database, not those of the run, but the table names still match
    // because both sides use the same ids.
    for (const ODM::LayerRefC& oLayer : m_oRun.GetJob().SelectAll<ODM::LayerRefC>()) {
        const ODM::SelectionC<ODM::SuperElevationRefC> oRotations = ODM::SelectSuperElevations(oLayer);
        if (oRotations.IsEmpty())
            continue;
        oTables.Open();
        Tag("KVXTunnelRotationTable").Text("name", GetRotationTableName(oLayer.GetUniqueId())).Open();
        for (const ODM::SuperElevationRefC& oRef : oRotations) {
            const ODM::DbRoadSuperElevationC oRotation = oRef.Get();
            Tag("KVXTunnelRotation")
                .Length("staStart", oRotation.dStation)
                .Angle("Rotation", oRotation.dAngle)
                .Length("RotateOffsetVt", oRotation.dCentreHeight)
                .Length("RotateOffsetHz", oRotation.dCentreOffset)
                .Empty();
        }
        Close();
    }
    oTables.Close();
}

} // namespace EXP
