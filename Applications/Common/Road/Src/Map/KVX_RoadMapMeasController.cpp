/*
 * Shows the measured position against the design while a setout method runs. The values come from
 * the setout model, whose events decide whether symbols, mirroring, terrain or the whole view are
 * renewed. Target and design peg are given in the axes of the current view, so they are worked out
 * again at each view update. The chosen view is stored per method, read before the base class
 * initialises and written on leaving.
 */
#include "Map/KVX_RoadMapMeasController.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "Data/KVX_JobSelectionInfo.hpp"
#include "Data/KVX_ObjectWizardModel.hpp"
#include "KVX_Active.hpp"
#include "Map/QAF_JobLayers.hpp"
#include "Measure/KVX_PlotDeltaValueCtrl.hpp"
#include "ODM_Application.hpp"
#include "Setout/KVX_SetoutModel.hpp"
#include "Shell/KVX_PanelInfo.hpp"

namespace KVX {

namespace {

/// The view of a method is stored under this number plus the method's id.
constexpr int SET_FIRST_VIEW = 1000;
// LoadPlotViewType drops a record with any other number, so this has to change whenever the
// content of the record does.
constexpr std::uint32_t VIEW_VERSION = 1;

MethodKindT GetActiveKind()
{
    return GetMethodKind(ActiveMethodId());
}

} // namespace

RoadMapMeasControllerC::RoadMapMeasControllerC()
    : RoadBaseMapControllerC(DLG_MeasMap, JobSelectionInfoC::Instance()->GetAlignJobDatabase())
{
    GetMap().SetTitle(GetPanelInfoTitle(DLG_MeasMap));
    // GetSetoutModel reads this holder, so it must be filled before the section collection and the
    // notifier are fetched. The base class gets a pointer to the model's own collection, not a
    // collection of its own.
    m_oSetoutModel.SetModel(ActiveSetoutModel());
    SetCrossSectionCollection(&GetSetoutModel().GetCrossSectionCollection());
    m_oSetoutObserver.Attach(GetSetoutModel().GetNotifier());
}

SetoutModelC& RoadMapMeasControllerC::GetSetoutModel() const
{
    return *m_oSetoutModel.GetModelAs<SetoutModelC>();
}

void RoadMapMeasControllerC::OnInitialize()
{
    // The stored view is only a wish; SetPlotViewTypes replaces it when the method does not allow
    // it.
    LoadPlotViewType();
    const ODM::DbDatabaseC oMeasJob = JobSelectionInfoC::GetMeasJobDatabase();
    const ODM::DbDatabaseC oDataJob = JobSelectionInfoC::Instance()->GetDataJobDataBase();
    GetMap().MakeLayer<QAF::DbPointLayerC>(LID_PointsMeasJob, oMeasJob).SetCountsForFit(false);
    // When both names stand for the same job, a second layer would draw the same points twice.
    if (oDataJob && oDataJob != oMeasJob)
        GetMap().MakeLayer<QAF::DbPointLayerC>(LID_PointsDataJob, oDataJob);
    GetMap().AddStockCommands({QAF::CMD_TURN_TO_HERE, QAF::CMD_TURN_TO_POINT});
    RoadBaseMapControllerC::OnInitialize();
}

void RoadMapMeasControllerC::OnResume()
{
    UpdateDtmLayer();
    UpdateMirroring();
    UpdatePlotView();
}

void RoadMapMeasControllerC::OnLeave(int /*nExitCode*/)
{
    StorePlotViewType();
}

// On a missing record, another version or an unknown view the result is false and the view stays
// as it was. A method with id 7 would have its record under 1007.
bool RoadMapMeasControllerC::LoadPlotViewType()
{
    CPI::ConfigSetArchiveC oArchive(ODM::DbApplicationC::AT_Corvane, SET_FIRST_VIEW + ActiveMethodId());
    if (!oArchive.Load() || oArchive.GetVersionNumber() != VIEW_VERSION)
        return false;
    const int nView = oArchive.ReadShort();
    // Checked as a plain number before the cast, so that no value outside the three views ends up
    // in a PlotViewT.
    if (nView != PV_Plan && nView != PV_CrossSection && nView != PV_Profile)
        return false;
    SetPlotViewType(static_cast<PlotViewT>(nView));
    return true;
}

bool RoadMapMeasControllerC::StorePlotViewType() const
{
    CPI::ConfigSetArchiveC oArchive(ODM::DbApplicationC::AT_Corvane, SET_FIRST_VIEW + ActiveMethodId(), VIEW_VERSION);
    oArchive.Write(GetPlotViewType());
    return oArchive.Store();
}

void RoadMapMeasControllerC::CreateInfoCtrls()
{
    GetMap().Add<PlotDeltaValueCtrlC>(GUI::NO_ID);
}

void RoadMapMeasControllerC::InitPlotViewTypes()
{
    // The profile is not among the views here, so a stored PV_Profile gives way to an allowed
    // view. Terrain methods have the plan alone, which also disables the switch button.
    SetPlotViewTypes(GetActiveKind() == KIND_Dtm ? PV_Plan : PV_Plan | PV_CrossSection);
}

ChainageC RoadMapMeasControllerC::GetChainage() const
{
    return GetSetoutModel().GetChainage(MVI_ActSta);
}

void RoadMapMeasControllerC::UpdatePlotView()
{
    UpdateTrackObjects();
    RoadBaseMapControllerC::UpdatePlotView();
}

void RoadMapMeasControllerC::HighlightStringline()
{
    if (GetActiveKind() == KIND_Dtm)
        return;
    const ObjectWizardModelC& oWizard = ActiveWizard();
    std::vector<ElementIdentityC> aoLines{GetStringlineIdentity()};
    for (int nLine = 0; nLine < LINE_Count; ++nLine) {
        const bool bXSlope = nLine == LINE_LftXSlope || nLine == LINE_RgtXSlope;
        // The second line counts only while the wizard projects onto it, and the two cross slope
        // lines only for KIND_XSlope. The other line types are always taken.
        if (nLine == LINE_2nd ? oWizard.GetProj2ndLine() : !bXSlope || GetActiveKind() == KIND_XSlope)
            aoLines.push_back(oWizard.GetSelectedLineId(static_cast<LineTypeT>(nLine)));
    }
    // The selections are rebuilt only when the list differs from the last one. Code that changes
    // them without updating m_aoHighlighted would leave the next call thinking nothing has to be
    // done.
    if (aoLines != m_aoHighlighted)
        HighlightLines(m_aoHighlighted = aoLines);
}

// The first coordinate depends on the view: easting in plan, offset from the centreline in the
// cross section, distance along the centreline in the profile. In the two local views the second
// one is the height.
GMP::Point3DC RoadMapMeasControllerC::GetTarget() const
{
    const SetoutModelC& oModel = GetSetoutModel();
    if (GetPlotViewType() == PV_Plan)
        return {oModel.GetDouble(MVI_ActEst).GetDbl(), oModel.GetDouble(MVI_ActNor).GetDbl()};

    ValueC oAcross;
    if (GetPlotViewType() == PV_CrossSection)
        oAcross = oModel.GetDouble(MVI_ActHosPntCtl);
    else if (GetCentreline() && IsChainageValid(GetChainage()))
        oAcross = GetCentreline()->GetDistance(GetChainage());
    return {oAcross.GetDbl(), oModel.GetDouble(MVI_ActHgt).GetDbl()};
}

GMP::Point3DC RoadMapMeasControllerC::CreateDesignPoint() const
{
    const SetoutModelC& oModel = GetSetoutModel();
    const auto fnGet = [&](int nItemId) { return oModel.GetDouble(nItemId).GetDbl(); };
    if (GetPlotViewType() == PV_Plan)
        return {fnGet(MVI_DefEst), fnGet(MVI_DefNor)};
    if (GetPlotViewType() != PV_CrossSection)
        return {};
    // Slope methods place the peg relative to the measured position: a measured offset of 12.0
    // with 0.5 still to go gives 12.5. The vertical stake offset is likewise added to the measured
    // height.
    if (IsSlopeMethod(ActiveMethodId()))
        return {fnGet(MVI_ActHosPntCtl) + fnGet(MVI_DelHosPntStk), fnGet(MVI_ActHgt) + fnGet(MVI_DefVosStkRef)};

    double dOffset = fnGet(MVI_DesHosPntCtl);
    // With the toggle on, the stake offset is laid off from the stringline to the side of the
    // measured point. A stringline at 5.0 and a stake offset of 2.0 give 7.0 when MVI_ActSidPntRef
    // is set and 3.0 when it is not.
    if (oModel.GetBool(MVI_ApplyTogHos) && GetActiveKind() != KIND_XSlope && GetActiveKind() != KIND_Crown)
        dOffset = fnGet(MVI_DesHosStlRef) + (oModel.GetBool(MVI_ActSidPntRef) ? 1.0 : -1.0) * fnGet(MVI_DefHosStkRef);
    // A manual height takes the place of the design height, and the vertical stake offset is added
    // to either.
    const double dHeight = fnGet(oModel.GetBool(MVI_DefUseManualHeight) ? MVI_DefManualHeight : MVI_DesHgtStlRef);
    return {dOffset, dHeight + fnGet(MVI_DefVosStkRef)};
}

void RoadMapMeasControllerC::UpdateTrackObjects()
{
    const bool bNormals = GetPlotViewType() == PV_Plan && GetActiveKind() != KIND_Dtm;
    UpdateNormal(TRACK_ActLineNormalCL, MVI_DesPntCtl, bNormals);
    // The second normal also needs a computed offset to the second line; projecting onto it is not
    // enough.
    const bool bSecond = ActiveWizard().GetProj2ndLine() && GetSetoutModel().HoldsDouble(MVI_ActHos2ndLin);
    UpdateNormal(TRACK_ActLineNormal2ndLine, MVI_ActPnt2ndLin, bNormals && bSecond);
    UpdateTargetTrackObject(GetTarget());
    UpdateDesignPegTrackObject(m_bShowDesignPeg ? CreateDesignPoint() : GMP::Point3DC());
}

void RoadMapMeasControllerC::UpdateNormal(int nTrackId, int nFootId, bool bWanted)
{
    // Removed first, so that no old normal stays behind when it is no longer wanted or its end
    // points give no valid line.
    GetTrackLayer().RemoveTrackingObject(nTrackId);
    if (!bWanted)
        return;
    if (const GMP::LineC oNormal(GetSetoutModel().GetPoint(MVI_ActPnt), GetSetoutModel().GetPoint(nFootId));
        oNormal.IsValid())
        GetTrackLayer().SetTrackingObject(nTrackId, oNormal);
}

void RoadMapMeasControllerC::UpdateMirroring()
{
    if (IsChecking())
        return;
    // A negative increment means working against the chainage, so the section is seen from the
    // other side: -10 mirrors it, 10 and 0 do not. An invalid increment leaves the mirroring as it
    // is.
    if (const ValueC oIncrement = GetSetoutModel().GetDouble(MVI_DefStaInc); oIncrement.IsValid())
        SetCrossSectionMirrored(oIncrement < 0.0);
}

void RoadMapMeasControllerC::UpdateDtmLayer()
{
    // The switch holds also once the terrain heights page has loaded the models.
    if (!SetoutModelC::GetDtmDisplayOn())
        return ShowDtm(0);
    // As long as the wizard holds no models, the current terrain model of the job is shown. After
    // that the setout model's display index picks one, and an index without a model shows none.
    if (ActiveWizard().GetDTMCount() == 0)
        return ShowDtm(GetCurrentDtmId());
    const KSN::DtmPtrC spDtm = ActiveWizard().GetDTM(GetSetoutModel().GetDisplayDtmIndex());
    ShowDtm(spDtm ? spDtm->GetUniqueId() : 0);
}

/// A pole that walks out of the view takes it along; one that the surveyor has panned away from does not.
void RoadMapMeasControllerC::FollowTarget()
{
    // Has to be read before UpdatePlotView puts the new position under the same id. Without an
    // earlier target the view is not moved.
    const auto spBefore = GMP::DynamicCast<GMP::Point3DC>(GetTrackLayer().GetTrackingObject(TRACK_Target));
    const bool bWasInView = spBefore && GetMap().IsInView(*spBefore);
    UpdatePlotView();
    if (bWasInView && !GetMap().IsInView(GetTarget()))
        CentreView();
}

void RoadMapMeasControllerC::OnSetoutModelEvent(int nCode, int nValue)
{
    if (IsRunning())
        OnCommand(nCode, nValue);
}

void RoadMapMeasControllerC::OnCommand(int nCode, int /*nValue*/)
{
    // Model events are passed on to this method, so commands and event codes share one switch and
    // their numbers must not clash.
    switch (nCode) {
    case MVI_DefSta:
    case MVI_DefStaOut:
    case MVI_DefEst: return UpdateTrackObjects();
    case MVI_DefStaInc: return UpdateMirroring();
    case EV_ValuesComputed: return FollowTarget();
    case EV_DtmDisplay: return UpdateDtmLayer();
    default: return;
    }
}

void RoadMapMeasControllerC::OnConfigModelEvent(int nEvent, int /*nValue*/)
{
    if (nEvent != EV_AllLayers || !IsRunning())
        return;
    // The computed values depend on the setting, so they are renewed before the view is drawn from
    // them.
    RecomputeActiveMethod();
    UpdatePlotView();
}

} // namespace KVX
