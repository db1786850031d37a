/*
 * Sets up and starts the automatic staking of the drill points of a face. The tabbed controller
 * loads the stored settings into the active stake model and reads the points into its shot
 * diagram; the pages for settings, table and map then all work on these shared objects. A switch
 * in the table sends an event that the map acts on when it is next entered, while a pick on the
 * map goes into the diagram without an event. F1 checks the choices and closes with EC_KEY_CONT,
 * on which OnLeave marks the run active and stores the settings.
 */
#include "KVT_StakeFaceAuto.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "Data/KVX_JobSelectionInfo.hpp"
#include "GMP_Line.hpp"
#include "GUI_ListCtrl.hpp"
#include "GUI_Message.hpp"
#include "GUI_Texts.hpp"
#include "Jobs/QAF_JobComboLine.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "KVT_SetoutModel.hpp"
#include "KVT_Texts.hpp"
#include "KVX_Active.hpp"
#include "KVX_DataTexts.hpp"
#include "KVX_MapTexts.hpp"
#include "KVX_MeasureTexts.hpp"
#include "MAT_Angle.hpp"
#include "Map/QAF_GraphicsLayer.hpp"
#include "Map/QAF_MapDialog.hpp"
#include "Points/QAF_DataManagement.hpp"
#include "QAF_Texts.hpp"
#include "SDI_Conversion.hpp"
#include "UTL_Quantity.hpp"
#include "UTL_Verify.hpp"

#include <algorithm>
#include <cmath>

namespace KVT {
namespace {

enum : int { LID_Store = 8, LID_Wait = 7, LID_WaitTime = 2, LID_Check = 9, LID_Job = 3, LID_Point = 4 };
enum : int { LID_Tolerance = 6, LID_Interval = 5 };
enum : int { COL_PointId = 0, COL_OffsetHz = 1, COL_OffsetVt = 2, COL_Use = 3 };
constexpr int LAYER_Face = 3;
/// Beneath the points, and not for picking: the points alone are what is staked.
constexpr int LAYER_Axes = 4;
// The curves and labels of both axes share this one id, as nothing here looks them up by it.
constexpr int ITEM_Axis = 0;
/// The share of the face's width that the label of its horizontal axis takes beyond the axis's end.
constexpr double LABEL_ROOM = 0.35;

// Null when the active model is no StakeModelC or has no diagram. Callers ask anew each time and
// test the result instead of keeping the pointer.
ShotDiagramContainerC* ActiveShotDiagram()
{
    const StakeModelC* poModel = ActiveStakeModel();
    return poModel ? poModel->GetShotDiagram().get() : nullptr;
}

StringC FormatOffset(const ValueC& oValue)
{
    return oValue.IsFinite() ? UTL::FormatDistance(oValue.GetDbl()) : StringC("-----");
}

/// The settings of the run. Every change goes into the stake model at once.
class StakeFaceAutoGeneralDlgC : public GUI::DialogC {
public:
    ~StakeFaceAutoGeneralDlgC() override = default;

protected:
    void CreateCtrls() override
    {
        AddCheckBox(LID_Store, P_KVT_AUTO_STORE_TOK);
        AddCheckBox(LID_Wait, P_KVT_AUTO_WAIT_TOK);
        // LoadSettings accepts the same limits for the stored waiting time, 1 to 120, so both
        // places change together. The same holds for the interval and the tolerance below.
        AddLine(LID_WaitTime, GUI::IC_Value, P_KVT_AUTO_WAIT_TIME_TOK)
            .Range(1.0, 120.0)
            .Decimals(0)
            .Unit(U_KVT_SECONDS_TOK)
            .Indent();
        AddCheckBox(LID_Check, P_KVT_ORIENTATION_CHECK_TOK);
        auto& oJob = *AddCtrl(std::make_unique<QAF::JobComboLineC>(QAF::AppSystemInfoC::JM_DataJob), LID_Job);
        oJob.SetLabel(P_KVT_ORIENTATION_JOB_TOK);
        oJob.SetIndent(GUI::INDENT);
        // GetChosenJob reads the job line, so that line has to be added before this one.
        auto poPoint = std::make_unique<QAF::DataManagementPointCtrlC>(GetChosenJob(), P_KVT_ORIENTATION_POINT_TOK);
        poPoint->SetIndent(GUI::INDENT);
        AddCtrl(std::move(poPoint), LID_Point);
        AddLine(LID_Tolerance, GUI::IC_Angle, P_KVT_ORIENTATION_TOLERANCE_TOK).Range(0.0, MAT::HALF_PI).Indent();
        AddLine(LID_Interval, GUI::IC_Value, P_KVT_ORIENTATION_INTERVAL_TOK)
            .Range(1.0, 1440.0)
            .Decimals(0)
            .Unit(U_KVT_MINUTES_TOK)
            .Indent();
    }

