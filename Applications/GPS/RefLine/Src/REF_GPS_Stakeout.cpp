#include "REF_GPS_Stakeout.hpp"

#include "Points/QAF_IdGenerator.hpp"
#include "STO_GpsTexts.hpp"

namespace REF::GPS {

RefGpsStakeoutControllerC::RefGpsStakeoutControllerC(RefLineModelC& oModel, RefGpsStakeoutModelC& oStake)
    : GpsLineStakeoutBaseC(oModel, oStake, GNSS_ALONG_LINE)
{
}

std::unique_ptr<STO::StakePageDialogC> RefGpsStakeoutControllerC::CreateStakePage()
{
    return CreateLinePage(std::make_unique<QGF::BullsEyeDrawCtrlC>(), QAF::SMC_TYP_AntennaHeight,
                          STO::GPS::P_SO_ANTENNA_HEIGHT);
}

void RefGpsStakeoutControllerC::LayOutKeys()
{
    GpsStakeoutControllerC::LayOutKeys();
    // The nearest point of a list has no place here.
    MaskKey(FK_F2);
    // Running or individual IDs as with the total station, shown but not taken while the receiver occupies. Back
    // from an id of the surveyor's own, a grid point is named by its place again.
    QAF::IdGeneratorC& oIds = *GetMeasurement().GetIdGenerator();
    SetFunctionKey(
        FK_ShiftF5, oIds.GetToggleKeyText(),
        [this, &oIds] {
            oIds.ToggleIndividual();
            if (const StringC strTarget = GetTargetPointId(); !oIds.IsIndividual() && !strTarget.IsEmpty())
                m_poModel->GetSurveyModel().SetPointId(strTarget);
            LayOutKeys();
        },
        !IsBusy());
    LayOutStepKeys();
}

void RefGpsStakeoutControllerC::OnTrigger()
{
    GpsStakeoutControllerC::OnTrigger();
    GoOnIfStored(EC_StoredByKey);
}

bool RefGpsStakeoutControllerC::Store()
{
    // The stakeout's own check is off: the line's limits are asked here.
    return NoteStored(CheckQuality() && GpsStakeoutControllerC::Store());
}

} // namespace REF::GPS
