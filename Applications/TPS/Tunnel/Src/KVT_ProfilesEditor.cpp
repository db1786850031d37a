/*
 * Shows and edits the measured profiles on three pages: a table of profiles, a table of the
 * selected profile's points, and a plot. The pages share one container, which they look up through
 * ActiveProfiles at each use, so a selection made on one page holds on the others. Moving a row or
 * stepping in the plot sets an index in the container or profile; after a change of profile,
 * SelectedProfileChanged has to run before anything derived from it is drawn. The container's
 * notifier carries profile changes and aiming requests to the tabbed controller.
 */
#include "KVT_ProfilesEditor.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "Data/KVX_JobSelectionInfo.hpp"
#include "GMP_Line.hpp"
#include "GUI_ListCtrl.hpp"
#include "GUI_Message.hpp"
#include "GUI_Texts.hpp"
#include "KVT_ObjectWizardModel.hpp"
#include "KVT_ScanModel.hpp"
#include "KVT_Texts.hpp"
#include "KVX_Active.hpp"
#include "KVX_DataTexts.hpp"
#include "KVX_MapTexts.hpp"
#include "KVX_MeasureTexts.hpp"
#include "KVX_PositionTps.hpp"
#include "Measure/QTF_PositTelescope.hpp"
#include "Points/QAF_DMPointEdit.hpp"
#include "QAF_Texts.hpp"
#include "SDI_Conversion.hpp"
#include "Shell/KVX_PanelInfo.hpp"
#include "UTL_Format.hpp"
#include "UTL_Quantity.hpp"
#include "UTL_Verify.hpp"

#include <algorithm>

namespace KVT {
namespace {

// Both groups of columns start at 1. A table dialog adds just one of the groups, so the equal
// numbers don't meet.
enum : int { COL_Chainage = 1, COL_Date, COL_Time, COL_Points };
enum : int { COL_PointId = 1, COL_OffsetHz, COL_OffsetVt, COL_OffsetTunnel };
enum : int { LID_Offset = 1, LID_Height, LID_ProfileOffset };
constexpr int CTRL_EditPoint = 1;
constexpr int CTRL_Aim = 2;
constexpr int HELP_PROFILES = 765;
// The two tables keep their column choice in separate sets, so that one doesn't overwrite the
// other's.
constexpr int COLUMNS_PROFILES_SET = 8;
constexpr int COLUMNS_POINTS_SET = 9;
const GUI::ColourC COLOUR_DESIGN{0x5E, 0xE0, 0x5E};
const GUI::ColourC COLOUR_OFFSET{0x63, 0x18, 0x63};

/// The table's rows are the profiles; its selection is the container's.
class ProfilesIteratorC : public GUI::ListIteratorC {
public:
    int GetItemCount() const override
    {
        const ProfilesContainerC* poProfiles = ActiveProfiles();
        return poProfiles ? static_cast<int>(poProfiles->GetProfileCount()) : 0;
    }

    StringC GetElementStr() const override
    {
        const ProfilesContainerC* poProfiles = ActiveProfiles();
        const ProfileInfoPtrC spProfile = poProfiles ? poProfiles->GetProfile(GetIndex()) : nullptr;
        return spProfile ? spProfile->GetChainageText() : StringC();
    }

    bool DeleteCurrent() override
    {
        ProfilesContainerC* poProfiles = ActiveProfiles();
        return poProfiles && poProfiles->DeleteProfile(static_cast<std::size_t>(GetIndex()));
    }

protected:
    // Stores the index and no more. The sections for the new profile are computed when the dialog
    // handles the row event in OnCtrlEvent.
    void OnMoved() override
    {
        if (ProfilesContainerC* poProfiles = ActiveProfiles())
            poProfiles->SelectProfile(static_cast<std::size_t>(GetIndex()));
    }
};

/// The rows are the selected profile's points; the selection is its current point.
class ProfilePointsIteratorC : public GUI::ListIteratorC {
public:
    int GetItemCount() const override
    {
        const ProfileInfoPtrC spProfile = GetProfile();
        return spProfile ? static_cast<int>(spProfile->GetPointCount()) : 0;
    }

    StringC GetElementStr() const override
    {
        const ProfileInfoPtrC spProfile = GetProfile();
        const ProfilePointPtrC spPoint = spProfile ? spProfile->GetPoint(GetIndex()) : nullptr;
        return spPoint ? spPoint->m_strPointId : StringC();
    }

