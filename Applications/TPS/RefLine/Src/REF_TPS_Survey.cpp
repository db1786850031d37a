/*
 * Measures points against the line and keeps the shown values up to date. Positions are turned
 * into measured points and computed against the line; without a plan position the values are
 * cleared. The trigger and F1 share one path that checks the level before measuring and storing.
 * The setting for refreshing is applied on construction and again whenever its change is
 * announced.
 */
#include "REF_TPS_Survey.hpp"

#include "GUI_Message.hpp"
#include "REF_Texts.hpp"
#include "REF_Utilities.hpp"
#include "Start/QAF_ComboLineFactory.hpp"
#include "UTL_Verify.hpp"

namespace REF::TPS {

int TpsSurveyPageDialogC::GetAddHtCtrlType() const
{
    return QAF::SMC_TYP_ReflectorHeight;
}

TpsSurveyControllerC::TpsSurveyControllerC(RefLineModelC& oModel, RefTpsSurveyModelC& oSurvey)
    : TpsLineSurveyBaseC(oModel, oSurvey)
{
    AddDialog(DLG_DistAvg, std::make_unique<QTF::DistAvgDlgC>(&oSurvey));
    AddGuardController(CTL_MeasStart, CreateMeasStartController());
    // Applied once by hand, because the observer reports later changes only.
    ApplyMeasOption();
    if (ConfigModelC* poConfig = oSurvey.GetSensorConfigModel())
        m_oConfigObserver.Attach(poConfig->STO::TPS::TpsConfigModelC::GetSubject());
}

std::unique_ptr<SurveyPageDialogC> TpsSurveyControllerC::CreateSurveyPage()
{
    return std::make_unique<TpsSurveyPageDialogC>(*this, m_oSurvey);
}

void TpsSurveyControllerC::OnDialogClosed(int nId, int nExitCode)
{
    if (nId == DLG_DistAvg && nExitCode == EC_KEY_ESC)
        StopMeasurement();
}

void TpsSurveyControllerC::OnConfigItemChanged(int nItem)
{
    // Other settings announced on the same subject do not affect the measuring mode.
    if (nItem == STO::ITEM_DistMode)
        ApplyMeasOption();
}

void TpsSurveyControllerC::ApplyMeasOption()
{
    // With the option on, the values follow every streamed measurement.
    const ConfigModelC* poConfig = m_oSurvey.GetSensorConfigModel();
    // The sense is turned round: bDistMode true gives false here. Without settings the values wait
    // for a distance.
    SetUpdateOnlyWithDistance(!(poConfig && poConfig->GetTpsSettings().bDistMode));
}

void TpsSurveyControllerC::OnPosition()
{
    const GMP::Point3DC oMeasured = ToMeasuredPoint(m_oSurvey.GetPosition());
    ComputeMeasuredValues(&oMeasured);
}

void TpsSurveyControllerC::RefreshMeasurement()
{
    // A position without plan coordinates cannot be compared with the line, so null is passed on.
    if (m_oSurvey.GetPosition().HasPlan())
        OnPosition();
    else
        ComputeMeasuredValues(nullptr);
}

bool TpsSurveyControllerC::CheckSensor() const
{
    return CheckInstrumentLevel(m_oSurvey.GetSensorConfigModel());
}

void TpsSurveyControllerC::OnTrigger()
{
    // The same conditions as for F1, since the trigger can come when that key is not offered.
    if (!IsBusy() && TPI::Sensor()->HasCapability(TPI::CAP_Distance))
        MeasureAndStoreChecked();
}

void TpsSurveyControllerC::MeasureAndStoreChecked()
{
    if (CheckSensor())
        MeasureAndStore();
}

void TpsSurveyControllerC::SetMeasKeys(int /*nState*/)
{
    // The standard keys come first, so that F1 and F2 can be replaced by versions that check the
    // level.
    SetStandardMeasKeys(*this);
    if (!IsBusy() && TPI::Sensor()->HasCapability(TPI::CAP_Distance)) {
        SetKey(FK_F1, QAF::K_MEASURE_AND_STORE, [this] { MeasureAndStoreChecked(); });
        SetKey(FK_F2, QAF::K_MEASURE_DISTANCE, [this] {
            if (CheckSensor())
                StartDist();
        });
    }
    SetLineAndIdKeys();
    SetKey(FK_ShiftF6, K_QUIT, [this] {
        // Asked when the key is pressed, so a measurement running at that moment is stopped before
        // closing.
        if (IsBusy())
            StopMeasurement();
        Close(EC_KEY_QUIT);
    });
    for (const int nKey : {FK_F5, FK_ShiftF5, FK_ShiftF6})
        EnableKey(nKey, !IsBusy());
    SetAverageKey(*this, !IsBusy());
    UpdateDistAvgDialog(*this, DLG_DistAvg);
}

} // namespace REF::TPS