    void UpdateFromModel() override
    {
        const StakeModelC* poModel = ActiveStakeModel();
        if (!VERIFY(poModel))
            return;
        // The check boxes are filled before UpdateEnabling, which reads their state and not the
        // model's.
        GetCheckBox(LID_Store)->SetChecked(poModel->GetBool(MVI_StakeFaceAutoStore));
        GetCheckBox(LID_Wait)->SetChecked(poModel->GetBool(MVI_StakeFaceAutoWait));
        GetCheckBox(LID_Check)->SetChecked(poModel->GetBool(MVI_OrientationCheck));
        GetLine(LID_WaitTime)->SetValue(poModel->GetLong(MVI_StakeFaceAutoWaitTime));
        GetLine(LID_Interval)->SetValue(poModel->GetLong(MVI_OrientationInterval));
        GetLine(LID_Tolerance)->SetValue(poModel->GetDouble(MVI_OrientationTolerance).GetDbl());
        // An empty name means that no job was kept, and the box stays on its own choice. The job
        // is selected before UpdatePointLine, which takes its points from the job in the box.
        if (const StringC strJob = poModel->GetStr(MVI_OrientationJobName); !strJob.IsEmpty())
            if (QAF::JobComboBoxC* poBox = QAF::GetJobComboBox(GetLine(LID_Job)))
                SelectJob(*poBox, static_cast<CPI::DeviceT>(poModel->GetLong(MVI_OrientationJobDevice)), strJob);
        UpdatePointLine();
        UpdateEnabling();
    }

    // Puts the changed control's value into the model at once, so there is no later step that
    // gathers the entries. Lines react to one kind of event only; the check boxes write their
    // state on whatever event they send.
    void OnCtrlEvent(int nEvent, int nCtrlId) override
    {
        StakeModelC* poModel = ActiveStakeModel();
        if (!VERIFY(poModel))
            return;
        switch (nCtrlId) {
        case LID_WaitTime:
            if (nEvent == GUI::CE_ValueEntered)
                poModel->SetLong(MVI_StakeFaceAutoWaitTime, TruncatedValue(LID_WaitTime));
            break;
        case LID_Interval:
            if (nEvent == GUI::CE_ValueEntered)
                poModel->SetLong(MVI_OrientationInterval, TruncatedValue(LID_Interval));
            break;
        case LID_Tolerance:
            if (nEvent == GUI::CE_ValueEntered)
                poModel->SetDouble(MVI_OrientationTolerance, GetLine(LID_Tolerance)->GetValue());
            break;
        case LID_Job:
            if (nEvent == GUI::CE_ChoiceChanged) {
                const QAF::JobComboBoxC* poBox = QAF::GetJobComboBox(GetLine(LID_Job));
                poModel->SetStr(MVI_OrientationJobName, poBox ? poBox->GetJobName() : StringC());
                poModel->SetLong(MVI_OrientationJobDevice, poBox ? static_cast<int>(poBox->GetDevice()) : 0);
                // Cleared before the point line is filled again: UpdatePointLine looks for the
                // kept id, and the new job may have another point of the same name.
                poModel->SetStr(MVI_OrientationPointId, StringC());
                UpdatePointLine();
            }
            break;
        case LID_Point:
            if (nEvent == GUI::CE_ChoiceChanged)
                TakeChosenPoint(*poModel);
            break;
        case LID_Wait:
            poModel->SetBool(MVI_StakeFaceAutoWait, GetCheckBox(LID_Wait)->IsChecked());
            UpdateEnabling();
            break;
        case LID_Store: poModel->SetBool(MVI_StakeFaceAutoStore, GetCheckBox(LID_Store)->IsChecked()); break;
        case LID_Check:
            poModel->SetBool(MVI_OrientationCheck, GetCheckBox(LID_Check)->IsChecked());
            UpdateEnabling();
            break;
        default: break;
        }
    }

private:
    /// Whole seconds and minutes: 7.9 counts as 7, and the line shows at once what counts.
    int TruncatedValue(int nLineId)
    {
        GUI::ComboLineCtrlC& oLine = *GetLine(nLineId);
        // An empty line counts as 1, the lower limit of both lines that come through here.
        const int nWhole = static_cast<int>(std::trunc(oLine.GetValueOr(1.0)));
        oLine.SetValue(nWhole);
        return nWhole;
    }

    // Follows the check boxes alone. A line that is switched off keeps its value, and so does the
    // model, so switching the box on again brings back the earlier entry.
    void UpdateEnabling()
    {
        const bool bWait = GetCheckBox(LID_Wait)->IsChecked();
        const bool bCheck = GetCheckBox(LID_Check)->IsChecked();
        GetLine(LID_WaitTime)->SetSwitchedOff(!bWait);
        for (const int nId : {int(LID_Job), int(LID_Point), int(LID_Tolerance), int(LID_Interval)})
            if (GUI::BaseCtrlC* poLine = FindCtrl(nId))
                poLine->SetSwitchedOff(!bCheck);
    }