    // Removes the point from the job too. If that write fails, the row stays and the result is
    // false.
    bool DeleteCurrent() override
    {
        const ProfileInfoPtrC spProfile = GetProfile();
        return spProfile && spProfile->GetPointCount() > 0 &&
               spProfile->DeletePoint(static_cast<std::size_t>(GetIndex()), true);
    }

    static ProfileInfoPtrC GetProfile()
    {
        const ProfilesContainerC* poProfiles = ActiveProfiles();
        return poProfiles ? poProfiles->GetSelectedProfile() : nullptr;
    }

protected:
    // Nothing has to be recomputed here, since the offsets and sections don't depend on which
    // point is current.
    void OnMoved() override
    {
        if (const ProfileInfoPtrC spProfile = GetProfile())
            spProfile->SelectPoint(static_cast<std::size_t>(GetIndex()));
    }
};

// Gives the index of the column choice to start with, 0 or 1, as each table offers two. A set that
// can't be loaded, has no version or has one other than 0 gives 0; a stored 7 would become 1.
int LoadColumnSet(int nSet)
{
    CPI::ConfigSetArchiveC oArchive(KVT_DbAppl, nSet);
    if (!oArchive.Load() || oArchive.GetVersionNumber().value_or(1) != 0)
        return 0;
    return std::clamp<int>(oArchive.ReadShort(0), 0, 1);
}

// Writes the single short that LoadColumnSet reads back; a change of the layout has to be made in
// both.
void StoreColumnSet(int nSet, int nColumns)
{
    CPI::ConfigSetArchiveC oArchive(KVT_DbAppl, nSet, 0);
    oArchive.WriteShort(static_cast<std::int16_t>(nColumns));
    VERIFY(oArchive.Store());
}

// Dashes keep a missing value apart from a true distance of zero.
StringC FormatOrMissing(const ValueC& oValue)
{
    return oValue.IsFinite() ? UTL::FormatDistance(oValue.GetDbl()) : StringC("-----");
}

/// A table of the profiles, or of the selected profile's points, with a delete key. The selection of its rows moves
/// the container's.
class ProfilesTableDlgC : public GUI::TableDialogC {
public:
    ProfilesTableDlgC(bool bPoints) : m_bPoints(bPoints) {}

    GUI::ListDynCtrlC* GetList() { return dynamic_cast<GUI::ListDynCtrlC*>(GetListCtrl()); }

protected:
    void CreateCtrls() override
    {
        // The casts give both branches the same pointer type, which the conditional operator
        // needs.
        auto* poIterator = m_bPoints ? static_cast<GUI::ListIteratorC*>(new ProfilePointsIteratorC())
                                     : static_cast<GUI::ListIteratorC*>(new ProfilesIteratorC());
        const bool bPoints = m_bPoints;
        // The list takes ownership of the iterator, while the row callback keeps the bare pointer
        // to it. That pointer is good for as long as the list holds this iterator.
        auto& oList =
            MakeList<GUI::ListDynCtrlC>(GUI::ListIteratorPtrC(poIterator), [poIterator, bPoints](GUI::RowC& oRow) {
                FillRow(*poIterator, bPoints, oRow);
            });
        if (m_bPoints) {
            oList.AddCol(QAF::P_POINT_ID_TOK, COL_PointId);
            oList.AddCol(P_KVT_OFFSET_FROM_AXIS_TOK, COL_OffsetHz, GUI::AL_RIGHT);
            oList.AddCol(P_KVT_HEIGHT_ABOVE_AXIS_TOK, COL_OffsetVt, GUI::AL_RIGHT);
            oList.AddCol(P_KVT_ACT_PROFILE_OFFSET_TOK, COL_OffsetTunnel, GUI::AL_RIGHT);
            // The order of the AddConfig calls gives the choice its index: here 0 shows the offset
            // from the profile and 1 the height above the axis. Reordering them would change what
            // a stored index means.
            oList.AddConfig({COL_PointId, COL_OffsetHz, COL_OffsetTunnel});
            oList.AddConfig({COL_PointId, COL_OffsetHz, COL_OffsetVt});
        } else {
            oList.AddCol(P_KVT_CHAINAGE_TOK, COL_Chainage);
            oList.AddCol(QAF::P_COL_DATE_TOK, COL_Date, GUI::AL_RIGHT);
            oList.AddCol(QAF::P_TIME_TOK, COL_Time, GUI::AL_RIGHT);
            oList.AddCol(C_KVT_NUM_POINTS_TOK, COL_Points, GUI::AL_RIGHT);
            oList.AddConfig({COL_Chainage, COL_Points, COL_Date});
            oList.AddConfig({COL_Chainage, COL_Points, COL_Time});
        }
        // Comes after the AddConfig calls, since the index refers to the choices they add.
        oList.SetConfig(LoadColumnSet(m_bPoints ? COLUMNS_POINTS_SET : COLUMNS_PROFILES_SET));
        SetKey(FK_F4, QAF::K_DELETE_TOK, [this] { OnDelete(); });
        // The dialog can't run the turn itself, so it asks through the container's notifier, and
        // the tabbed controller answers in AimAtCurrentPoint.
        if (m_bPoints)
            SetKey(FK_ShiftF4, KVX::K_KVX_MEAS_TURN, [] {
                if (ProfilesContainerC* poProfiles = ActiveProfiles())
                    poProfiles->GetNotifier().Notify(EV_AimAtCurrentPoint, 0);
            });
    }

