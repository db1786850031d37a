/*
 * Shows a job's points and features as map layers. Points come from the MapPointsC of the job or,
 * under a filter that is not too large, from a list the layer reads for itself; features are
 * cached in the layer, their shapes being read when first visited. Revision numbers of the
 * database tell the layers when their own copies are out of date. Visited objects carry the
 * database's unique id as key, from which MakeItem() builds the reference for the selection. At
 * the end, CAD entities are made from vertices and turned back into them.
 */
#include "Map/QAF_JobLayers.hpp"

#include "GMP_Line.hpp"
#include "GMP_Polycurve.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "Map/QAF_MapPainter.hpp"
#include "Map/QAF_MapPoints.hpp"
#include "Map/QAF_MapSettings.hpp"
#include "UTL_Quantity.hpp"

namespace QAF {

RSC::PictureT GetPointClassSymbol(const ODM::PointSummaryC& oPoint)
{
    if (oPoint.eClass == ODM::PC_Reference)
        return RSC::PIC_Station;
    // Depends on the order of the point classes. The range is tested before the source, so an
    // imported point of class PC_Averaged still gets the symbol for measured points.
    if (oPoint.eClass >= ODM::PC_Averaged && oPoint.eClass <= ODM::PC_Navigated)
        return RSC::PIC_MeasuredPoint;
    return oPoint.eSource == ODM::PS_Imported || oPoint.eClass == ODM::PC_Estimated ? RSC::PIC_DesignPoint
                                                                                    : RSC::PIC_ControlPoint;
}

namespace {

GUI::CurveDrawingInfoC ToStyle(const ODM::DbDisplayC& oDisplay, GUI::ColourC oDefault)
{
    // The cast keeps the lowest eight bits after the shift: 0x12AB34 gives 0x12 for 16, 0xAB for 8
    // and 0x34 for 0.
    const auto Channel = [&](int nShift) { return static_cast<std::uint8_t>(oDisplay.nColour >> nShift); };
    // Keeps the width within 1 to 6, so a stored 0 still draws a line and a 9 becomes 6.
    GUI::CurveDrawingInfoC oStyle{.nWidth = std::clamp(oDisplay.nWidth, 1, 6)};
    // A stored colour of 0 stands for the layer's default, which black, being 0 too, therefore
    // also gets.
    oStyle.oColour = oDisplay.nColour == 0 ? oDefault : GUI::ColourC{Channel(16), Channel(8), Channel(0)};
    if (oDisplay.eStyle == ODM::DbDisplayC::LS_Dash)
        oStyle.ulPattern = GUI::PATTERN_DASHED;
    else if (oDisplay.eStyle == ODM::DbDisplayC::LS_Dot)
        oStyle.ulPattern = GUI::PATTERN_DOTTED;
    else if (oDisplay.eStyle != ODM::DbDisplayC::LS_Solid)
        oStyle.ulPattern = GUI::PATTERN_DASH_DOT;
    return oStyle;
}

} // namespace

// The old selection is gone even if the new object cannot be selected.
bool DbLayerC::SelectOnly(ODM::UniqueIdT nId)
{
    GetSelection().Clear();
    return Select(nId);
}

// The points are fetched through GetDatabase() because oJob has already been moved into the base
// class.
DbPointLayerC::DbPointLayerC(int nId, ODM::DbDatabaseC oJob)
    : DbLayerC(nId, LK_Points, std::move(oJob)), m_spPoints(MapPointsC::Of(GetDatabase()))
{
}

ODM::PointRefC DbPointLayerC::GetSelectedPoint() const
{
    const auto spItem = GetSelection().GetItem<DbPointMapItemC>();
    return spItem && spItem->GetGeometry() ? spItem->GetPointRef() : ODM::PointRefC();
}

GMP::ExtentC DbPointLayerC::GetExtent()
{
    // The extent of m_spPoints takes in points that a filter hides, so it is used only without
    // one.
    return HasFilter() ? LayerC::GetExtent() : m_spPoints->GetExtent();
}

void DbPointLayerC::Draw(MapPainterC& oPainter)
{
    // Set just for the time of the drawing, which lets Visit() tell it from other visits, where
    // points must not be thinned out.
    m_poPainter = &oPainter;
    LayerC::Draw(oPainter);
    m_poPainter = nullptr;
}

void DbPointLayerC::VisitPoint(const ODM::PlacedPointC& oPoint, const VisitorT& fnVisit)
{
    const bool bSelected = GetSelection().HasId(oPoint.nId);
    if (oPoint.nFlags & ODM::PF_Deleted)
        return;
    // With a filter, the filter alone decides. Without one, a single point stands for those that
    // share its name: of three points called "P1" the first is shown, and another of them only
    // while it is selected.
    if (HasFilter() ? !Passes(oPoint.nId) : !oPoint.bFirstOfName && !bSelected)
        return;
    fnVisit({.lKey = oPoint.nId,
             .pstrName = &oPoint.strName,
             .oPlace = {oPoint.dEast, oPoint.dNorth, oPoint.dHeight},
             .oSymbol = m_eSymbol == RSC::PIC_None ? GetPointClassSymbol(oPoint) : m_eSymbol,
             .bSelected = bSelected});
}

const std::vector<ODM::PlacedPointC>* DbPointLayerC::GetFilteredPoints()
{
    // A list of a whole large job is better served by what is in view.
    constexpr std::size_t MOST_READ_BY_ID = 20000;
    if (!HasFilter() || GetFilterSize() > MOST_READ_BY_ID || !GetDatabase().IsOpen())
        return nullptr;
    // While the job is being written, the list read before is used as it is; if there is none yet,
    // it is read all the same.
    if (IsJobBeingWritten() && m_oFilteredFor)
        return &m_aoFiltered;
    const std::pair oNow(GetFilterChanges(), GetDatabase().GetRevision(ODM::DbDatabaseC::EV_PointsChanged));
    if (m_oFilteredFor != oNow) {
        // Either a changed filter or changed points make the pair differ. It is noted before
        // reading, so a failed read is not tried again at each redraw but after the next change.
        m_oFilteredFor = oNow;
        m_aoFiltered.clear();
        ReadFromJob([&] { m_aoFiltered = ODM::ReadPlacedPoints(GetDatabase(), GetFilter()); }, MSG_Silent);
        // GetLabel() finds points in this list by binary search on the id and needs this order.
        std::ranges::sort(m_aoFiltered, {}, &ODM::PlacedPointC::nId);
    }
    return &m_aoFiltered;
}

void DbPointLayerC::Visit(const GMP::ExtentC& oBox, const VisitorT& fnVisit)
{
    if (const std::vector<ODM::PlacedPointC>* paoFiltered = GetFilteredPoints()) {
        for (const ODM::PlacedPointC& oPoint : *paoFiltered) {
            if (oBox.Contains(oPoint.dEast, oPoint.dNorth))
                VisitPoint(oPoint, fnVisit);
        }
        return;
    }
    if (!m_poPainter) {
        for (const ODM::PlacedPointC& oPoint : m_spPoints->Read(oBox).aoPoints)
            VisitPoint(oPoint, fnVisit);
        return;
    }

    // When drawing, the view may hold a thinned selection of the points, marked by bSpread;
    // otherwise it is used like a plain read.
    const MapPointsC::ViewC& oView = m_spPoints->ReadForDrawing(oBox, m_poPainter->GetSymbolGrid());
    if (!oView.bSpread) {
        for (const ODM::PlacedPointC& oPoint : oView.aoPoints)
            VisitPoint(oPoint, fnVisit);
        return;
    }
    m_poPainter->SetCrowded(oView.nInGrid);
    for (const ODM::PlacedPointC& oPoint : oView.aoPoints) {
        // Selected points are left out here and visited below, so that none appears twice. They
        // need the second loop because the thinned view may lack them, and coming last they are
        // drawn over the others.
        if (!GetSelection().HasId(oPoint.nId))
            VisitPoint(oPoint, fnVisit);
    }
    for (const MapItemPtrC& spItem : GetSelection()) {
        // Null if the selected point is no longer among the job's points.
        const ODM::PlacedPointC* poPoint = m_spPoints->Find(static_cast<ODM::UniqueIdT>(spItem->GetId()));
        if (poPoint && oBox.Contains(poPoint->dEast, poPoint->dNorth))
            VisitPoint(*poPoint, fnVisit);
    }
}

MapItemPtrC DbPointLayerC::MakeItem(MapIdT lKey)
{
    return std::make_shared<DbPointMapItemC>(ODM::PointRefC(GetDatabase(), static_cast<ODM::UniqueIdT>(lKey)));
}

StringC DbPointLayerC::GetLabel(const MapObjectC& oObject, const MapSettingsC& oSettings)
{
    const auto nId = static_cast<ODM::UniqueIdT>(oObject.lKey);
    const ODM::PlacedPointC* poPoint = nullptr;
    // Looks in the same source as Visit(), so that the label fits the point that was drawn. If the
    // point is not found there, the name carried by the object has to do.
    if (const std::vector<ODM::PlacedPointC>* paoFiltered = GetFilteredPoints()) {
        const auto itPoint = std::ranges::lower_bound(*paoFiltered, nId, {}, &ODM::PlacedPointC::nId);
        poPoint = itPoint != paoFiltered->end() && itPoint->nId == nId ? &*itPoint : nullptr;
    } else {
        poPoint = m_spPoints->Find(nId);
    }
    if (!poPoint)
        return *oObject.pstrName;
    const ODM::PlacedPointC& oPoint = *poPoint;
    std::vector<StringC> astrLines;
    if (oSettings.bShowNames || oObject.bSelected)
        astrLines.push_back(oPoint.strName);
    if (oSettings.bShowCodes && !oPoint.strCode.IsEmpty())
        astrLines.push_back(oPoint.strCode);
    // A point without a height has a value that is not finite and gets no line for it.
    if (oSettings.bShowHeights && IsFinite(oPoint.dHeight))
        astrLines.push_back(UTL::FormatValue(UTL::Q_Distance, oPoint.dHeight));
    return UTL::Join(astrLines, "\n");
}

DbFeatureLayerC::DbFeatureLayerC(int nId, KindT eKind, ODM::DbDatabaseC oJob, ODM::FeatureFilterC oCriterion,
                                 GUI::ColourC oColour)
    : DbLayerC(nId, eKind, std::move(oJob)), m_oCriterion(std::move(oCriterion)), m_oColour(oColour)
{
    // Added to whatever the caller's criterion excludes, so deleted features do not show in any of
    // these layers.
    m_oCriterion.nExcludedFlags |= ODM::FF_Deleted;
}

ODM::FeatureRefC DbFeatureLayerC::GetSelectedFeature() const
{
    const auto spItem = GetSelection().GetItem<DbFeatureMapItemC>();
    return spItem ? spItem->GetFeatureRef() : ODM::FeatureRefC();
}

// Brings the cache up to date in two grades: changed points void the shapes that stand on them,
// changed features void the whole list. While the job is closed or being written the cache stays
// as it is.
void DbFeatureLayerC::FollowJob()
{
    if (!GetDatabase().IsOpen() || IsJobBeingWritten())
        return;
    // Lines and areas stand on job points: when points have changed, they are read again where those now lie.
    const std::uint64_t ulPoints = GetKind() == LK_Lines || GetKind() == LK_Areas
                                       ? GetDatabase().GetRevision(ODM::DbDatabaseC::EV_PointsChanged)
                                       : 0;
    // The exchange notes the new revision and compares the old one in one step. For layers that do
    // not stand on points both are 0, so their shapes are kept. The ids stay in the map, and each
    // shape is read again by the next visit that needs it.
    if (std::exchange(m_ulPointsRevision, ulPoints) != ulPoints) {
        for (auto& [nId, oFeature] : m_oFeatures)
            oFeature.reset();
    }
    const std::uint64_t ulRevision = GetDatabase().GetRevision(ODM::DbDatabaseC::EV_FeaturesChanged);
    if (std::exchange(m_oRevision, ulRevision) == ulRevision)
        return;
    m_oFeatures.clear();
    ReadFromJob(
        [this] {
            // Indexing alone creates an entry without a shape, so a large job costs little more
            // than its ids until Visit() asks for the rest.
            for (const ODM::FeatureRefC& oFeature : ODM::SelectFeatures(GetDatabase(), m_oCriterion))
                m_oFeatures[oFeature.GetUniqueId()];
        },
        MSG_Silent);
}

// If reading fails, an empty feature is returned, and Visit() stores it like any other; it is thus
// not read again at every redraw.
DbFeatureLayerC::FeatureC DbFeatureLayerC::ReadFeature(ODM::UniqueIdT nId) const
{
    FeatureC oRead;
    ReadFromJob(
        [&] {
            const ODM::FeatureRefC oFeature(GetDatabase(), nId);
            const ODM::FeatureSummaryC oSummary = oFeature.GetSummary();
            const bool bOnPoints = GetKind() == LK_Lines || GetKind() == LK_Areas;
            oRead = {
                oSummary.strName, ToStyle(oSummary.oDisplay, m_oColour),
                MapShapeC(bOnPoints ? ODM::FeatureManagerC::GetCurrentGeometry(oFeature) : oFeature.GetGeometry())};
        },
        MSG_Silent);
    return oRead;
}

void DbFeatureLayerC::Visit(const GMP::ExtentC& oBox, const VisitorT& fnVisit)
{
    FollowJob();
    // The selected come last, to be drawn on top.
    for (const bool bSelected : {false, true}) {
        for (auto& [nId, oFeature] : m_oFeatures) {
            if (!Passes(nId) || GetSelection().HasId(nId) != bSelected)
                continue;
            // The extent is known only from the shape, so the first visit reads every feature that
            // passes the filter, even those outside the box. The object handed on points into this
            // entry, which holds until FollowJob() next drops it.
            if (!oFeature)
                oFeature = ReadFeature(nId);
            if (Overlap(oFeature->oShape.GetExtent(), oBox))
                fnVisit({nId, &oFeature->strName, &oFeature->oShape, {}, RSC::PIC_Cross, oFeature->oStyle, bSelected});
        }
    }
}

MapItemPtrC DbFeatureLayerC::MakeItem(MapIdT lKey)
{
    return std::make_shared<DbFeatureMapItemC>(ODM::FeatureRefC(GetDatabase(), static_cast<ODM::UniqueIdT>(lKey)));
}

StringC DbFeatureLayerC::GetLabel(const MapObjectC& oObject, const MapSettingsC& oSettings)
{
    // The selected feature shows its name even when names are switched off.
    return oSettings.bShowNames || oObject.bSelected ? *oObject.pstrName : StringC();
}

DbLineLayerC::DbLineLayerC(int nId, ODM::DbDatabaseC oJob, GUI::ColourC oColour)
    : DbFeatureLayerC(nId, LK_Lines, std::move(oJob), {.nShapeMask = ODM::SHAPES_LINES}, oColour)
{
}

DbAreaLayerC::DbAreaLayerC(int nId, ODM::DbDatabaseC oJob)
    : DbFeatureLayerC(nId, LK_Areas, std::move(oJob), {.nShapeMask = ODM::SHAPES_AREAS}, GUI::COLOUR_GREEN)
{
}

DbDtmLayerC::DbDtmLayerC(int nId, ODM::DbDatabaseC oJob)
    : DbFeatureLayerC(nId, LK_Dtm, std::move(oJob), {.eRole = ODM::FR_TerrainModel}, GUI::COLOUR_BROWN.WithAlpha(130))
{
}

CadLayerC::CadLayerC(int nId, ODM::DbDatabaseC oJob)
    : DbFeatureLayerC(nId, LK_Cad, std::move(oJob), {.eRole = ODM::FR_CadEntity}, GUI::COLOUR_GREY)
{
}

ODM::FeatureRefC AddCadEntity(const ODM::DbDatabaseC& oJob, const StringC& strName,
                              const std::vector<GMP::Point3DC>& aoVertices)
{
    // A bare path has no shape, so lists of lines and areas pass it over.
    const auto spPath = GMP::MakeCounted<GMP::PathC>();
    // Starts at the second vertex: three vertices give two segments, while one or none gives an
    // empty path.
    for (std::size_t nVertex = 1; nVertex < aoVertices.size(); ++nVertex)
        spPath->AddSegment(GMP::LineC(aoVertices[nVertex - 1], aoVertices[nVertex]));

    ODM::DbFeatureC oEntity;
    oEntity.strName = strName;
    oEntity.eRole = ODM::FR_CadEntity;
    oEntity.nFlags = ODM::FF_NotExported;
    // A single vertex is stored as a point, because a path without segments would lose its place.
    oEntity.spGeometry = aoVertices.size() == 1 ? aoVertices.front().CloneGeometry() : GMP::GeometryPtrC(spPath);
    return oJob.Add(oEntity);
}

// Reverses AddCadEntity(): a point gives one vertex and a chain its corners. Geometry of another
// kind, or an empty chain, gives an empty list.
std::vector<GMP::Point3DC> GetCadVertices(const ODM::FeatureRefC& oEntity)
{
    const GMP::GeometryPtrC spGeometry = oEntity.GetGeometry();
    if (const auto spPoint = GMP::DynamicCast<GMP::Point3DC>(spGeometry))
        return {*spPoint};
    const auto spChain = GMP::DynamicCast<GMP::ChainC>(spGeometry);
    if (!spChain || spChain->IsEmpty())
        return {};
    std::vector<GMP::Point3DC> aoVertices;
    for (const GMP::SegmentPtrC& spSegment : spChain->GetSegments())
        aoVertices.push_back(spSegment->GetFromPoint());
    // The loop has taken the start of each segment, so an open chain A-B-C still lacks C. In a
    // closed chain A-B-C-A the end is the start again, and leaving it out gives A, B, C without a
    // repeated vertex.
    if (spChain->GetToPoint() != spChain->GetFromPoint())
        aoVertices.push_back(spChain->GetToPoint());
    return aoVertices;
}

} // namespace QAF