    /// Jobs of one name may lie on two devices: the one of the device kept is chosen. A job that is gone leaves the
    /// choice as it was.
    static void SelectJob(QAF::JobComboBoxC& oBox, CPI::DeviceT eDevice, const StringC& strJob)
    {
        const CPI::DeviceT eBefore = oBox.GetDevice();
        const StringC strBefore = oBox.GetJobName();
        oBox.GetJobs().SetDevice(eDevice);
        if (oBox.SetSelectedStr(strJob))
            return;
        // The device goes back before the name, so that the earlier name is looked for on its own
        // device.
        oBox.GetJobs().SetDevice(eBefore);
        oBox.SetSelectedStr(strBefore);
    }

    // Without a chosen job, the job of the known points is used. A chosen job that cannot be
    // opened gives an empty database instead, and not that other job, whose points would be
    // mistaken for those of the job shown.
    ODM::DbDatabaseC GetChosenJob()
    {
        const QAF::JobComboBoxC* poBox = QAF::GetJobComboBox(GetLine(LID_Job));
        if (!poBox || !poBox->HasJob())
            return KVX::JobSelectionInfoC::Instance()->GetJobOfKnownPoints();
        try {
            return ODM::DbDatabaseC(poBox->GetDatabaseInfo());
        } catch (const ODM::DbErrorC&) {
            return {};
        }
    }

    void UpdatePointLine()
    {
        auto* poLine = GetCtrl<QAF::DataManagementPointCtrlC>(LID_Point);
        StakeModelC* poModel = ActiveStakeModel();
        if (!poLine || !poModel)
            return;
        // The order matters: the line gets its job, reloads its points, and only then can the kept
        // id be selected among them.
        m_oJob = GetChosenJob();
        poLine->SetDatabase(m_oJob);
        poLine->Reload();
        const StringC strId = poModel->GetStr(MVI_OrientationPointId);
        if (!strId.IsEmpty())
            poLine->SelectPointId(strId);
        // The model takes its id and place from what the line has really selected, not from the id
        // that was asked for.
        TakeChosenPoint(*poModel);
    }

    /// A point without coordinates gives no check point.
    void TakeChosenPoint(StakeModelC& oModel)
    {
        const auto* poLine = GetCtrl<QAF::DataManagementPointCtrlC>(LID_Point);
        const ODM::PointRefC oPoint = poLine ? poLine->GetSelectedPointRef() : ODM::PointRefC();
        GMP::Point3DC oPlace;
        // The coordinates are read inside ReadFromJob, as they come from the job. Without a point,
        // the place stays empty.
        if (oPoint)
            QAF::ReadFromJob([&] { oPlace = SDI::ToGeoPoint(oPoint.GetGridPosition()); });
        oModel.SetStr(MVI_OrientationPointId, oPoint ? poLine->GetSelectedPointId() : StringC());
        // An empty place is written as well, so that the place of an earlier point does not stay
        // behind. IsOrientationPointUsable finds it on start and refuses the run if the check is
        // on.
        oModel.SetPoint(MVI_OrientationPoint, oPlace);
    }

    ODM::DbDatabaseC m_oJob;
};

class StakeFaceAutoGeneralCtrlC : public GUI::ControllerC {
public:
    StakeFaceAutoGeneralCtrlC()
    {
        VERIFY(
            AddDialog(StakeFaceAutoTabbedControllerC::DLG_General, std::make_unique<StakeFaceAutoGeneralDlgC>(), true));
    }
};

/// The rows are the drill points; the list's position is the diagram's current point.
class ShotDiagramPointsIteratorC : public GUI::ListIteratorC {
public:
    int GetItemCount() const override
    {
        const ShotDiagramContainerC* poDiagram = ActiveShotDiagram();
        return poDiagram ? static_cast<int>(poDiagram->GetCount()) : 0;
    }