    // Reloads the rows before setting the selection, so that the index from the model is applied
    // to the present rows, for instance after a deletion.
    void UpdateFromModel() override
    {
        GUI::ListDynCtrlC* poList = GetList();
        if (!poList)
            return;
        poList->Refresh();
        if (ProfilesContainerC* poProfiles = ActiveProfiles()) {
            const ProfileInfoPtrC spProfile = poProfiles->GetSelectedProfile();
            poList->SetSelectedIndex(m_bPoints ? (spProfile ? static_cast<int>(spProfile->GetCurrentIndex()) : 0)
                                               : static_cast<int>(poProfiles->GetSelectedIndex()));
        }
        ShowKey(FK_F4, !poList->IsEmpty());
    }

    // Brings the derived data up to date when another profile's row is chosen. The table of points
    // is left out, because moving among points doesn't change the profile.
    void OnCtrlEvent(int nEvent, int nCtrlId) override
    {
        ProfilesContainerC* poProfiles = ActiveProfiles();
        if (m_bPoints || nCtrlId != ID_LIST || !poProfiles || poProfiles->GetProfileCount() == 0)
            return;
        if (nEvent == GUI::CE_RowSelected || nEvent == GUI::CE_RowConfirmed)
            VERIFY(poProfiles->SelectedProfileChanged());
    }

    // Stores the column choice when the dialog is left with the continue key; another way out
    // keeps the earlier one.
    void OnClose(int nExitCode) override
    {
        if (nExitCode == EC_KEY_CONT)
            if (GUI::ListDynCtrlC* poList = GetList())
                StoreColumnSet(m_bPoints ? COLUMNS_POINTS_SET : COLUMNS_PROFILES_SET, poList->GetConfig());
    }

private:
    // Fills one row from the iterator's index. It returns without text where the container,
    // profile or point is gone, so a row outliving its data stays blank.
    static void FillRow(const GUI::ListIteratorC& oIterator, bool bPoints, GUI::RowC& oRow)
    {
        const ProfilesContainerC* poProfiles = ActiveProfiles();
        if (!poProfiles)
            return;
        if (!bPoints) {
            const ProfileInfoPtrC spProfile = poProfiles->GetProfile(oIterator.GetIndex());
            if (!spProfile)
                return;
            oRow.SetItemText(COL_Chainage, spProfile->GetChainageText());
            oRow.SetItemText(COL_Date, UTL::FormatDate(spProfile->GetTimeStamp()));
            oRow.SetItemText(COL_Time, UTL::FormatTime(spProfile->GetTimeStamp()));
            oRow.SetItemText(COL_Points, UTL::Format("%d", static_cast<int>(spProfile->GetPointCount())));
            return;
        }
        const ProfileInfoPtrC spProfile = poProfiles->GetSelectedProfile();
        const ProfilePointPtrC spPoint = spProfile ? spProfile->GetPoint(oIterator.GetIndex()) : nullptr;
        if (!spPoint)
            return;
        oRow.SetItemText(COL_PointId, spPoint->m_strPointId);
        oRow.SetItemText(COL_OffsetHz, FormatOrMissing(spPoint->oOffset));
        oRow.SetItemText(COL_OffsetVt, FormatOrMissing(spPoint->GetHeightAboveAxis()));
        oRow.SetItemText(COL_OffsetTunnel, FormatOrMissing(spPoint->oProfileOffset));
    }

