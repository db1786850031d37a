/*
 * Shows the staked points of one reference line on two pages, a list and a map, that work on one
 * shared list iterator. The frame makes the iterator anew on activation, gives it to the list page
 * and lends the model a plain pointer to it until the frame is left. The row selected in the
 * iterator decides which point the title names and the map marks. Previous and next on the map
 * call back into the frame, which moves the iterator and then redraws, while the list page opens
 * the results and export controllers as its children.
 */
#include "SAO_CutSheet.hpp"

#include "GUI_Ctrl.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "Map/QAF_JobLayers.hpp"
#include "Map/QAF_MapDialog.hpp"
#include "QAF_Texts.hpp"
#include "QSDT_StakedData.hpp"
#include "REF_Model.hpp"
#include "REF_Records.hpp"
#include "REF_Texts.hpp"
#include "SAO_Export.hpp"
#include "SAO_Model.hpp"
#include "SAO_Results.hpp"
#include "SAO_Texts.hpp"
#include "UTL_Verify.hpp"

#include <cmath>

namespace SAO {
namespace {

using M = REF::RefLineModelC;

/// The stored line of the run, found by its id.
ODM::FeatureRefC GetLineFeature(const REF::RefLineModelC& oModel)
{
    // An unset line index reads as 0 and counts as no line, just like a closed data job. ShowLine
    // accepts the empty reference returned then and leaves its layer blank.
    const std::int64_t nLine = oModel.GetItem(M::MI_LINE_INDEX).GetOr(std::int64_t(0));
    if (nLine <= 0 || !oModel.GetDataJob().IsOpen())
        return {};
    return ODM::FeatureRefC(oModel.GetDataJob(), static_cast<ODM::UniqueIdT>(nLine));
}

} // namespace

// The map

SaoLineMapControllerC::SaoLineMapControllerC(REF::RefLineModelC& oModel, bool bShowCutFill)
    : m_oModel(oModel), m_bShowCutFill(bShowCutFill)
{
    m_poMap = &MakeDialog<QAF::MapDialogC>(DLG_Map);
    m_poMap->SetHelpId(HLP_CutSheetMap);
    m_poLineLayer = &m_poMap->MakeLayer<QAF::GraphicsLayerC>(LID_Line);
    m_poBackPointsLayer = &m_poMap->MakeLayer<QAF::GraphicsLayerC>(LID_BackPoints);
    m_poPointLayer = &m_poMap->MakeLayer<QAF::GraphicsLayerC>(LID_Point);
    m_poValues = &m_poMap->Add<GUI::MultiTextValueCtrlC>(GUI::NO_ID);
    VERIFY(m_poValues->AddItem(TSE_Chainage, GUI::IC_Chainage, StringC(C_STATION)));
    VERIFY(m_poValues->AddItem(TSE_Offset, GUI::IC_Distance, StringC(C_OFFSET)));
    // The row exists only with this flag, so ShowValues must test the same flag before it touches
    // TSE_CutFill.
    if (m_bShowCutFill)
        VERIFY(m_poValues->AddItem(TSE_CutFill, GUI::IC_Distance, StringC(REF::P_CUT_FILL)));
    // The callback is tested when the key is pressed, because SetNavigation supplies it only after
    // construction. Without one the key does nothing.
    SetKey(GUI::FK_F4, K_PREVIOUS, [this] {
        if (m_fnNavigate)
            m_fnNavigate(NAV_Previous);
    });
    SetKey(GUI::FK_F5, K_NEXT, [this] {
        if (m_fnNavigate)
            m_fnNavigate(NAV_Next);
    });
}

void SaoLineMapControllerC::OnActivate()
{
    // This layer doubles as the mark that the job layers have been made; once it exists, later
    // activations leave the map as it is.
    if (m_poMap->GetLayer(LID_DbPoint))
        return;
    const ODM::DbDatabaseC& oControlJob = m_oModel.GetDataJob();
    m_poMap->SetDatabase(QAF::GetMeasJob());
    if (oControlJob.IsOpen()) {
        m_poMap->MakeLayer<QAF::DbPointLayerC>(LID_DbPoint, oControlJob);
        m_poMap->MakeLayer<QAF::DbLineLayerC>(LID_DbLine, oControlJob);
        m_poMap->MakeLayer<QAF::DbAreaLayerC>(LID_DbArea, oControlJob);
        m_poMap->MakeLayer<QAF::CadLayerC>(LID_Cad, oControlJob);
    }
    if (m_oModel.IsUseDtm())
        if (const ODM::DbDatabaseC oDtmJob =
                QAF::AppSystemInfoC::Instance()->GetJobDatabase(QAF::AppSystemInfoC::JM_DtmJob);
            oDtmJob.IsOpen())
            m_poMap->MakeLayer<QAF::DbDtmLayerC>(LID_Terrain, oDtmJob);
    // The measuring job gets its own point layer only when it is another database than the data
    // job. If both are the same, LID_DbPoint already draws these points and a second layer would
    // draw them twice.
    if (const ODM::DbDatabaseC oMeasJob = QAF::GetMeasJob(); oMeasJob.IsOpen() && !(oMeasJob == oControlJob))
        m_poMap->MakeLayer<QAF::DbPointLayerC>(LID_DbPointMeasJob, oMeasJob);
}

void SaoLineMapControllerC::EnableNavigation(bool bPrevious, bool bNext)
{
    EnableKey(GUI::FK_F4, bPrevious);
    EnableKey(GUI::FK_F5, bNext);
}

// Moves the map only for a point outside the view, so that stepping between visible points keeps
// the section the surveyor chose. A point without a plan position is ignored.
void SaoLineMapControllerC::BringIntoView(const GMP::Point3DC& oPoint)
{
    if (oPoint.HasPlanPosition() && !m_poMap->IsInView(oPoint))
        VERIFY(m_poMap->CentreOn(oPoint));
}

void SaoLineMapControllerC::ShowLine(const ODM::FeatureRefC& oLine)
{
    // Cleared before anything is tested, so that a missing line leaves an empty layer and not the
    // line shown before.
    m_poLineLayer->Clear();
    QAF::ReadFromJob([&] {
        if (!oLine || !oLine.IsInDB())
            return;
        if (const GMP::GeometryPtrC spGeometry = oLine.GetGeometry())
            VERIFY(m_poLineLayer->AddCurve(0, QAF::MC_Fix, spGeometry, {.oColour = GUI::COLOUR_RED, .nWidth = 3}));
    });
}

// Adds to what the layer already holds; FillMapPoints clears it first, or the dots of an earlier
// list would stay.
void SaoLineMapControllerC::AddBackPoint(const GMP::Point3DC& oPoint)
{
    if (!oPoint.IsEmpty())
        VERIFY(m_poBackPointsLayer->AddPoint(0, QAF::MC_Fix, oPoint, GUI::BitmapDrawingInfoC(RSC::PIC_Dot)));
}

void SaoLineMapControllerC::ClearBackPoints()
{
    m_poBackPointsLayer->Clear();
}

// Marks a single point at a time. The callers pass the measured position and its foot on the line,
// as ReadStakedPlaces delivers them, and an empty first point just removes the marker.
void SaoLineMapControllerC::ShowDesignPoint(const GMP::Point3DC& oPoint, const GMP::Point3DC& oBasePoint)
{
    m_poPointLayer->Clear();
    if (oPoint.IsEmpty())
        return;
    VERIFY(
        m_poPointLayer->AddPoint(0, QAF::MC_Fix, oPoint, GUI::BitmapDrawingInfoC(RSC::PIC_Peg, GUI::AP_BottomCentre)));
    if (oBasePoint.IsEmpty())
        return;
    // Both ends get height 0 because the places come with an undefined height; the connection is
    // drawn in plan only.
    const GMP::Point3DC oFrom(oPoint.GetX(), oPoint.GetY(), 0.0);
    const GMP::Point3DC oTo(oBasePoint.GetX(), oBasePoint.GetY(), 0.0);
    // A point practically on the line gets no connection. From (100, 200) to (103, 204) the length
    // is 5 and the line is drawn; to (100.00005, 200) it is 0.00005 and nothing is added.
    if (std::hypot(oTo.GetX() - oFrom.GetX(), oTo.GetY() - oFrom.GetY()) > 0.0001)
        VERIFY(m_poPointLayer->AddCurve(0, QAF::MC_Fix, GMP::LineC(oFrom, oTo),
                                        {.ulPattern = 0x33333333U, .oColour = GUI::COLOUR_BLACK, .nWidth = 1}));
}

// The label carries the direction and the value only the size, so a difference of -0.250 appears
// as 0.250 beside the word for cut or fill.
void SaoLineMapControllerC::ShowValues(double dChainage, double dOffset, bool bCutFill, double dCutFill)
{
    m_poValues->SetValue(TSE_Chainage, dChainage);
    m_poValues->SetValue(TSE_Offset, dOffset);
    if (!m_bShowCutFill)
        return;
    if (!bCutFill || !std::isfinite(dCutFill)) {
        // Neither word for a point that was compared with no height.
        m_poValues->SetText(TSE_CutFill, StringC(REF::P_CUT_FILL));
        m_poValues->SetValue(TSE_CutFill, UNDEFINED);
        return;
    }
    // The sign of a stored difference depends on the application, so IsFill has to be told which
    // one produced it. ShownDifference goes first, so that a difference displayed as zero gets the
    // same word whether it lies just above or just below zero.
    const int nApplication = m_oModel.GetApplKind() == REF::RefLineModelC::AK_Stake ? QSDT::AP_Stake : QSDT::AP_Measure;
    m_poValues->SetText(TSE_CutFill,
                        StringC(IsFill(ShownDifference(dCutFill), nApplication) ? REF::V_FILL : REF::V_CUT));
    m_poValues->SetValue(TSE_CutFill, std::fabs(dCutFill));
}

// The list page

SaoCutSheetListControllerC::SaoCutSheetListControllerC(REF::RefLineModelC& oModel, SaoStakedPointsListIterPtrC poList)
    : m_oModel(oModel), m_poList(std::move(poList))
{
    auto& oTable = MakeDialog<GUI::TableDialogC>(CSC_Dialog);
    oTable.SetHelpId(HLP_CutSheet);
    m_poListCtrl = oTable.SetListCtrl(std::make_unique<SaoStakedPointsListCtrlC>(m_poList));
}

// The page and its list control each hold the iterator, so both must be switched together;
// otherwise the keys would act on another list than the one displayed.
void SaoCutSheetListControllerC::SetList(SaoStakedPointsListIterPtrC poList)
{
    m_poList = std::move(poList);
    m_poListCtrl->SetIterator(m_poList);
    SetKeys();
}

void SaoCutSheetListControllerC::UpdateList(bool bReload)
{
    m_poList->Refresh(bReload);
    // The reload may have emptied or filled the list, and the keys depend on that.
    SetKeys();
}

void SaoCutSheetListControllerC::OnCtrlEvent(GUI::DialogC& /*oDialog*/, int nEvent, int /*nCtrlId*/)
{
    if (nEvent == GUI::CE_RowSelected && m_fnSelected)
        m_fnSelected();
}

// The key handlers read m_poList when pressed and not when set, so they follow a list exchanged by
// SetList.
void SaoCutSheetListControllerC::SetKeys()
{
    SetKey(GUI::FK_F3, QAF::K_EDIT_TOK, [this] {
        const SaoStakedPointsRowDataC* poRow = m_poList->GetRowData();
        if (!VERIFY(poRow != nullptr))
            return;
        // An existing results controller is given the new point, which also drops any correction
        // still open in it; otherwise one is made for the point.
        if (auto* poResults = GetController<SaoStakeResultsTabbedControllerC>(CSC_Results))
            poResults->SetPoint(poRow->oPoint);
        else
            AddController(CSC_Results, std::make_unique<SaoStakeResultsTabbedControllerC>(m_oModel, poRow->oPoint));
        VERIFY(SetActiveController(CSC_Results));
    });
    // Without a row GetRowData has nothing to deliver, so the key is blocked before the check in
    // its handler can fail.
    EnableKey(GUI::FK_F3, !m_poList->IsEmpty());
    SetKey(GUI::FK_F4, K_EXPORT, [this] {
        // Unlike the results controller, this one is kept after closing and used again.
        if (!GetController(CSC_Export))
            AddController(CSC_Export, std::make_unique<ExportControllerC>(m_oModel));
        VERIFY(SetActiveController(CSC_Export));
    });
    EnableKey(GUI::FK_F4, !m_poList->IsEmpty());
}

void SaoCutSheetListControllerC::OnActivate()
{
    SetKeys();
}

void SaoCutSheetListControllerC::OnControllerClosed(int nId, int nExitCode)
{
    if (nId == CSC_Results) {
        // The point may have been renamed or stored anew.
        RemoveController(CSC_Results);
        UpdateList(true);
        // The selection callback lets the frame renew its title, since the reloaded row may carry
        // other data.
        if (m_fnSelected)
            m_fnSelected();
    }
    // Quitting from the export also closes this page and passes the quit code on; with another
    // exit code the list simply shows again.
    if (nId == CSC_Export && nExitCode == EC_KEY_QUIT)
        Close(EC_KEY_QUIT);
}

// The frame

SaoCutSheetTabbedControllerC::SaoCutSheetTabbedControllerC(REF::RefLineModelC& oModel)
    : m_oModel(oModel), m_poList(new SaoStakedPointsListIteratorC(oModel))
{
    SetTitle(TT_CUT_SHEET);
    // The pages need a list to be built with; OnActivate replaces this first one before anything
    // is shown from it.
    m_poListPage = AddPage(std::make_unique<SaoCutSheetListControllerC>(oModel, m_poList), StringC(TT_SAO_POINTS_TOK));
    m_poMapPage = AddPage(std::make_unique<SaoLineMapControllerC>(oModel, true), StringC(QAF::TT_MAP_TOK));
    m_poMapPage->SetNavigation([this](int nCode) { Navigate(nCode); });
    m_poListPage->SetOnSelected([this] { UpdateTitle(); });
    SetKey(GUI::FK_F1, GUI::K_CONT_TOK, [this] { Close(EC_KEY_CONT); });
}

void SaoCutSheetTabbedControllerC::OnActivate()
{
    // Made afresh for each opening, so that no list of another line or of an earlier visit is shown.
    m_poList = new SaoStakedPointsListIteratorC(m_oModel);
    // The model holds a plain pointer without a share in ownership. It is set right after the
    // exchange, because the list it pointed to before may just have been freed, and OnLeave takes
    // it back.
    m_oModel.GetSaoModel().m_poStakedPointsListIter = m_poList.get();
    m_poListPage->SetList(m_poList);
    m_poMapPage->ShowLine(GetLineFeature(m_oModel));
    FillMapPoints();
    UpdateCurrentPoint();
    UpdateTitle();
}

void SaoCutSheetTabbedControllerC::OnLeave(int /*nExitCode*/)
{
    SaoModelC& oSao = m_oModel.GetSaoModel();
    // Clears the pointer only if it is still this frame's list, so that a list registered by
    // someone else stays in place.
    if (oSao.m_poStakedPointsListIter == m_poList.get())
        oSao.m_poStakedPointsListIter = nullptr;
}

// Renews the list, the dots and the title. The marker of the current point follows when the map
// page is opened, through OnPageChanged.
void SaoCutSheetTabbedControllerC::UpdateList(bool bReload)
{
    m_poListPage->UpdateList(bReload);
    FillMapPoints();
    UpdateTitle();
}

void SaoCutSheetTabbedControllerC::OnPageChanged(int nNewIndex, int /*nOldIndex*/)
{
    // Index 0 is the list page, which is added first. On the way to the map the row chosen in the
    // list must be applied, because selecting a row by itself changes only the title.
    if (nNewIndex == 0) {
        m_poListPage->UpdateList(false);
    } else {
        UpdateCurrentPoint();
        BringCurrentIntoView();
    }
    UpdateTitle();
}

void SaoCutSheetTabbedControllerC::Navigate(int nCode)
{
    // Every code other than NAV_Previous steps forward. At either end the iterator does not move
    // and nothing is redrawn.
    const bool bMoved = nCode == SaoLineMapControllerC::NAV_Previous ? m_poList->MoveBack() : m_poList->Advance();
    if (!bMoved)
        return;
    UpdateCurrentPoint();
    UpdateTitle();
    BringCurrentIntoView();
}

void SaoCutSheetTabbedControllerC::BringCurrentIntoView()
{
    // On a zoomed map the point stepped to, or chosen in the list, may lie outside the view.
    if (const SaoStakedPointsRowDataC* poRow = m_poList->GetRowData()) {
        // Stays empty when the result has no measured position, and BringIntoView then leaves the
        // map alone.
        GMP::Point3DC oPoint;
        GMP::Point3DC oBase;
        QAF::ReadFromJob([&] { ReadStakedPlaces(poRow->oPoint, oPoint, oBase); });
        m_poMapPage->BringIntoView(oPoint);
    }
}

void SaoCutSheetTabbedControllerC::FillMapPoints()
{
    m_poMapPage->ClearBackPoints();
    QAF::ReadFromJob([&] {
        for (int nRow = 0; nRow < m_poList->GetItemCount(); ++nRow) {
            // A result without a measured position is left off the map, as the current point is, rather than
            // drawn at easting and northing 0.
            GMP::Point3DC oMeasured;
            // Both places are fresh for each row: ReadStakedPlaces leaves its outputs untouched
            // when coordinates are missing, so shared variables would repeat the previous row's
            // point.
            GMP::Point3DC oFoot;
            ReadStakedPlaces(m_poList->GetRowDataAt(nRow)->oPoint, oMeasured, oFoot);
            m_poMapPage->AddBackPoint(oMeasured);
        }
    });
}

void SaoCutSheetTabbedControllerC::UpdateCurrentPoint()
{
    const SaoStakedPointsRowDataC* poRow = m_poList->GetRowData();
    const int nIndex = m_poList->GetIndex();
    // With three rows, index 0 allows only next (1 < 3), index 1 allows both, and index 2 allows
    // only previous (3 < 3 fails). Without a current row both keys are off.
    m_poMapPage->EnableNavigation(poRow && nIndex > 0, poRow && nIndex + 1 < m_poList->GetItemCount());
    if (!poRow) {
        m_poMapPage->ShowDesignPoint({}, {});
        m_poMapPage->ShowValues(UNDEFINED, UNDEFINED, false, UNDEFINED);
        return;
    }
    double dChainage = UNDEFINED;
    double dOffset = UNDEFINED;
    std::optional<double> oDeltaHt;
    GMP::Point3DC oPoint;
    GMP::Point3DC oBase;
    QAF::ReadFromJob([&] {
        REF::DbSurveyResultAccessorC oRecord;
        oRecord.Attach(poRow->oPoint);
        dChainage = oRecord.GetChainage(false).value_or(UNDEFINED);
        dOffset = oRecord.Find(REF::DbSurveyResultAccessorC::StakedOffset).value_or(UNDEFINED);
        oDeltaHt = oRecord.Find(REF::DbSurveyResultAccessorC::SAODeltaHtValue);
        ReadStakedPlaces(poRow->oPoint, oPoint, oBase);
    });
    // A missing difference is passed as "no cut or fill" and not as 0, since 0 is a valid result
    // for a point exactly at design height.
    m_poMapPage->ShowValues(dChainage, dOffset, oDeltaHt.has_value() && std::isfinite(*oDeltaHt),
                            oDeltaHt.value_or(UNDEFINED));
    m_poMapPage->ShowDesignPoint(oPoint, oBase);
}

void SaoCutSheetTabbedControllerC::UpdateTitle()
{
    // Starts from the plain title each time; otherwise the kinds of each point visited would pile
    // up behind one another.
    StringC strTitle(TT_CUT_SHEET);
    const SaoStakedPointsRowDataC* poRow = m_poList->GetRowData();
    if (poRow && m_oModel.GetApplKind() == REF::RefLineModelC::AK_Stake)
        QAF::ReadFromJob([&] { AppendPointKinds(strTitle, poRow->oPoint); });
    SetTitle(strTitle);
}

void OpenCutSheet(GUI::ControllerC& oParent, int nId, REF::RefLineModelC& oModel)
{
    SaoModelC& oSao = oModel.GetSaoModel();
    oSao.SetLineName(oModel.GetItemString(M::MI_LINE_NAME));
    // The line name is put into the model first so that it is stored with the settings. An
    // existing frame is used again, as OnActivate fetches the list and the line afresh.
    oSao.StoreSettings();
    if (!oParent.GetController(nId))
        oParent.AddController(nId, std::make_unique<SaoCutSheetTabbedControllerC>(oModel));
    VERIFY(oParent.SetActiveController(nId));
}

} // namespace SAO