    StringC GetElementStr() const override
    {
        const ShotDiagramContainerC* poDiagram = ActiveShotDiagram();
        const ShotDiagramPointPtrC spPoint = poDiagram ? poDiagram->GetPoint(GetIndex()) : nullptr;
        return spPoint ? spPoint->m_strPointId : StringC();
    }

protected:
    void OnMoved() override
    {
        // SetCurrentIndex refuses an index out of range, including a negative one turned into a
        // huge value, and the current point then stays as it was.
        if (ShotDiagramContainerC* poDiagram = ActiveShotDiagram())
            poDiagram->SetCurrentIndex(static_cast<std::size_t>(GetIndex()));
    }
};

/// The drill points with their offsets and whether each is staked; F4 switches the current one.
class StakeFaceAutoPointsTableDlgC : public GUI::TableDialogC {
protected:
    void CreateCtrls() override
    {
        // The list takes over the iterator through ListIteratorPtrC. The row function keeps the
        // bare pointer, so it must not be used after the list has let the iterator go.
        auto* poIterator = new ShotDiagramPointsIteratorC();
        auto& oList = MakeList<GUI::ListDynCtrlC>(GUI::ListIteratorPtrC(poIterator),
                                                  [poIterator](GUI::RowC& oRow) { FillRow(*poIterator, oRow); });
        oList.AddCol(QAF::P_POINT_ID_TOK, COL_PointId);
        oList.AddCol(P_KVT_OFFSET_FROM_AXIS_TOK, COL_OffsetHz, GUI::AL_RIGHT);
        oList.AddCol(P_KVT_HEIGHT_ABOVE_AXIS_TOK, COL_OffsetVt, GUI::AL_RIGHT);
        oList.AddCol(QAF::P_COL_USE_TOK, COL_Use, GUI::AL_RIGHT);
        oList.AddConfig({COL_PointId, COL_Use, COL_OffsetHz, COL_OffsetVt});
        CPI::ConfigSetArchiveC oArchive(KVT_DbAppl, StakeFaceAutoTabbedControllerC::TABLE_SET);
        // With one configuration added, the limits 0 and 0 turn whatever number was stored into 0.
        // A second AddConfig needs a higher upper limit here, or its choice is lost on loading.
        if (oArchive.Load() && oArchive.GetVersionNumber() == StakeFaceAutoTabbedControllerC::SETTINGS_VERSION)
            oList.SetConfig(std::clamp<int>(oArchive.ReadShort(0), 0, 0));
        SetKey(FK_F4, QAF::K_USE_TOK, [this] { OnSwitch(); });
    }

    void UpdateFromModel() override
    {
        auto* poList = dynamic_cast<GUI::ListDynCtrlC*>(GetListCtrl());
        const ShotDiagramContainerC* poDiagram = ActiveShotDiagram();
        if (!poList)
            return;
        poList->Refresh();
        // The diagram holds the position, so the table comes back to the point that was current
        // before the refresh.
        if (poDiagram)
            poList->SetSelectedIndex(static_cast<int>(poDiagram->GetCurrentIndex()));
        ShowKey(FK_F4, !poList->IsEmpty());
    }

    void OnClose(int nExitCode) override
    {
        auto* poList = dynamic_cast<GUI::ListDynCtrlC*>(GetListCtrl());
        // The chosen configuration is stored only when the run is started; leaving in another way
        // keeps the one stored before.
        if (nExitCode != EC_KEY_CONT || !poList)
            return;
        CPI::ConfigSetArchiveC oArchive(KVT_DbAppl, StakeFaceAutoTabbedControllerC::TABLE_SET,
                                        StakeFaceAutoTabbedControllerC::SETTINGS_VERSION);
        oArchive.WriteShort(static_cast<std::int16_t>(poList->GetConfig()));
        VERIFY(oArchive.Store());
    }

private:
    static void FillRow(const GUI::ListIteratorC& oIterator, GUI::RowC& oRow)
    {
        const ShotDiagramContainerC* poDiagram = ActiveShotDiagram();
        const ShotDiagramPointPtrC spPoint = poDiagram ? poDiagram->GetPoint(oIterator.GetIndex()) : nullptr;
        // A row without a point, as when the diagram is gone, stays empty.
        if (!spPoint)
            return;
        oRow.SetItemText(COL_PointId, spPoint->m_strPointId);
        oRow.SetItemText(COL_OffsetHz, FormatOffset(spPoint->m_oOffsetHz));
        oRow.SetItemText(COL_OffsetVt, FormatOffset(spPoint->m_oOffsetVt));
        oRow.SetItemText(COL_Use, spPoint->m_bSelected ? QAF::V_YES_TOK : QAF::V_NO_TOK);
    }

