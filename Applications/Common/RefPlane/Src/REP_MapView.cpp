/*
 * Shows a plane task on a map, either in plan or face-on, with points and lines projected onto the
 * plane. The base controller creates the layers, switches between the two views and draws the
 * face-on content; the derived controllers supply the plane through GetPlane and feed in
 * positions, selections or definition points. Layers for both views exist side by side, and
 * switching shows one group and hides the other. Derived controllers attach their observers after
 * the base has been shown and detach them before it closes. The view last used on a plane task is
 * kept in the configuration archive.
 */
#include "REP_MapView.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "GMP_Line.hpp"
#include "GMP_Polycurve.hpp"
#include "GUI_ComboLineCtrl.hpp"
#include "Map/QAF_GraphicsLayer.hpp"
#include "Measure/QAF_SurveyModel.hpp"
#include "ODM_Feature.hpp"
#include "ODM_Point.hpp"
#include "Points/QAF_GeometryPointIterator.hpp"
#include "REP_DefineRefPlaneModel.hpp"
#include "REP_Texts.hpp"
#include "UTL_Verify.hpp"

namespace REP {

namespace {

/// The archive entry of the view last chosen on a plane task.
constexpr int VIEW_SET = 5;
// LoadPlaneViewFlag accepts an entry with exactly this number, so a change to what
// StorePlaneViewFlag writes needs a new one.
constexpr std::uint32_t VIEW_VERSION = 1;
/// How far the chords that draw a line in plane view may stray from it.
constexpr double FLATTEN_TOLERANCE = 0.01;

// A missing entry, a missing version or a different version all give false, which means plan view.
// The single flag read here must match what StorePlaneViewFlag writes.
bool LoadPlaneViewFlag()
{
    CPI::ConfigSetArchiveC oArchive(APPLICATION, VIEW_SET);
    if (!oArchive.Load())
        return false;
    const std::optional<std::uint32_t> oVersion = oArchive.GetVersionNumber();
    return VERIFY(oVersion) && *oVersion == VIEW_VERSION && oArchive.ReadBool(false);
}

void StorePlaneViewFlag(bool bPlaneView)
{
    CPI::ConfigSetArchiveC oArchive(APPLICATION, VIEW_SET, VIEW_VERSION);
    oArchive.WriteBool(bPlaneView);
    VERIFY(oArchive.Store());
}

/// Where a grid position lies on the plane view's map: plane X and Z.
std::optional<GMP::Point3DC> ToFaceOn(const REP_PlaneC& oPlane, double dEast, double dNorth, double dHeight)
{
    GMP::Point3DC oPoint(dEast, dNorth, dHeight);
    // A point without a height has no place on the plane, because all three job coordinates enter
    // into plane X and Z.
    if (!oPoint.HasPlanPosition() || IsUndefined(dHeight) || !oPlane.TransformToPlane(oPoint))
        return std::nullopt;
    // Plane Y is the distance off the plane and is dropped; plane Z takes its place as the map's
    // second axis. Plane coordinates (4.0, 0.3, 2.5) are thus drawn at (4.0, 2.5).
    return GMP::Point3DC(oPoint.GetX(), oPoint.GetZ(), 0.0);
}

} // namespace

RepMapControllerC::RepMapControllerC(ODM::DbDatabaseC oJob, int nLayerKinds)
    : m_oJob(std::move(oJob)), m_nLayerKinds(nLayerKinds)
{
    // Uses the member, as the parameter has already been moved from.
    SetDatabase(m_oJob);
    GetToolbar().SetCommand(QAF::MTB_SwitchView,
                            QAF::MakeCommand([this] { SetPlaneView(!m_bPlaneView); },
                                             [this] { return IsPlaneTask() && CanShowPlaneView(); }));
}

RepMapControllerC::~RepMapControllerC() = default;

void RepMapControllerC::CreateMapLayers()
{
    // OnShow can come more than once, but the layers are made once. They are not made in the
    // constructor because GetPlanePointIds is supplied by a derived class, which a base
    // constructor cannot reach.
    if (m_bLayersCreated)
        return;
    m_bLayersCreated = true;
    if (m_nLayerKinds & LK_LINES_AREAS) {
        MakeLayer<QAF::DbLineLayerC>(LID_Lines, m_oJob);
        MakeLayer<QAF::DbAreaLayerC>(LID_Areas, m_oJob);
    }
    if (m_nLayerKinds & LK_PLANE_POINTS) {
        auto& oLayer = MakeLayer<QAF::DbPointLayerC>(LID_PlanePoints, m_oJob);
        oLayer.SetFilter(GetPlanePointIds());
    }
    if (m_nLayerKinds & LK_ALL_POINTS)
        MakeLayer<QAF::DbPointLayerC>(LID_AllPoints, m_oJob);
    MakeLayer<QAF::CadLayerC>(LID_Cad, m_oJob);
    // Made for every kind of map, since the face-on view draws points and lines alike into this
    // one layer.
    MakeLayer<QAF::GraphicsLayerC>(LID_FaceOnPoints);
    // The two track layers are made together, one for each view; ShowTarget does nothing unless it
    // finds both.
    if (m_nLayerKinds & LK_TRACK) {
        MakeLayer<QAF::TrackLayerC>(LID_Track);
        MakeLayer<QAF::TrackLayerC>(LID_FaceOnTrack);
    }
}

void RepMapControllerC::OnShow()
{
    CreateMapLayers();
    // The view last chosen, on a plane task only; a plane that cannot be shown leaves the plan.
    const bool bPlaneView = IsPlaneTask() && LoadPlaneViewFlag();
    GetToolbar().EnableButton(QAF::MTB_SwitchView, IsPlaneTask());
    // Set to the opposite of the wanted view so that SetPlaneView sees a change and fits the map
    // when it grants the request.
    m_bPlaneView = !bPlaneView;
    SetPlaneView(bPlaneView);
    MapDialogC::OnShow();
}

void RepMapControllerC::OnClose(int nExitCode)
{
    // Other tasks leave the stored choice alone. What is stored is the view actually shown, so a
    // fallback to plan is remembered as plan.
    if (IsPlaneTask())
        StorePlaneViewFlag(m_bPlaneView);
    MapDialogC::OnClose(nExitCode);
}

// The coordinates are fetched only to learn whether they exist; their values are overwritten from
// call to call and then dropped. A plane needs an origin, a view direction and an up vector to be
// shown face-on.
bool RepMapControllerC::CanShowPlaneView() const
{
    REP_PlaneC oPlane;
    double dX = 0.0, dY = 0.0, dZ = 0.0;
    return GetPlane(oPlane) && !oPlane.IsEmpty() && oPlane.GetOrigin(dX, dY, dZ) &&
           oPlane.GetViewDirection(dX, dY, dZ) && oPlane.GetUpVector(dX, dY, dZ);
}

// Asks for a view and returns the one that was set: a request for the plane view falls back to
// plan if the task has no plane or the plane cannot be shown. Everything that depends on the view
// is set again here, even if the view stays the same.
bool RepMapControllerC::SetPlaneView(bool bPlaneView)
{
    REP_PlaneC oPlane;
    // GetPlane stands last because it also fills oPlane, which FillFaceOnPoints needs below. A
    // request for the plan skips the whole test.
    if (bPlaneView && (!IsPlaneTask() || !CanShowPlaneView() || !GetPlane(oPlane)))
        bPlaneView = false;
    // Compared before the member is overwritten; afterwards the old view would be lost.
    const bool bChanged = bPlaneView != m_bPlaneView;
    m_bPlaneView = bPlaneView;
    if (m_bPlaneView)
        FillFaceOnPoints(oPlane);
    SetViewMode(m_bPlaneView ? VM_Local : VM_Plan);
    // A view onto the plane shows the face true to its shape: both of its axes are distances in the plane, and the
    // up one is no height to stretch.
    SetHeightsStretched(false);
    // Seen from the positive side, plane X runs to the left.
    SetMirrored(m_bPlaneView);
    SetInfoText(m_bPlaneView ? StringC(I_PLANE_VIEW) : StringC());
    ShowViewLayers();
    // The target is placed again from the stored position, because its face-on mark exists only
    // while the plane view is on.
    ShowTarget(m_oTarget, m_eTargetSymbol);
    // Fits only after a real change, so that setting the same view again keeps the user's zoom.
    if (bChanged)
        FitView();
    return bPlaneView;
}

// Brings the map up to date after the points or the plane have changed. The plan's point filter is
// renewed in either view, so it is right when the user switches back. If the plane is gone, the
// map returns to plan; otherwise the face-on content is redrawn without touching the zoom.
void RepMapControllerC::RefreshPlaneView()
{
    REP_PlaneC oPlane;
    if (auto* poPoints = GetLayer<QAF::DbPointLayerC>(LID_PlanePoints))
        poPoints->SetFilter(GetPlanePointIds());
    if (!m_bPlaneView)
        return;
    if (!GetPlane(oPlane) || !CanShowPlaneView()) {
        SetPlaneView(false);
        return;
    }
    FillFaceOnPoints(oPlane);
}

// Keeps one group visible at a time. The lists also name layers that m_nLayerKinds may have left
// out, so ShowLayer is called for ids without a layer.
void RepMapControllerC::ShowViewLayers()
{
    for (const int nLayer : {LID_AllPoints, LID_Lines, LID_Areas, LID_Track, LID_PlanePoints, LID_Cad})
        ShowLayer(nLayer, !m_bPlaneView);
    for (const int nLayer : {LID_FaceOnPoints, LID_FaceOnTrack})
        ShowLayer(nLayer, m_bPlaneView);
}

// Rebuilds the whole layer, lines included, instead of updating it. A map of all points takes them
// from the job without deleted ones and with one per name; otherwise the definition points are
// used, also without deleted ones. Points that ToFaceOn cannot place are left out.
void RepMapControllerC::FillFaceOnPoints(const REP_PlaneC& oPlane)
{
    auto* poLayer = GetLayer<QAF::GraphicsLayerC>(LID_FaceOnPoints);
    if (!poLayer)
        return;
    poLayer->Clear();
    std::vector<ODM::PointSummaryC> aoPoints;
    if (m_nLayerKinds & LK_ALL_POINTS) {
        ODM::PointFilterC oFilter;
        oFilter.nExcludedFlags = ODM::PF_Deleted;
        oFilter.bOnePerName = true;
        aoPoints = ODM::ReadPoints(m_oJob, oFilter);
    } else if (m_nLayerKinds & LK_PLANE_POINTS) {
        for (const ODM::PlacedPointC& oPoint : ODM::ReadPlacedPoints(m_oJob, GetPlanePointIds()))
            if ((oPoint.nFlags & ODM::PF_Deleted) == 0)
                aoPoints.push_back(oPoint);
    }
    // Numbers run on through points and curves so that no id in the layer occurs twice: after 12
    // placed points, the first curve gets 13.
    int nId = 0;
    for (const ODM::PointSummaryC& oPoint : aoPoints)
        if (const auto oPlace = ToFaceOn(oPlane, oPoint.dEast, oPoint.dNorth, oPoint.dHeight))
            poLayer->AddPoint(++nId, QAF::MC_Fix, *oPlace, {QAF::GetPointClassSymbol(oPoint)}, oPoint.strName);
    if (m_nLayerKinds & LK_LINES_AREAS)
        FillFaceOnLines(oPlane, *poLayer, nId);
}

void RepMapControllerC::FillFaceOnLines(const REP_PlaneC& oPlane, QAF::GraphicsLayerC& oLayer, int nId) const
{
    // Each line and area as the chords that draw it, with its name; an area keeps its fill. Stretches without
    // heights are left out.
    for (const ODM::FeatureRefC& oFeature : ODM::SelectFeatures(
             m_oJob, {.nShapeMask = ODM::SHAPES_LINES | ODM::SHAPES_AREAS, .nExcludedFlags = ODM::FF_Deleted})) {
        const auto spCurve = oFeature.GetGeometry<GMP::CurveC>();
        if (!spCurve)
            continue;
        const bool bArea = spCurve->GetGeometryType() == GMP::GeometryC::GT_Area2D ||
                           spCurve->GetGeometryType() == GMP::GeometryC::GT_Area3D;
        // The curve is built in two dimensions even for 3D features, since ToFaceOn has already
        // taken out the depth.
        const GMP::RefCountPtrC<GMP::PolycurveC> spFaceOn =
            GMP::PolycurveC::CreateOfType(bArea ? GMP::GeometryC::GT_Area2D : GMP::GeometryC::GT_Polyline2D);
        for (const GMP::CurveC::StrokeT& oStroke : spCurve->Flatten(FLATTEN_TOLERANCE)) {
            // Starts empty for each stroke, so that the end of one stroke is not joined to the
            // start of the next.
            std::optional<GMP::Point3DC> oFrom;
            for (const GMP::CoordC& oCoord : oStroke) {
                const auto oTo = ToFaceOn(oPlane, oCoord.dX, oCoord.dY, oCoord.dZ);
                // A chord needs both of its ends. If the third of five coordinates has no height,
                // chords 1-2 and 4-5 are drawn and the two that touch the third are dropped.
                if (oFrom && oTo)
                    spFaceOn->AddSegment(GMP::LineC(*oFrom, *oTo));
                oFrom = oTo;
            }
        }
        // A feature without a single placeable chord gets neither a curve nor a number.
        if (spFaceOn->IsEmpty())
            continue;
        const GUI::CurveDrawingInfoC oStyle{.oColour = bArea ? GUI::COLOUR_GREEN : GUI::COLOUR_BLACK};
        oLayer.AddCurve(++nId, QAF::MC_Fix, spFaceOn, oStyle, oFeature.GetName());
    }
}

void RepMapControllerC::ShowTarget(const SDI::PositionC& oGrid, RSC::PictureT eSymbol)
{
    // Remembered before the layers are looked up, so that SetPlaneView can show the target again
    // later. SetPlaneView passes these very members, in which case the assignments change nothing.
    m_oTarget = oGrid;
    m_eTargetSymbol = eSymbol;
    auto* poPlan = GetLayer<QAF::TrackLayerC>(LID_Track);
    auto* poFaceOn = GetLayer<QAF::TrackLayerC>(LID_FaceOnTrack);
    if (!poPlan || !poFaceOn)
        return;
    const GMP::Point3DC oPole = ToMapPoint(oGrid);
    // A position that cannot be drawn takes the old mark away; otherwise the target would seem to
    // stand still at its last place.
    if (oPole.HasPlanPosition())
        poPlan->SetTrackingObject(QAF::TrackLayerC::TRACK_Target, oPole, {eSymbol});
    else
        poPlan->RemoveTrackingObject(QAF::TrackLayerC::TRACK_Target);
    REP_PlaneC oPlane;
    // The face-on mark needs the plane view, a plane, and a position with plan and height. If one
    // is lacking, the mark is removed below.
    const auto oOnPlane = m_bPlaneView && GetPlane(oPlane) && oGrid.HasPlan() && oGrid.HasHeight()
                              ? ToFaceOn(oPlane, oGrid.dEast, oGrid.dNorth, oGrid.dHeight)
                              : std::nullopt;
    if (oOnPlane)
        poFaceOn->SetTrackingObject(QAF::TrackLayerC::TRACK_Target, *oOnPlane, {eSymbol});
    else
        poFaceOn->RemoveTrackingObject(QAF::TrackLayerC::TRACK_Target);
}

void RepMapControllerC::CreateDeltaDisplay()
{
    // The two fields are created together, which is why ShowDeltas tests just the first of them.
    if (m_poDeltaDistCtrl)
        return;
    m_poDeltaDistCtrl = &AddOutput(GUI::IC_Distance, P_DELTA_DIST);
    m_poDeltaHeightCtrl = &AddOutput(GUI::IC_Distance, P_DELTA_HEIGHT);
}

void RepMapControllerC::ShowDeltas(const std::optional<double>& oDistance, const std::optional<double>& oHeight)
{
    if (!m_poDeltaDistCtrl)
        return;
    // A missing value is written as undefined so that the previous number does not stay on
    // display.
    m_poDeltaDistCtrl->SetValue(oDistance ? *oDistance : UNDEFINED);
    m_poDeltaHeightCtrl->SetValue(oHeight ? *oHeight : UNDEFINED);
}

// The survey's map

SurveyMapControllerC::SurveyMapControllerC(RefPlaneModelC& oModel, QAF::SurveyModelC& oSurvey, int nLayerKinds)
    : RepMapControllerC(oModel.GetDatabase(), nLayerKinds), m_oModel(oModel), m_oSurvey(oSurvey)
{
    CreateDeltaDisplay();
}

bool SurveyMapControllerC::GetPlane(REP_PlaneC& oPlane) const
{
    oPlane = m_oModel.GetPlane();
    return !oPlane.IsEmpty();
}

// The base comes first because it creates the layers that OnPositionChanged draws into. The direct
// call at the end shows the present state without waiting for the next notification.
void SurveyMapControllerC::OnShow()
{
    RepMapControllerC::OnShow();
    m_oPositionObserver.Attach(m_oSurvey.GetPositionSubject());
    m_oModelObserver.Attach(m_oModel.GetSubject());
    OnPositionChanged();
}

void SurveyMapControllerC::OnClose(int nExitCode)
{
    // Detached first, so that no notification arrives while the base is closing the map.
    m_oPositionObserver.DetachAll();
    m_oModelObserver.DetachAll();
    RepMapControllerC::OnClose(nExitCode);
}

void SurveyMapControllerC::OnPositionChanged()
{
    const bool bGnss = m_oSurvey.GetMeasSys() == SDI::MS_Gnss;
    // The model's position is where a line of sight without a distance meets the plane.
    SDI::PositionC oGrid = m_oModel.GetCurrentGridPosition();
    // Without a position from the model, the survey's own position is shown.
    if (oGrid.IsEmpty())
        oGrid = m_oSurvey.GetPosition();
    ShowTarget(oGrid, bGnss ? RSC::PIC_GnssTarget : RSC::PIC_Reflector);
    ShowDeltas(m_oModel.GetDelta(RefPlaneModelC::DK_Distance, RefPlaneModelC::DS_Current),
               m_oModel.GetDelta(RefPlaneModelC::DK_Height, RefPlaneModelC::DS_Current));
}

// The offset of a job point

CalcOffsetMapControllerC::CalcOffsetMapControllerC(RefPlaneModelC& oModel)
    : RepMapControllerC(oModel.GetDatabase(), LK_ALL_POINTS | LK_LINES_AREAS), m_oModel(oModel)
{
    CreateDeltaDisplay();
    GetToolbar().SetCommand(QAF::MTB_Centre, QAF::MakeCommand([this] { CentreOnSelected(); },
                                                              [this] { return bool(m_oModel.GetSelectedTechPt()); }));
}

bool CalcOffsetMapControllerC::GetPlane(REP_PlaneC& oPlane) const
{
    oPlane = m_oModel.GetPlane();
    return !oPlane.IsEmpty();
}

void CalcOffsetMapControllerC::OnShow()
{
    RepMapControllerC::OnShow();
    m_oModelObserver.Attach(m_oModel.GetSubject());
    OnSelectionChanged();
}

void CalcOffsetMapControllerC::OnClose(int nExitCode)
{
    m_oModelObserver.DetachAll();
    RepMapControllerC::OnClose(nExitCode);
}

// Carries a new selection over to the highlighted point, the target and the two deltas, so that
// they refer to the same point.
void CalcOffsetMapControllerC::OnSelectionChanged()
{
    if (auto* poLayer = GetLayer<QAF::DbPointLayerC>(LID_AllPoints))
        poLayer->SelectOnly(m_oModel.GetSelectedTechPt() ? m_oModel.GetSelectedTechPt().GetUniqueId() : 0);
    const SDI::PositionC& oSelected = m_oModel.GetSelectedPosition();
    ShowTarget(oSelected, RSC::PIC_Target);
    ShowDeltas(m_oModel.GetDelta(RefPlaneModelC::DK_Distance, RefPlaneModelC::DS_Selected),
               m_oModel.GetDelta(RefPlaneModelC::DK_Height, RefPlaneModelC::DS_Selected));
}

// In plan a position is enough, while the plane view also needs a plane and a height. False means
// that the map was not moved.
bool CalcOffsetMapControllerC::CentreOnSelected()
{
    const SDI::PositionC& oSelected = m_oModel.GetSelectedPosition();
    if (oSelected.IsEmpty())
        return false;
    if (!IsPlaneView())
        return CentreOn(ToMapPoint(oSelected));
    REP_PlaneC oPlane;
    const auto oPlace = GetPlane(oPlane) && oSelected.HasHeight()
                            ? ToFaceOn(oPlane, oSelected.dEast, oSelected.dNorth, oSelected.dHeight)
                            : std::nullopt;
    return oPlace && CentreOn(*oPlace);
}

// The plot of the definition points

ManagePointsMapControllerC::ManagePointsMapControllerC(DefineReferencePlaneModelC& oModel)
    : RepMapControllerC(oModel.GetJob(), LK_PLANE_POINTS | LK_LINES_AREAS), m_oModel(oModel)
{
    GetToolbar().SetCommand(QAF::MTB_Fit, QAF::MakeCommand([this] { FitToPoints(); }));
}

bool ManagePointsMapControllerC::GetPlane(REP_PlaneC& oPlane) const
{
    // The plane as the points define it now; two points or fewer give none.
    return m_oModel.CreatePlane(oPlane, false) && !oPlane.IsEmpty();
}

// Collects the enabled points that can still be found in the job. It walks the iterator that the
// points list also uses, so the current point is noted first and restored at the end.
std::vector<ODM::UniqueIdT> ManagePointsMapControllerC::GetPlanePointIds() const
{
    std::vector<ODM::UniqueIdT> anIds;
    QAF::GeometryPointIteratorC* poPoints = m_oModel.GetPointIterator();
    if (!poPoints)
        return anIds;
    // The list's current point is put back after the walk.
    const StringC strCurrent = poPoints->GetCurrentPointId();
    for (bool bMore = poPoints->First(); bMore; bMore = poPoints->Next())
        if (const ODM::PointRefC oPoint = poPoints->GetCurrentPointRef(); oPoint && poPoints->IsCurrentEnabled())
            anIds.push_back(oPoint.GetUniqueId());
    // If there was no current point, or it can no longer be found, the iterator is left on the
    // first point instead of past the end.
    if (strCurrent.IsEmpty() || !poPoints->Find(strCurrent))
        poPoints->First();
    return anIds;
}

void ManagePointsMapControllerC::OnShow()
{
    RepMapControllerC::OnShow();
    m_oPointsObserver.Attach(m_oModel.GetPointsSubject());
    // The observer was detached while the page was hidden, so changes made in that time are picked
    // up here. The fit follows, as it needs the renewed point layers.
    RefreshPlaneView();
    FitToPoints();
}

void ManagePointsMapControllerC::OnClose(int nExitCode)
{
    m_oPointsObserver.DetachAll();
    RepMapControllerC::OnClose(nExitCode);
}

void ManagePointsMapControllerC::OnPointsChanged()
{
    RefreshPlaneView();
}

// Frames the definition points of the view being shown, and not the job's lines and areas around
// them. If their extent cannot be fitted, as with no points, the whole map is fitted.
void ManagePointsMapControllerC::FitToPoints()
{
    GMP::ExtentC oExtent;
    const int nLayer = IsPlaneView() ? LID_FaceOnPoints : LID_PlanePoints;
    if (auto* poLayer = GetLayer(nLayer))
        oExtent = poLayer->GetExtent();
    if (!FitTo(oExtent))
        FitView();
}

} // namespace REP