    // Asks first, then deletes through the iterator, which knows whether a row is a profile or a
    // point. The table is brought up to date even if the deletion failed, as a profile may have
    // lost some of its points by then.
    void OnDelete()
    {
        ProfilesContainerC* poProfiles = ActiveProfiles();
        GUI::ListDynCtrlC* poList = GetList();
        if (!poProfiles || !poList || poList->IsEmpty())
            return;
        const StringC strQuestion = m_bPoints ? M_KVT_DELETE_POINT_TOK : M_KVT_DELETE_PROFILE_TOK;
        if (GUI::ShowMessage(GUI::MK_Question, m_bPoints ? MSG_KVT_DELETE_POINT : MSG_KVT_DELETE_PROFILE, strQuestion,
                             GUI::MB_YesNo) != GUI::MB_Yes)
            return;
        GUI::ListIteratorC* poIterator = poList->GetIterator();
        if (poIterator && poIterator->DeleteCurrent()) {
            // A deleted point calls for a rebuild of the measured section here, while
            // DeleteProfile does that itself. The profile's last point takes the other branch,
            // since an empty profile has no nodes to build and the old ones must go.
            if (m_bPoints && poProfiles->GetSelectedProfile() && poProfiles->GetSelectedProfile()->GetPointCount() > 0)
                poProfiles->UpdateCrossSectionMeasured();
            else if (m_bPoints)
                poProfiles->GetMeasuredSection()->ClearSectionNodes();
        }
        UpdateFromModel();
    }