    void OnSwitch()
    {
        ShotDiagramContainerC* poDiagram = ActiveShotDiagram();
        if (!poDiagram || poDiagram->IsEmpty())
            return;
        // The event is asked for, since the map has to learn of a switch made here. If the job
        // refuses the change, the flag is put back, and the refresh below shows the old state.
        poDiagram->SwitchSelectionCurrentPoint(poDiagram->GetSelectedPoint(), true);
        UpdateFromModel();
    }
};

class StakeFaceAutoPointsTableCtrlC : public GUI::ControllerC {
public:
    StakeFaceAutoPointsTableCtrlC()
    {
        VERIFY(AddDialog(StakeFaceAutoTabbedControllerC::DLG_Points, std::make_unique<StakeFaceAutoPointsTableDlgC>(),
                         true));
    }
};

/// The face as the drill points lie in it, with its axes through the axis of the tunnel. The map's selection is the
/// points to stake: a pick switches a point, and a switch on the table moves the selection.
class StakeFaceAutoMapControllerC : public GUI::ControllerC {
public:
    StakeFaceAutoMapControllerC()
        : m_oMap(MakeDialog<QAF::MapDialogC>(StakeFaceAutoTabbedControllerC::DLG_Plot, QAF::MapDialogC::MS_Multiple))
    {
        m_oMap.SetViewMode(QAF::MapDialogC::VM_Local);
        m_oMap.SetHeightsStretched(false);
        // The axes get a layer of their own, so that a pick cannot select them and OnMapEvent
        // compares drill points alone.
        auto& oAxes = m_oMap.MakeLayer<QAF::GraphicsLayerC>(LAYER_Axes);
        oAxes.SetSelectable(false);
        oAxes.SetKeepAllLabels(true);
        auto& oLayer = m_oMap.MakeLayer<QAF::GraphicsLayerC>(LAYER_Face);
        oLayer.SetSelectable(true);
        oLayer.SetKeepAllLabels(true);
        m_oMap.AddStockCommands({QAF::CMD_CLEAR_SELECTED_OBJECTS});
        // The face's origin, where its axes cross, whatever is chosen and also where the face has no points.
        m_oMap.GetToolbar().SetCommand(QAF::MTB_Centre, [this] { m_oMap.CentreOn(GMP::Point3DC(0.0, 0.0)); });
        m_oMapObserver.Attach(m_oMap.GetMapSubject());
        // The diagram's points were read in the constructor of the tabbed controller, before
        // OnInitialize makes this page.
        if (ShotDiagramContainerC* poDiagram = ActiveShotDiagram())
            m_oDiagramObserver.Attach(poDiagram->GetNotifier());
    }

protected:
    // Each flag is cleared as it is read. The first entry draws, selects and fits the view; it
    // leaves m_bSelectionChanged set, so the second entry compares the selection once more. Later
    // entries do so only after a switch in the table, and the view stays as the user left it.
    void OnEnter() override
    {
        if (std::exchange(m_bRedraw, false))
            UpdateMap();
        if (std::exchange(m_bFirstSelection, false)) {
            SetSelectionFromFlags();
            m_oMap.FitView();
        } else if (std::exchange(m_bSelectionChanged, false)) {
            SetSelectionFromFlags();
        }
    }

private:
    QAF::GraphicsLayerC* GetLayer() const { return m_oMap.GetLayer<QAF::GraphicsLayerC>(LAYER_Face); }

