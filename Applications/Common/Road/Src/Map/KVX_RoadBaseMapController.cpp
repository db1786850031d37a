/*
 * Shows a road job on one map in plan, as a cross section or as a profile. The dialog builds the
 * map's layers from the selected jobs, and the controller then shows the database layers in plan
 * and the drawn graphics layer in the two local views, which share one view mode of the map.
 * Entering settles the allowed views first, then filters the lines and draws. Nearly everything
 * that needs a road line starts from the active layer and its centreline; either may be missing,
 * so the getters hand on null or a default identity.
 */
#include "Map/KVX_RoadBaseMapController.hpp"

#include "Config/KVX_RoadConfigModel.hpp"
#include "Data/KVX_JobSelectionInfo.hpp"
#include "Data/KVX_ObjectWizardModel.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "KVX_Active.hpp"
#include "KVX_Routines.hpp"
#include "Map/KVX_DbLineLayer.hpp"
#include "Select/KVX_SelectElementModel.hpp"

#include <bit>

namespace KVX {

// The terrain, road and data job layers are made only when their database is there, so users of
// these layers must test for null. The graphics and track layers are made in every case, and their
// getters dereference them without a test.
RoadBaseMapDialogC::RoadBaseMapDialogC(const ODM::DbDatabaseC& oRoadJob, SelectionModeT eSelectionMode)
    : MapDialogC(eSelectionMode)
{
    using IdsT = RoadBaseMapControllerC;
    const JobSelectionInfoC& oJobs = *JobSelectionInfoC::Instance();
    SetDatabase(oRoadJob);
    if (oJobs.GetDTMJobDatabase())
        MakeLayer<QAF::DbDtmLayerC>(IdsT::LID_Dtm, oJobs.GetDTMJobDatabase());
    MakeLayer<QAF::CadLayerC>(IdsT::LID_CAD, oJobs.GetJobOfKnownPoints());
    if (oRoadJob)
        MakeLayer<DbLineLayerC>(IdsT::LID_DbLine, oRoadJob);
    if (oJobs.GetDataJobDataBase() && IsSingleLineMethod(ActiveMethodId()))
        MakeLayer<DbLineLayerC>(IdsT::LID_DataJobLines, oJobs.GetDataJobDataBase());
    MakeLayer<QAF::GraphicsLayerC>(IdsT::LID_Graphics);
    MakeLayer<QAF::TrackLayerC>(IdsT::LID_Track);
    // Brings the shared flag in line with this map, so that OnLayerSettingChanged starts from two
    // equal values.
    ActiveSettings().SetMapFlag(IsAllLayers());
}

void RoadBaseMapDialogC::OnLayerSettingChanged()
{
    // Every open map hears of the change; the first one passes it on.
    if (ActiveSettings().GetMapFlag() == IsAllLayers())
        return;
    // The flag is written before the notification: observers that read it see the new value, and a
    // further call for the same change returns above.
    ActiveSettings().SetMapFlag(IsAllLayers());
    ActiveSettings().GetSubject().Notify(EV_AllLayers);
}

RoadBaseMapControllerC::RoadBaseMapControllerC(int nMapDlgId, const ODM::DbDatabaseC& oRoadJob,
                                               QAF::MapDialogC::SelectionModeT eSelectionMode)
    : m_oMap(MakeDialog<RoadBaseMapDialogC>(nMapDlgId, oRoadJob, eSelectionMode))
{
    // The toolbar commands hold a bare pointer to this controller and must not run after it is
    // gone.
    m_oMap.GetToolbar().SetCommand(QAF::MTB_SwitchView, [this] { SwitchPlotView(); });
    m_oMap.GetToolbar().SetCommand(QAF::MTB_Centre, [this] { CentreView(); });
}

void RoadBaseMapControllerC::OnInitialize()
{
    CreateInfoCtrls();
    ShowDtm(GetCurrentDtmId());
    // Attached last, so that no event arrives through these observers before the controls exist
    // and the terrain filter is set.
    m_oMapObserver.Attach(m_oMap.GetMapSubject());
    m_oConfigObserver.Attach(ActiveSettings().GetSubject());
}

void RoadBaseMapControllerC::OnEnter()
{
    InitPlotViewTypes();
    FilterRoadStringlines();
    ShowPlotView();
    UpdateInfoCtrls();
}

RoadLayerPtrC RoadBaseMapControllerC::GetLayer() const
{
    return ActiveLayer();
}

std::size_t RoadBaseMapControllerC::GetCurrentLayerIndex() const
{
    return ActiveWizard().GetSelectedLayerIndex();
}

RoadStringlinePtrC RoadBaseMapControllerC::GetCentreline() const
{
    const RoadLayerPtrC spLayer = GetLayer();
    return spLayer ? spLayer->GetCentreline() : nullptr;
}

ElementIdentityC RoadBaseMapControllerC::GetStringlineIdentity() const
{
    const RoadStringlinePtrC spCentreline = GetCentreline();
    return spCentreline ? spCentreline->GetIdentity() : ElementIdentityC();
}

QAF::GraphicsLayerC& RoadBaseMapControllerC::GetGraphicsLayer() const
{
    return *m_oMap.GetLayer<QAF::GraphicsLayerC>(LID_Graphics);
}

QAF::TrackLayerC& RoadBaseMapControllerC::GetTrackLayer() const
{
    return *m_oMap.GetLayer<QAF::TrackLayerC>(LID_Track);
}

// The measuring job has no line layer and gives null. Any source other than that and the road job
// leads to the data job's layer, which is there only for single line methods.
DbLineLayerC* RoadBaseMapControllerC::GetLineLayer(SourceT eSource) const
{
    return eSource == SD_MeasJob ? nullptr
                                 : m_oMap.GetLayer<DbLineLayerC>(eSource == SD_RoadJob ? LID_DbLine : LID_DataJobLines);
}

// A collection with fewer than two sections is asked for item 0 whatever layer is selected; a
// larger one is indexed by the layer. With layer 3 selected, one section gives item 0 and five
// sections give item 3.
CrossSectionPtrC RoadBaseMapControllerC::GetCurrentCrossSection() const
{
    return m_paspSections ? m_paspSections->GetItem(m_paspSections->size() < 2 ? 0 : GetCurrentLayerIndex()) : nullptr;
}

void RoadBaseMapControllerC::InitPlotViewTypes()
{
    SetPlotViewTypes(PV_Plan | PV_CrossSection | PV_Profile);
}

void RoadBaseMapControllerC::SetPlotViewTypes(int nViews)
{
    // GetNextPlotViewType reads this mask, so it has to be stored before the current view is
    // checked against it.
    m_nViews = nViews;
    // Switching needs at least two views: PV_Plan | PV_CrossSection has two bits set and enables
    // the button, PV_Plan alone has one and disables it.
    m_oMap.GetToolbar().EnableButton(QAF::MTB_SwitchView, std::popcount(static_cast<unsigned>(nViews)) > 1);
    if ((m_eView & nViews) == 0)
        m_eView = GetNextPlotViewType();
}

auto RoadBaseMapControllerC::GetNextPlotViewType() const -> PlotViewT
{
    // The order stands here twice so that a search beyond the current view wraps round. From
    // PV_Profile at index 2 it goes on with PV_Plan at index 3. As the current view itself comes
    // up again, a mask with just that view returns it, and PV_None results only when the mask
    // holds none of the three. PV_None as the current view counts as plan, so with all views
    // allowed the cross section comes next.
    constexpr PlotViewT ORDER[] = {PV_Plan, PV_CrossSection, PV_Profile, PV_Plan, PV_CrossSection, PV_Profile};
    const PlotViewT* peCurrent = std::ranges::find(ORDER, m_eView == PV_None ? PV_Plan : m_eView);
    const PlotViewT* peNext =
        std::find_if(peCurrent + 1, std::end(ORDER), [this](PlotViewT eView) { return (eView & m_nViews) != 0; });
    return peNext == std::end(ORDER) ? PV_None : *peNext;
}

void RoadBaseMapControllerC::SwitchPlotView()
{
    m_eView = GetNextPlotViewType();
    ShowPlotView();
}

void RoadBaseMapControllerC::ShowPlotView()
{
    const bool bPlan = m_eView == PV_Plan;
    for (const int nLayerId : {LID_DbLine, LID_DataJobLines, LID_CAD, LID_Dtm, LID_PointsMeasJob, LID_PointsDataJob})
        m_oMap.ShowLayer(nLayerId, bPlan);
    m_oMap.ShowLayer(LID_Graphics, !bPlan);
    m_oMap.SetViewMode(bPlan ? QAF::MapDialogC::VM_Plan : QAF::MapDialogC::VM_Local);
    if (bPlan)
        return UpdatePlotView();

    // These normals are laid out in plan coordinates, which do not fit the offset or distance and
    // height axes of the local views.
    for (const int nTrackId : {TRACK_ActLineNormalCL, TRACK_ActLineNormal2ndLine, TRACK_DefLineNormalCL})
        GetTrackLayer().RemoveTrackingObject(nTrackId);
    // Cross section and profile share the local view mode but keep an extent each. When one takes
    // over from the other, the extent on the map is put aside and the one put aside earlier comes
    // back in oOwn. m_eLocalView is not touched by the plan view, so going from section to plan
    // and on to profile still counts as a takeover.
    const bool bTakesOver = m_eLocalView != PV_None && m_eLocalView != m_eView;
    m_eLocalView = m_eView;
    const GMP::ExtentC oOwn =
        bTakesOver ? std::exchange(m_oOtherLocalExtents, m_oMap.GetViewExtents()) : GMP::ExtentC();
    m_oMap.SetMirrored(m_bMirrored && m_eView == PV_CrossSection);
    UpdatePlotView();
    // Done after drawing, because FitView has to find the new content. It steps in when the stored
    // extent is not accepted.
    if (bTakesOver && !m_oMap.SetViewExtents(oOwn))
        m_oMap.FitView();
}

void RoadBaseMapControllerC::UpdatePlotView()
{
    switch (m_eView) {
    case PV_Plan: return HighlightStringline();
    case PV_CrossSection: return DrawCrossSectionView();
    case PV_Profile: return DrawProfileView();
    case PV_None: return;
    }
}

void RoadBaseMapControllerC::SetCrossSectionMirrored(bool bMirrored)
{
    // The flag is kept in the other views too, and ShowPlotView applies it once the cross section
    // comes up. The profile is never mirrored.
    m_bMirrored = bMirrored;
    if (m_eView == PV_CrossSection)
        m_oMap.SetMirrored(bMirrored);
}

// The centreline passes the filter even when it is not part of the layer's surface. Without a
// layer the earlier filter stays in force.
void RoadBaseMapControllerC::FilterRoadStringlines()
{
    const RoadLayerPtrC spLayer = GetLayer();
    DbLineLayerC* poLines = GetLineLayer(SD_RoadJob);
    if (!spLayer || !poLines)
        return;
    std::vector<ODM::UniqueIdT> aulLines;
    for (const KSN::StringlinePtrC& spLine : spLayer->GetStringlines())
        if (m_bShowAllStringlines || spLine->IsInLayerSurface() || spLine == spLayer->GetCentreline())
            aulLines.push_back(spLine->GetUniqueId());
    poLines->SetFilter(aulLines);
}

void RoadBaseMapControllerC::HighlightStringline()
{
    HighlightLines({GetStringlineIdentity()});
}

void RoadBaseMapControllerC::HighlightLines(const std::vector<ElementIdentityC>& aoLines)
{
    // All line layers are cleared first, since a line highlighted before may lie in a layer that
    // none of the new lines belongs to.
    for (DbLineLayerC* poLines : m_oMap.GetLayers<DbLineLayerC>())
        poLines->GetRoadSelection().Clear();
    for (const ElementIdentityC& oLine : aoLines) {
        DbLineLayerC* poLines = GetLineLayer(oLine.GetSource());
        // The list may name a line twice, for instance when the centreline is also a selected
        // line; HasId keeps it from being added again.
        if (poLines && oLine.IsValid() && !poLines->GetRoadSelection().HasId(oLine.GetUniqueId()))
            poLines->GetRoadSelection().AddItem(poLines->MakeItem(oLine.GetUniqueId()));
    }
}

// Zero stands for no terrain model. ShowDtm turns it into a filter with id 0 only, which is also
// how the measuring map switches the terrain off.
KSN::UniqueIdT RoadBaseMapControllerC::GetCurrentDtmId()
{
    return JobSelectionInfoC::Instance()->GetUseDTMJob()
               ? QAF::AppSystemInfoC::Instance()->GetCurrentDtm().GetUniqueId()
               : 0;
}

void RoadBaseMapControllerC::ShowDtm(KSN::UniqueIdT ulDtm)
{
    if (auto* poTerrain = m_oMap.GetLayer<QAF::DbDtmLayerC>(LID_Dtm))
        poTerrain->SetFilter({ulDtm});
}

// Gives a position only for a bare tap while the cross section is in view and has a current
// section; any other event or view gives nothing.
std::optional<GMP::Point3DC> RoadBaseMapControllerC::GetSectionTap(int nEvent, int nValue) const
{
    const bool bTap = nEvent == QAF::MapDialogC::ME_Selected && nValue == QAF::MapDialogC::BARE_TAP;
    if (!bTap || m_eView != PV_CrossSection || !GetCurrentCrossSection())
        return std::nullopt;
    return m_oMap.GetTapPosition();
}

KSN::ProjectionPtrC RoadBaseMapControllerC::EvaluateCentreline(const ChainageC& oChainage) const
{
    const RoadStringlinePtrC spCentreline = GetCentreline();
    const RoadLayerPtrC spLayer = GetLayer();
    if (!spCentreline || !spLayer)
        return nullptr;
    // A track may count its chainages along a line of its own: the place is where that line's normal meets the
    // centreline, as in the cross section.
    KSN::ProjectionPtrC spPlace;
    const RoadStringlinePtrC spCounting = spLayer->GetChainageLine();
    // If the layer has no separate chainage line, or that line is the centreline itself, the
    // chainage converts straight into a distance and no cut is needed.
    if (!spCounting || spCounting->GetIdentity() == spCentreline->GetIdentity())
        spPlace = spCentreline->Evaluate(spCentreline->GetDistance(oChainage));
    else if (const std::optional<GMP::LineC> oCut = GetCut(*spLayer, oChainage))
        spPlace = spCentreline->IntersectNearest(*oCut);
    // A place beyond either end of the centreline counts as no place, so callers need only test
    // for null.
    return spPlace && spPlace->GetExtStatus(KSN::ALN_Horizontal) == KSN::EXT_None ? spPlace : nullptr;
}

// The point is in the axes of the current view. In the profile that is distance along the
// centreline and height, so the place must lie within the vertical alignment as well. The cross
// section gets a default point.
GMP::Point3DC RoadBaseMapControllerC::GetCentrePoint() const
{
    if (m_eView == PV_Plan)
        return GetPlanCentre();
    const KSN::ProjectionPtrC spPlace = m_eView == PV_Profile ? EvaluateCentreline(GetChainage()) : nullptr;
    if (spPlace && spPlace->GetExtStatus(KSN::ALN_Vertical) == KSN::EXT_None)
        return {spPlace->GetDistance2D().GetDbl(), spPlace->GetBasePt().GetZ()};
    return {};
}

GMP::Point3DC RoadBaseMapControllerC::GetPlanCentre() const
{
    const RoadLayerPtrC spLayer = GetLayer();
    const RoadStringlinePtrC spLine = spLayer ? spLayer->GetStringline(GetStringlineIdentity()) : nullptr;
    if (!spLine)
        return {};
    const CrossSectionPtrC spSection = GetChainage().IsChainageValid() ? GetCurrentCrossSection() : nullptr;
    const CrossSectionNodePtrC spNode = spSection ? spSection->FindNode(spLine->GetIdentity()) : nullptr;
    if (IsNodeUsable(spNode.get(), false))
        return spNode->GetBasePt();
    const KSN::ProjectionPtrC spMiddle = spLine->Evaluate(spLine->GetLength() / 2.0);
    return spMiddle ? spMiddle->GetBasePt() : GMP::Point3DC();
}

} // namespace KVX