    bool m_bPoints;
};

class ProfilesTableControllerC : public GUI::ControllerC {
public:
    ProfilesTableControllerC()
    {
        VERIFY(
            AddDialog(ProfilesEdtiorTabbedControllerC::DLG_PROFILES, std::make_unique<ProfilesTableDlgC>(false), true));
    }
};

class ProfilePointsTableControllerC : public GUI::ControllerC {
public:
    ProfilePointsTableControllerC()
    {
        VERIFY(AddDialog(ProfilesEdtiorTabbedControllerC::DLG_POINTS, std::make_unique<ProfilesTableDlgC>(true), true));
        SetKey(FK_F3, QAF::K_EDIT_TOK, [this] { OnEditPoint(); });
    }

protected:
    // After an accepted edit, takes the point's name and height from the job again, as the
    // container holds copies of them. The height feeds the centre, the angles and the profile
    // offset, so SelectedProfileChanged follows.
    void OnControllerClosed(int nId, int nExitCode) override
    {
        ProfilesContainerC* poProfiles = ActiveProfiles();
        if (nId == CTRL_EditPoint && nExitCode == EC_KEY_CONT && poProfiles) {
            const ProfileInfoPtrC spProfile = poProfiles->GetSelectedProfile();
            const ProfilePointPtrC spPoint = spProfile ? spProfile->GetCurrentPoint() : nullptr;
            if (spPoint && spPoint->oPoint.IsInDB()) {
                const ODM::PointSummaryC oSummary = spPoint->oPoint.GetSummary();
                spPoint->m_strPointId = oSummary.strName;
                spPoint->oHeight = oSummary.dHeight;
            }
            VERIFY(poProfiles->SelectedProfileChanged());
            // The container sends no event while the chainage is the one it announced last, so the
            // table is refreshed directly.
            if (GUI::DialogC* poDialog = GetDialog(ProfilesEdtiorTabbedControllerC::DLG_POINTS))
                poDialog->Refresh();
        }
        // Done for a cancelled edit too, so that the next one can run under the same id.
        if (nId == CTRL_EditPoint)
            RemoveController(nId);
        GUI::ControllerC::OnControllerClosed(nId, nExitCode);
    }

private:
    // Edits the current point in the job itself; a point that isn't in the database has nothing to
    // edit, and the key then does nothing.
    void OnEditPoint()
    {
        const ProfilesContainerC* poProfiles = ActiveProfiles();
        const ProfileInfoPtrC spProfile = poProfiles ? poProfiles->GetSelectedProfile() : nullptr;
        const ProfilePointPtrC spPoint = spProfile ? spProfile->GetCurrentPoint() : nullptr;
        if (!spPoint || !spPoint->oPoint.IsInDB())
            return;
        VERIFY(RunController(CTRL_EditPoint, std::make_unique<QAF::DMPointEditControllerC>(spPoint->oPoint)));
    }
};

} // namespace

// Null without an active scan model, so callers test the result. They use the pointer within one
// call and don't keep it, because the active model may change.
ProfilesContainerC* ActiveProfiles()
{
    ScanModelC* poModel = ActiveScanModel();
    return poModel ? poModel->GetProfilesContainer().get() : nullptr;
}

// Reads the job before OnInitialize builds the pages, so the tables and the plot start with the
// profiles in place. On a repeated opening the container adds just the newer points.
ProfilesEdtiorTabbedControllerC::ProfilesEdtiorTabbedControllerC()
{
    SetTitle(L_KVT_PROFILES_EDITOR_TOK);
    SetHelpId(HELP_PROFILES);
    if (ProfilesContainerC* poProfiles = ActiveProfiles()) {
        poProfiles->ReadProfilesFromKbz();
        m_oContainerObserver.MoveTo(poProfiles->GetNotifier());
    }
}

// The pages are numbered by the order in which they are added, and OnLeave stores that number. A
// new page put between them would shift the meaning of stored numbers.
void ProfilesEdtiorTabbedControllerC::OnInitialize()
{
    GUI::TabbedDialogC& oFrame = *GetTabbedDialog();
    VERIFY(oFrame.AddPage(std::make_unique<ProfilesTableControllerC>(), TT_KVT_PROFILES_TOK));
    VERIFY(oFrame.AddPage(std::make_unique<ProfilePointsTableControllerC>(), TT_KVT_POINTS_TOK));
    VERIFY(oFrame.AddPage(std::make_unique<ProfilesEditorMapControllerC>(), KVX::TT_KVX_VD_PLOT_TOK));
    CPI::ConfigSetArchiveC oArchive(KVT_DbAppl, SETTINGS_SET);
    // A set without a version counts as version 1 and is ignored like an unknown one. The clamp
    // keeps a damaged number from naming a page that doesn't exist.
    if (oArchive.Load() && oArchive.GetVersionNumber().value_or(1) == 0)
        oFrame.SetActivePage(std::clamp<int>(oArchive.ReadShort(PAGE_Profiles), PAGE_Profiles, PAGE_Plot));
    SetKey(FK_F1, GUI::K_CONT_TOK);
}

// Picks the profile to start with: at a defined chainage of 105.2 with profiles at 100 and 110,
// the one at 110 is selected, being 4.8 away against 5.2. Without a valid chainage the selected
// index stays and its sections are computed.
void ProfilesEdtiorTabbedControllerC::OnEnter()
{
    ProfilesContainerC* poProfiles = ActiveProfiles();
    const ScanModelC* poModel = ActiveScanModel();
    if (!poProfiles || !poModel)
        return;
    // The profile at the chainage worked on, or the nearest.
    if (const ChainageC oDefined = poModel->GetChainage(KVX::MVI_DefSta);
        oDefined.IsChainageValid() && poProfiles->GetProfileCount() > 0)
        VERIFY(poProfiles->SetSelectedProfile(oDefined.GetDbl(), true));
    else if (poProfiles->GetProfileCount() > 0)
        poProfiles->SelectedProfileChanged();
    // Called directly because the container may have sent no event, as with no profiles or with
    // the same chainage announced before.
    UpdateTitle();
}

// Remembers the page in view when the editor is left with the continue key.
void ProfilesEdtiorTabbedControllerC::OnLeave(int nExitCode)
{
    if (nExitCode != EC_KEY_CONT)
        return;
    CPI::ConfigSetArchiveC oArchive(KVT_DbAppl, SETTINGS_SET, 0);
    oArchive.WriteShort(static_cast<std::int16_t>(GetTabbedDialog()->GetActivePage()));
    VERIFY(oArchive.Store());
}

void ProfilesEdtiorTabbedControllerC::OnControllerClosed(int nId, int nExitCode)
{
    if (nId == CTRL_Aim)
        RemoveController(nId);
    GUI::TabbedControllerC::OnControllerClosed(nId, nExitCode);
}

// With a profile selected, the title names its chainage and the selected layer; without one it
// falls back to the plain text, so that no deleted profile remains in it.
void ProfilesEdtiorTabbedControllerC::UpdateTitle()
{
    const ProfilesContainerC* poProfiles = ActiveProfiles();
    const ProfileInfoPtrC spProfile = poProfiles ? poProfiles->GetSelectedProfile() : nullptr;
    if (!spProfile) {
        SetTitle(L_KVT_PROFILES_EDITOR_TOK);
        return;
    }
    const StringC strLayer = KVX::ActiveWizard().GetLayerName(KVX::ActiveWizard().GetSelectedLayerIndex());
    SetTitle(UTL::Format("%s %s - %s", StringC(KVX::T_KVX_VD_TITLE), spProfile->GetChainageText(), strLayer));
}

// Both events come from the container's notifier: the first from SelectedProfileChanged, the
// second from the turn key of the table of points or of the plot.
void ProfilesEdtiorTabbedControllerC::OnContainerEvent(int nCode, int /*nValue*/)
{
    if (nCode == EV_SelectedProfileChanged)
        UpdateTitle();
    else if (nCode == EV_AimAtCurrentPoint)
        AimAtCurrentPoint();
}

// Turns the instrument to the current point. It gives up without a message if there is no stored
// point, the sensor isn't available or no finite angles can be computed.
void ProfilesEdtiorTabbedControllerC::AimAtCurrentPoint()
{
    const ProfilesContainerC* poProfiles = ActiveProfiles();
    const ProfileInfoPtrC spProfile = poProfiles ? poProfiles->GetSelectedProfile() : nullptr;
    const ProfilePointPtrC spPoint = spProfile ? spProfile->GetCurrentPoint() : nullptr;
    if (!spPoint || !spPoint->oPoint.IsInDB() || !TPI::Sensor()->IsAvailable())
        return;
    // The rock itself, without a reflector on it.
    const auto oAngles =
        KVX::PositTelescopeControllerC::ComputeTargetAngles(SDI::ToGeoPoint(spPoint->oPoint.GetGridPosition()));
    if (!oAngles || !UTL::IsFinite(oAngles->dHz) || !UTL::IsFinite(oAngles->dV))
        return;
    auto poTurn = std::make_unique<QTF::PositTelescopeControllerC>();
    poTurn->SetTarget(oAngles->dHz, oAngles->dV);
    // An earlier turn may still be held under this id when the key is pressed again; it makes way
    // for the new one.
    RemoveController(CTRL_Aim);
    VERIFY(RunController(CTRL_Aim, std::move(poTurn)));
}

// The design section is added once. The container refills that same object for each profile, so
// the collection needs no update later. The base class gets the address of the member, which
// therefore has to stay in place while the map is in use.
ProfilesEditorMapControllerC::ProfilesEditorMapControllerC()
    : RoadBaseMapControllerC(ProfilesEdtiorTabbedControllerC::DLG_MAP, KVX::JobSelectionInfoC::GetMeasJobDatabase())
{
    if (ProfilesContainerC* poProfiles = ActiveProfiles()) {
        m_aspSections.push_back(poProfiles->GetDesignSection());
        m_oContainerObserver.MoveTo(poProfiles->GetNotifier());
    }
    SetCrossSectionCollection(&m_aspSections);
    SetPlotViewType(PV_CrossSection);
}

KVX::ChainageC ProfilesEditorMapControllerC::GetChainage() const
{
    const ProfilesContainerC* poProfiles = ActiveProfiles();
    const ProfileInfoPtrC spProfile = poProfiles ? poProfiles->GetSelectedProfile() : nullptr;
    return spProfile ? ChainageC(spProfile->GetChainage()) : ChainageC();
}

// Has to run before UpdateInfoCtrls, which uses the lines with these ids without testing them.
void ProfilesEditorMapControllerC::CreateInfoCtrls()
{
    GetMap().AddOutput(LID_Offset, GUI::IC_Distance, P_KVT_OFFSET_FROM_AXIS_TOK);
    GetMap().AddOutput(LID_Height, GUI::IC_Distance, P_KVT_HEIGHT_ABOVE_AXIS_TOK);
    GetMap().AddOutput(LID_ProfileOffset, GUI::IC_Distance, P_KVT_OFF_PROFILE_SHORT_TOK);
}

// Shows the current point's values, or undefined ones when there is no point, so that the last
// point's numbers don't linger. The offset from the profile appears just for a layer that has
// profiles.
void ProfilesEditorMapControllerC::UpdateInfoCtrls()
{
    const ProfilesContainerC* poProfiles = ActiveProfiles();
    const ProfileInfoPtrC spProfile = poProfiles ? poProfiles->GetSelectedProfile() : nullptr;
    const ProfilePointPtrC spPoint = spProfile ? spProfile->GetCurrentPoint() : nullptr;
    const auto* poWizard = dynamic_cast<const TunnelObjectWizardModelC*>(&KVX::ActiveWizard());
    const bool bProfiles = poWizard && poWizard->IsTunnelLayerWithProfiles();
    GetMap().GetLine(LID_Offset)->SetValue(spPoint ? spPoint->oOffset.GetDbl() : UNDEFINED);
    GetMap().GetLine(LID_Height)->SetValue(spPoint ? spPoint->GetHeightAboveAxis().GetDbl() : UNDEFINED);
    GetMap().GetLine(LID_ProfileOffset)->SetValue(spPoint ? spPoint->oProfileOffset.GetDbl() : UNDEFINED);
    GetMap().GetLine(LID_ProfileOffset)->SetVisible(bProfiles);
}

// Puts the measured points into the design section as nodes and has the base class draw it, then
// draws the design's edges in their own colour.
void ProfilesEditorMapControllerC::UpdatePlotView()
{
    ProfilesContainerC* poProfiles = ActiveProfiles();
    const KVX::CrossSectionPtrC spDesign = poProfiles ? poProfiles->GetDesignSection() : nullptr;
    const ProfileInfoPtrC spProfile = poProfiles ? poProfiles->GetSelectedProfile() : nullptr;
    if (spDesign) {
        // The section is the container's and is reused for each drawing; without this the nodes of
        // the previous drawing would pile up.
        spDesign->ClearSectionNodes();
        spDesign->ClearSectionEdges();
        // The design's edges are drawn in its colour; the points lie over them.
        for (std::size_t i = 0; spProfile && i < spProfile->GetPointCount(); ++i) {
            const ProfilePointPtrC spPoint = spProfile->GetPoint(i);
            const bool bCurrent = i == spProfile->GetCurrentIndex();
            spDesign->AddSectionNode(GMP::MakeCounted<KVX::CrossSectionNodeC>(
                spPoint->oOffset, spPoint->oHeight, bCurrent ? KVX::DS_Focus : KVX::DS_Normal));
            // Joins the current point to its foot on the design, which ComputePointOffsets found.
            // A point that wasn't measured has no foot and gets no line.
            if (bCurrent && spPoint->oOffset.IsValid() && spPoint->oHeight.IsValid() &&
                spPoint->oFoot.HasPlanPosition())
                spDesign->AddSectionEdge(GMP::MakeCounted<KVX::CrossSectionEdgeC>(
                    GMP::Point3DC(spPoint->oOffset.GetDbl(), spPoint->oHeight.GetDbl()), spPoint->oFoot, KVX::DS_Normal,
                    COLOUR_OFFSET));
        }
    }
    RoadBaseMapControllerC::UpdatePlotView();
    if (!spDesign)
        return;
    // An edge that yields no curve is passed over.
    for (const KSN::EdgePtrC& spEdge : spDesign->GetEdges())
        if (const GMP::SegmentPtrC spCurve = spEdge->CreateCurve())
            DrawCurve(spCurve, 1, COLOUR_DESIGN);
}

// Offset and height serve as the plan coordinates of the plot. Without a placed current point the
// result is a default point.
GMP::Point3DC ProfilesEditorMapControllerC::GetCentrePoint() const
{
    const ProfilesContainerC* poProfiles = ActiveProfiles();
    const ProfileInfoPtrC spProfile = poProfiles ? poProfiles->GetSelectedProfile() : nullptr;
    const ProfilePointPtrC spPoint = spProfile ? spProfile->GetCurrentPoint() : nullptr;
    if (!spPoint || !spPoint->oOffset.IsValid() || !spPoint->oHeight.IsValid())
        return {};
    return {spPoint->oOffset.GetDbl(), spPoint->oHeight.GetDbl()};
}

// Sets the keys once by itself, because Refresh returns early, before its own SetKeys, while the
// controller isn't running.
void ProfilesEditorMapControllerC::OnEnter()
{
    RoadBaseMapControllerC::OnEnter();
    SetKeys();
    Refresh(true);
}

// Called again by Refresh, since which keys are enabled depends on the current point and profile.
void ProfilesEditorMapControllerC::SetKeys()
{
    const ProfilesContainerC* poProfiles = ActiveProfiles();
    const ProfileInfoPtrC spProfile = poProfiles ? poProfiles->GetSelectedProfile() : nullptr;
    SetKey(FK_F2, K_KVT_PREVIOUS_POINT_TOK, [this] { StepPoint(false); });
    SetKey(FK_F3, K_KVT_NEXT_POINT_TOK, [this] { StepPoint(true); });
    SetKey(FK_F4, K_KVT_PREVIOUS_PROFILE_TOK, [this] { StepProfile(false); });
    SetKey(FK_F5, K_KVT_NEXT_PROFILE_TOK, [this] { StepProfile(true); });
    SetKey(FK_ShiftF4, KVX::K_KVX_MEAS_TURN, [] {
        if (ProfilesContainerC* poProfiles = ActiveProfiles())
            poProfiles->GetNotifier().Notify(EV_AimAtCurrentPoint, 0);
    });
    EnableKey(FK_F2, spProfile && spProfile->GetCurrentIndex() > 0);
    // Adding 1 on the left, instead of taking it from the count, keeps the test right for an empty
    // profile: 0 + 1 < 0 is false, where an unsigned 0 - 1 would wrap. With five points, index 3
    // leaves the key on and index 4 turns it off.
    EnableKey(FK_F3, spProfile && spProfile->GetCurrentIndex() + 1 < spProfile->GetPointCount());
    EnableKey(FK_F4, poProfiles && !poProfiles->IsFirstProfileSelected());
    EnableKey(FK_F5, poProfiles && !poProfiles->IsLastProfileSelected());
}

// Brings the status line, plot, values and keys in step with the container. It computes nothing
// about the profile, so SelectedProfileChanged has to come first after a change of profile.
void ProfilesEditorMapControllerC::Refresh(bool bFit)
{
    if (!IsRunning())
        return;
    const ProfilesContainerC* poProfiles = ActiveProfiles();
    const ProfileInfoPtrC spProfile = poProfiles ? poProfiles->GetSelectedProfile() : nullptr;
    if (const ProfilePointPtrC spPoint = spProfile ? spProfile->GetCurrentPoint() : nullptr)
        GUI::ShowStatus(UTL::Format(M_KVT_PROFILE_POINT_TOK, spPoint->m_strPointId));
    UpdatePlotView();
    UpdateInfoCtrls();
    SetKeys();
    // The view is fitted on request or when OnContainerEvent has noted a new profile; stepping
    // among the points of one profile otherwise leaves the user's zoom alone.
    if (bFit || std::exchange(m_bFit, false))
        GetMap().FitView();
}

// Redraws just when the point has moved; at either end the select call returns false and the plot
// stays.
void ProfilesEditorMapControllerC::StepPoint(bool bForward)
{
    const ProfilesContainerC* poProfiles = ActiveProfiles();
    const ProfileInfoPtrC spProfile = poProfiles ? poProfiles->GetSelectedProfile() : nullptr;
    if (spProfile && (bForward ? spProfile->SelectNextPoint() : spProfile->SelectPrevPoint()))
        Refresh(false);
}

void ProfilesEditorMapControllerC::StepProfile(bool bForward)
{
    ProfilesContainerC* poProfiles = ActiveProfiles();
    if (poProfiles && (bForward ? poProfiles->SelectNextProfile() : poProfiles->SelectPrevProfile())) {
        // The step has moved the index alone. Without this call the plot would show the new
        // profile's points with the old design section.
        VERIFY(poProfiles->SelectedProfileChanged());
        Refresh(true);
    }
}

// Makes a tap on the plot select a point, comparing offset with the tap's X and height with its Y.
void ProfilesEditorMapControllerC::OnMapEvent(int nEvent, int nValue)
{
    const std::optional<GMP::Point3DC> oTap = GetSectionTap(nEvent, nValue);
    const ProfilesContainerC* poProfiles = ActiveProfiles();
    const ProfileInfoPtrC spProfile = poProfiles ? poProfiles->GetSelectedProfile() : nullptr;
    if (!oTap || !spProfile || spProfile->GetPointCount() == 0)
        return;
    // The point nearest the tap becomes the current one.
    std::optional<std::size_t> oiNearest;
    double dNearest = UNDEFINED;
    for (std::size_t i = 0; i < spProfile->GetPointCount(); ++i) {
        const ProfilePointPtrC spPoint = spProfile->GetPoint(i);
        // Such a point has no place in the plot and can't be tapped.
        if (!spPoint->oOffset.IsValid() || !spPoint->oHeight.IsValid())
            continue;
        const double d = std::hypot(spPoint->oOffset.GetDbl() - oTap->GetX(), spPoint->oHeight.GetDbl() - oTap->GetY());
        // A tap at (1.0, 52.0) is 0.5 from a point at (1.3, 52.4) and 1.0 from one at (0.0, 52.0),
        // so the first is taken. At equal distances the earlier point stays.
        if (IsUndefined(dNearest) || d < dNearest) {
            dNearest = d;
            oiNearest = i;
        }
    }
    if (oiNearest && spProfile->SelectPoint(*oiNearest))
        Refresh(false);
}

// Just notes that the view has to be fitted. The event arrives from inside SelectedProfileChanged,
// and drawing is left to the Refresh that StepProfile or OnEnter runs afterwards.
void ProfilesEditorMapControllerC::OnContainerEvent(int nCode, int /*nValue*/)
{
    if (nCode == EV_SelectedProfileChanged)
        m_bFit = true;
}

} // namespace KVT