    void UpdateMap()
    {
        QAF::GraphicsLayerC* poLayer = GetLayer();
        QAF::GraphicsLayerC* poAxes = m_oMap.GetLayer<QAF::GraphicsLayerC>(LAYER_Axes);
        const ShotDiagramContainerC* poDiagram = ActiveShotDiagram();
        if (!VERIFY(poLayer) || !VERIFY(poAxes) || !poDiagram)
            return;
        poLayer->Clear();
        poAxes->Clear();
        // The origin lies inside the drawing, however the points lie.
        double dMinX = 0.0;
        double dMaxX = 0.0;
        double dMinY = 0.0;
        double dMaxY = 0.0;
        for (std::size_t i = 0; i < poDiagram->GetCount(); ++i) {
            // The index is below the count, so GetPoint gives a point here and needs no test for
            // null.
            const ShotDiagramPointPtrC spPoint = poDiagram->GetPoint(i);
            const double dX = spPoint->m_oOffsetHz.GetOr(0.0);
            const double dY = spPoint->m_oOffsetVt.GetOr(0.0);
            // The point's unique id becomes the id on the map. SetSelectionFromFlags and
            // OnMapEvent match points and map items by it.
            poLayer->AddPoint(static_cast<int>(spPoint->m_ulUniqueId), QAF::MC_Fix, GMP::Point3DC(dX, dY),
                              {RSC::PIC_MeasuredPoint}, spPoint->m_strPointId);
            dMinX = std::min(dMinX, dX);
            dMaxX = std::max(dMaxX, dX);
            dMinY = std::min(dMinY, dY);
            dMaxY = std::max(dMaxY, dY);
        }
        const double dMargin = GetMargin(dMaxX - dMinX, dMaxY - dMinY);
        // Both axes end at the same far value. With points from -4 to 4 across and 0 to 5 up, the
        // margin is max(1.6, 1.0) = 1.6 and dFar is max(5.6, 6.6) = 6.6. The horizontal axis then
        // runs from -5.6 to 6.6, the vertical one from -1.6 to 6.6.
        const double dFar = std::max(dMaxX + dMargin, dMaxY + dMargin);
        const GUI::CurveDrawingInfoC oAxis{.oColour = GUI::COLOUR_GREY, .nWidth = 1};
        poAxes->AddCurve(ITEM_Axis, QAF::MC_Fix,
                         GMP::LineC(GMP::Point3DC(dMinX - dMargin, 0.0), GMP::Point3DC(dFar, 0.0)), oAxis);
        poAxes->AddCurve(ITEM_Axis, QAF::MC_Fix,
                         GMP::LineC(GMP::Point3DC(0.0, dMinY - dMargin), GMP::Point3DC(0.0, dFar)), oAxis);
        poAxes->AddPoint(ITEM_Axis, QAF::MC_Fix, GMP::Point3DC(dFar, 0.0), {}, P_KVT_OFFSET_FROM_AXIS_TOK);
        poAxes->AddPoint(ITEM_Axis, QAF::MC_Fix, GMP::Point3DC(0.0, dFar), {}, P_KVT_HEIGHT_ABOVE_AXIS_TOK);
        // The label is written to the right of the axis's end. An unseen line beyond it keeps room for the words in
        // a fitted view, also where a point far to the left makes the drawing wide.
        const double dRoom = LABEL_ROOM * (dFar - (dMinX - dMargin));
        // In the example of 8 by 5 m, dRoom is 0.35 * (6.6 + 5.6) = 4.27, so the drawing reaches
        // 10.87 to the right.
        poAxes->AddCurve(ITEM_Axis, QAF::MC_Fix, GMP::LineC(GMP::Point3DC(dFar, 0.0), GMP::Point3DC(dFar + dRoom, 0.0)),
                         {.oColour = GUI::COLOUR_NONE, .nWidth = 0});
    }

public:
    /// A fifth of the wider extent, or 1 m where the points give none.
    static double GetMargin(double dWidth, double dHeight)
    {
        // A single point 3 m above the origin has a width of 0 and a height of 3, which gives 0.6.
        // No points, or one at the origin, give 0 for both and so the 1 m; without it the axes
        // would have no length.
        const double dMargin = std::max(dWidth > 0.0 ? 0.2 * dWidth : 0.0, dHeight > 0.0 ? 0.2 * dHeight : 0.0);
        return dMargin > 0.0 ? dMargin : 1.0;
    }

private:
    // Brings the map's selection in line with the flags in the diagram, the opposite way to
    // OnMapEvent. Items that agree already are left alone, so a repeated call changes nothing.
    void SetSelectionFromFlags()
    {
        QAF::GraphicsLayerC* poLayer = GetLayer();
        const ShotDiagramContainerC* poDiagram = ActiveShotDiagram();
        if (!poLayer || !poDiagram)
            return;
        QAF::MapItemCollectionC& oSelection = poLayer->GetSelection();
        for (std::size_t i = 0; i < poDiagram->GetCount(); ++i) {
            const ShotDiagramPointPtrC spPoint = poDiagram->GetPoint(i);
            const auto lId = static_cast<QAF::MapIdT>(spPoint->m_ulUniqueId);
            if (spPoint->m_bSelected && !oSelection.HasId(lId)) {
                // SelectElement takes a position in the layer and not an id, hence the search for
                // the element.
                for (int nIndex = 0; nIndex < poLayer->GetElementCount(); ++nIndex)
                    if (poLayer->GetElement(nIndex)->GetId() == lId)
                        VERIFY(poLayer->SelectElement(nIndex));
            } else if (!spPoint->m_bSelected && oSelection.HasId(lId)) {
                // Removing an item moves the next one into its place, so n steps back to have that
                // place looked at again.
                for (int n = 0; n < oSelection.GetItemCount(); ++n)
                    if (oSelection.GetItem(n)->GetId() == lId)
                        oSelection.RemoveItemByIndex(n--);
            }
        }
        m_oMap.Refresh();
    }

    // The event does not say here which point was meant, so the whole selection is compared with
    // the flags and each difference is switched. One pass thus serves a single pick as well as a
    // cleared selection: with three points selected, clearing switches three flags, each with its
    // own write to the job.
    void OnMapEvent(int nEvent, int /*nValue*/)
    {
        if (nEvent != QAF::MapDialogC::ME_Selected && nEvent != QAF::MapDialogC::ME_Cleared)
            return;
        QAF::GraphicsLayerC* poLayer = GetLayer();
        ShotDiagramContainerC* poDiagram = ActiveShotDiagram();
        if (!poLayer || !poDiagram)
            return;
        // The map follows its own change already: no event.
        const QAF::MapItemCollectionC& oSelection = poLayer->GetSelection();
        for (std::size_t i = 0; i < poDiagram->GetCount(); ++i) {
            const ShotDiagramPointPtrC spPoint = poDiagram->GetPoint(i);
            if (oSelection.HasId(static_cast<QAF::MapIdT>(spPoint->m_ulUniqueId)) != spPoint->m_bSelected)
                poDiagram->SwitchSelectionCurrentPoint(spPoint, false);
        }
    }

