/*
 * Computes the hidden point from the reflectors in the model, shows it as if it had been measured
 * directly, and stores it. StoreCodeAndPoint drives the store through the base class and leaves
 * the screen only if it succeeded. When the store brings up an average, leaving waits until that
 * controller closes. The point is computed anew for each use, so screen and job follow from the
 * same reflectors.
 */
#include "THP_ResultController.hpp"

#include "GUI_Message.hpp"
#include "Points/QAF_PositionLines.hpp"
#include "SDI_Survey.hpp"
#include "Start/QAF_ComboLineFactory.hpp"
#include "THP_MeasurementResultAccessor.hpp"
#include "THP_RodMap.hpp"
#include "THP_Texts.hpp"

namespace THP {
namespace {

constexpr int CTL_Average = 4;

SDI::TPSMeasDataC ComputeVirtualMeasurement(const THPModelC& oModel)
{
    // Nothing is measured here: the values are worked back from the computed point, using the
    // station's setup and the instrument's current correction.
    return ComputeMeasValues(oModel.ComputeHiddenPoint(), oModel.GetSetup(), TPI::Sensor()->GetCorrection());
}

} // namespace

void HptResultPageDialogC::UpdateFromModel()
{
    const SDI::TPSMeasDataC oMeas = ComputeVirtualMeasurement(m_oModel);
    // The lines are built anew at each update; without this, they would pile up.
    DeleteAllCtrls();
    QAF::AddStockLine(*this, QAF::SMC_TYP_PointId, &m_oModel);
    AddOutput(IC_AngleHz, P_HZ).Value(oMeas.dHz);
    AddOutput(IC_AngleV, P_V).Value(oMeas.dV);
    AddOutput(IC_Distance, P_SLOPE_DISTANCE).Value(oMeas.dSlopeDist);
    AddOutput(IC_Distance, P_HEIGHT_DIFFERENCE).Value(oMeas.dHeightDiff);
    QAF::PositionLinesC(*this).Show(m_oModel.ComputeHiddenPoint());
}

HptResultControllerC::HptResultControllerC(THPModelC& oModel)
    : THPMeasurementC(oModel, QAF::IdGeneratorC::IK_TpsPoints),
      m_poResultPage(AddPage(std::make_unique<HptResultPageDialogC>(oModel), TT_RESULT))
{
    SetTitle(T_RESULT);
    // Both keys store in the same way. They differ only in the exit code, which tells the
    // application whether to finish or to go on to another hidden point.
    SetKey(FK_F1, QAF::K_STORE_TOK, [this] { StoreCodeAndPoint(EC_KEY_CONT); });
    SetKey(FK_F5, K_STORE_AND_NEXT, [this] { StoreCodeAndPoint(EC_Next); });
    // The rod is not changed under a computed hidden point: the settings would leave it half made.
    MaskKeys(FK_F2, FK_F4);
    AddPage(m_oCodeControllerConfig.CreateCodePage(&oModel), QAF::TT_CODE_TOK);
    RodMapC& oMap = *AddPage(std::make_unique<RodMapC>(oModel, RodMapC::MAP_WithHiddenPoint), TT_RESULT_MAP);
    oMap.MaskKey(FK_F5);
    oMap.RemoveKey(FK_ShiftF4);
}

void HptResultControllerC::OnActivate()
{
    GetIdGenerator()->Reset();
    SetActivePage(0);
    SetPageKeys();
}

// Called on activation and again after an average closes, because the text and visibility of the
// averaging key follow the state of the measurement.
void HptResultControllerC::SetPageKeys()
{
    m_poResultPage->SetKey(FK_ShiftF2, GetAveragingKeyText(), [this] { ShowAverage(); });
    m_poResultPage->ShowKey(FK_ShiftF2, GetMeasResult().IsAveraging());
    SetIdKey(*m_poResultPage);
}

void HptResultControllerC::StoreCodeAndPoint(int nExitCode)
{
    if (!RunStore())
        return;
    // The store may have opened the average through ReportAveraging. The exit code is then kept
    // for OnControllerClosed, so that the surveyor sees the average before the screen goes.
    if (GetActiveControllerId() == CTL_Average)
        m_oExitAfterAverage = nExitCode;
    else
        Close(nExitCode);
}

bool HptResultControllerC::CanStore()
{
    // The record comes last because making it may write to the job. A refused id or code thus
    // stops the store before a record is made for it.
    return CheckPointId() && m_oCodeControllerConfig.CheckBeforeStore() && CreateDbApplication();
}

bool HptResultControllerC::Store()
{
    if (!CanStore())
        return false;
    GUI::ShowStatus(I_STORING);

    THPModelC& oModel = GetThpModel();
    SDI::PositionC oPoint = oModel.ComputeHiddenPoint();
    oPoint.eSubclass = SDI::SC_Tps;
    oModel.SetMeasurement(ComputeVirtualMeasurement(oModel), oPoint);
    WriteRecord();
    if (!GetMeasResult().Store()) {
        // Without this, what was prepared for the failed store would still be in the container at
        // the next attempt.
        oModel.GetResultContainer().Clear();
        return false;
    }
    FinishStore();
    return true;
}

void HptResultControllerC::WriteRecord() const
{
    THPModelC& oModel = GetThpModel();
    const RodC& oRod = oModel.GetSettings();
    DbTHPMeasurementResultAccessorC oRecord(oModel.GetResultContainer());
    // With two reflectors the third id is not set below, so it keeps the empty default.
    oRecord.WriteDefaults();
    oRecord.SetHidePointFlag(true);
    oRecord.SetNoOfRefl(static_cast<std::uint16_t>(oRod.nNoReflector));
    oRecord.SetRodLength(oRod.dRodLength);
    oRecord.SetDistR1R2(oRod.dDistR1R2);
    oRecord.SetDistR1R3(oRod.dDistR1R3);
    oRecord.SetMeasToler(oRod.dMeasTolerance);
    oRecord.SetPtIdHdPt(oModel.GetPointId());
    oRecord.SetPtIdAux1(oModel.GetEntry(R1).strPointId);
    oRecord.SetPtIdAux2(oModel.GetEntry(R2).strPointId);
    if (oRod.HasR3())
        oRecord.SetPtIdAux3(oModel.GetEntry(R3).strPointId);

    // A plumb rod has no azimuth; north would be a direction that was never measured.
    const MAT::InverseC oAlongRod = SDI::ComputeInverse(oModel.GetEntry(R1).oPosition, oModel.GetEntry(R2).oPosition);
    oRecord.SetAzimuthR1R2(oAlongRod.HasBearing() ? oAlongRod.dBearing : UNDEFINED);
}

void HptResultControllerC::ReportAveraging()
{
    if (ShowAveragingStatus())
        ShowAverage();
}

void HptResultControllerC::ShowAverage()
{
    RunController(CTL_Average, CreatePntAverageController());
}

void HptResultControllerC::OnControllerClosed(int /*nId*/, int nExitCode)
{
    // The reload comes before the keys are set, since the averaging key is shown according to the
    // reloaded state.
    GetMeasResult().ReloadAveraging();
    SetPageKeys();
    // The exchange takes the pending exit away, so an average opened by its key closes without
    // closing this screen. After a store, quitting the average becomes EC_KEY_CONT: passed on as a
    // quit, it would end the application without BeginNextPoint, and the reflectors would stay in
    // the job even if the settings say to delete them.
    if (const std::optional<int> oExit = std::exchange(m_oExitAfterAverage, std::nullopt))
        Close(nExitCode == EC_KEY_QUIT ? EC_KEY_CONT : *oExit);
}

} // namespace THP