    // Only notes the change. The map's selection is brought up to date in OnEnter, when the page
    // is shown again.
    void OnDiagramEvent(int nEvent, int /*nValue*/)
    {
        if (nEvent == EV_DrillPointsSelected)
            m_bSelectionChanged = true;
    }

    QAF::MapDialogC& m_oMap;
    bool m_bFirstSelection = true;
    bool m_bSelectionChanged = true;
    // Nothing in this class sets it again, so the points are drawn once, on the first entry.
    bool m_bRedraw = true;
    OBS::ObserverC m_oMapObserver{this, &StakeFaceAutoMapControllerC::OnMapEvent};
    OBS::ObserverC m_oDiagramObserver{this, &StakeFaceAutoMapControllerC::OnDiagramEvent};
};

} // namespace

// Null when there is no active setout model or it is of another type. Callers test for it before
// use.
StakeModelC* ActiveStakeModel()
{
    return dynamic_cast<StakeModelC*>(KVX::ActiveSetoutModel());
}

StakeFaceAutoTabbedControllerC::StakeFaceAutoTabbedControllerC()
{
    SetTitle(TT_KVT_STAKE_FACE_AUTO_TOK);
    SetHelpId(HELP_ID);
    StakeModelC* poModel = ActiveStakeModel();
    if (!VERIFY(poModel))
        return;
    // The result may be ignored: without usable stored settings the model keeps the values it has.
    // This comes before the pages are made, which show the model's values.
    LoadSettings(*poModel);
    VERIFY(poModel->GetShotDiagram()->ReadPointsFromKbz(KVX::JobSelectionInfoC::Instance()->GetJobOfKnownPoints()));
    // Reading does not set the current index, so the first point is made current here.
    poModel->GetShotDiagram()->MoveToEnd(false);
}

void StakeFaceAutoTabbedControllerC::OnInitialize()
{
    GUI::TabbedDialogC& oFrame = *GetTabbedDialog();
    // The order of the pages has to match the PAGE_ numbers, because the active page is stored and
    // restored by its position.
    VERIFY(oFrame.AddPage(std::make_unique<StakeFaceAutoGeneralCtrlC>(), KVX::TT_KVX_GENERAL_TOK));
    VERIFY(oFrame.AddPage(std::make_unique<StakeFaceAutoPointsTableCtrlC>(), TT_KVT_POINTS_TOK));
    VERIFY(oFrame.AddPage(std::make_unique<StakeFaceAutoMapControllerC>(), KVX::TT_KVX_VD_PLOT_TOK));
    CPI::ConfigSetArchiveC oArchive(KVT_DbAppl, PAGE_SET);
    // A stored number outside the pages is drawn to the nearest one, so it cannot activate a page
    // that does not exist.
    if (oArchive.Load() && oArchive.GetVersionNumber() == SETTINGS_VERSION)
        oFrame.SetActivePage(std::clamp<int>(oArchive.ReadShort(PAGE_General), PAGE_General, PAGE_Plot));
    SetKey(FK_F1, K_KVT_AUTO_START_TOK, [this] { OnStart(); });
}

// Closes with EC_KEY_CONT only once there is something to stake and, if the orientation check is
// on, a point to check against. After a message the dialog stays open for the missing choice.
void StakeFaceAutoTabbedControllerC::OnStart()
{
    const StakeModelC* poModel = ActiveStakeModel();
    const ShotDiagramContainerC* poDiagram = ActiveShotDiagram();
    if (!VERIFY(poModel && poDiagram))
        return;
    if (!poDiagram->IsAnyPointSelected()) {
        GUI::ShowMessage(GUI::MK_Error, MSG_KVT_AUTO_NO_POINT, M_KVT_AUTO_NO_POINT_TOK);
        return;
    }
    if (poModel->GetBool(MVI_OrientationCheck) && !IsOrientationPointUsable(*poModel)) {
        GUI::ShowMessage(GUI::MK_Error, MSG_KVT_AUTO_NO_CHECK_POINT, M_KVT_AUTO_NO_CHECK_POINT_TOK);
        return;
    }
    Close(EC_KEY_CONT);
}

void StakeFaceAutoTabbedControllerC::OnLeave(int nExitCode)
{
    StakeModelC* poModel = ActiveStakeModel();
    if (!VERIFY(poModel))
        return;
    // Written on every exit that finds a model, so that leaving without a start also ends an
    // active state set earlier. Settings changed on the general page stay in the model even then;
    // they are just not stored.
    poModel->SetBool(MVI_StakeFaceAutoActive, nExitCode == EC_KEY_CONT);
    // A paused run stays paused: the measuring screen goes on with it at its point, with the new settings.
    if (nExitCode != EC_KEY_CONT)
        return;
    VERIFY(StoreSettings(*poModel));
    CPI::ConfigSetArchiveC oArchive(KVT_DbAppl, PAGE_SET, SETTINGS_VERSION);
    oArchive.WriteShort(static_cast<std::int16_t>(GetTabbedDialog()->GetActivePage()));
    VERIFY(oArchive.Store());
}

// The check needs a height as well as a plan position, so a point with plan coordinates alone is
// refused.
bool StakeFaceAutoTabbedControllerC::IsOrientationPointUsable(const StakeModelC& oModel)
{
    const GMP::Point3DC oPoint = oModel.GetPoint(MVI_OrientationPoint);
    return oPoint.HasPlanPosition() && oPoint.HasHeight();
}

bool StakeFaceAutoTabbedControllerC::LoadSettings(StakeModelC& oModel)
{
    CPI::ConfigSetArchiveC oArchive(KVT_DbAppl, GENERAL_SET);
    if (!oArchive.Load() || oArchive.GetVersionNumber() != SETTINGS_VERSION)
        return false;
    // Everything is read into locals first. An archive that ends too early then leaves the model
    // untouched instead of half changed.
    bool bStore = false;
    bool bWait = false;
    std::int32_t lWaitTime = 0;
    bool bCheck = false;
    StringC strJob;
    std::int32_t lDevice = 0;
    StringC strPoint;
    std::int32_t lInterval = 0;
    double dTolerance = UNDEFINED;
    // The order and types have to be those that StoreSettings writes, since the values carry no
    // names here. The chain stops at the first value that cannot be read.
    if (!(oArchive.Read(bStore) && oArchive.Read(bWait) && oArchive.Read(lWaitTime) && oArchive.Read(bCheck) &&
          oArchive.Read(strJob) && oArchive.Read(lDevice) && oArchive.Read(strPoint) && oArchive.Read(lInterval) &&
          oArchive.Read(dTolerance)))
        return false;
    oModel.SetBool(MVI_StakeFaceAutoStore, bStore);
    oModel.SetBool(MVI_StakeFaceAutoWait, bWait);
    // A value out of range is skipped on its own: a stored 0 or 500 leaves the model's waiting
    // time as it is, and the other settings are still taken.
    if (lWaitTime >= 1 && lWaitTime <= 120)
        oModel.SetLong(MVI_StakeFaceAutoWaitTime, lWaitTime);
    oModel.SetBool(MVI_OrientationCheck, bCheck);
    oModel.SetStr(MVI_OrientationJobName, strJob);
    oModel.SetLong(MVI_OrientationJobDevice, lDevice);
    // Only the point's id is kept in the archive. Its coordinates are read from the job again by
    // TakeChosenPoint.
    oModel.SetStr(MVI_OrientationPointId, strPoint);
    if (lInterval >= 1 && lInterval <= 1440)
        oModel.SetLong(MVI_OrientationInterval, lInterval);
    if (UTL::IsFinite(dTolerance) && dTolerance >= 0.0 && dTolerance <= MAT::HALF_PI)
        oModel.SetDouble(MVI_OrientationTolerance, dTolerance);
    return true;
}

// The sequence written here is the format of the archive. A change to it needs a change in
// LoadSettings and a new SETTINGS_VERSION, or old archives are read into the wrong settings. The
// table and page archives use that number too, so raising it also drops their stored choices.
bool StakeFaceAutoTabbedControllerC::StoreSettings(const StakeModelC& oModel)
{
    CPI::ConfigSetArchiveC oArchive(KVT_DbAppl, GENERAL_SET, SETTINGS_VERSION);
    oArchive.WriteBool(oModel.GetBool(MVI_StakeFaceAutoStore));
    oArchive.WriteBool(oModel.GetBool(MVI_StakeFaceAutoWait));
    oArchive.WriteLong(oModel.GetLong(MVI_StakeFaceAutoWaitTime));
    oArchive.WriteBool(oModel.GetBool(MVI_OrientationCheck));
    oArchive.Write(oModel.GetStr(MVI_OrientationJobName));
    oArchive.WriteLong(oModel.GetLong(MVI_OrientationJobDevice));
    oArchive.Write(oModel.GetStr(MVI_OrientationPointId));
    oArchive.WriteLong(oModel.GetLong(MVI_OrientationInterval));
    // A model without a tolerance still writes a value, so the archive has the same number of
    // entries in both cases.
    oArchive.WriteDouble(oModel.GetDouble(MVI_OrientationTolerance).GetOr(UNDEFINED));
    return oArchive.Store();
}

} // namespace KVT
