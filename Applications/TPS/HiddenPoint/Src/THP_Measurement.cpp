/*
 * Provides what both measuring screens need besides the common measurement: the record their
 * points are stored under, and the key for the kind of ids. The reference to the record is kept in
 * the model, so the screen that stores first makes it and the other finds it there.
 */
#include "THP_Measurement.hpp"

#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "THP_MeasurementResultAccessor.hpp"
#include "THP_Texts.hpp"

namespace THP {

THPMeasurementC::THPMeasurementC(THPModelC& oModel, QAF::IdGeneratorC::KindT eIds) : MeasurementC(&oModel)
{
    MeasurementC::GetIdGenerator()->SetKind(eIds);
}

bool THPMeasurementC::CreateDbApplication()
{
    const ConfigModelC& oConfig = GetThpModel().GetConfigModel();
    ODM::ApplicationRefC oRecord = GetThpModel().GetDbApplication();
    const auto Create = [&] {
        oRecord =
            CreateApplicationRecord("ApplThp", APPLICATION, oConfig.GetConfigId(), oConfig.GetAppVersion().ToText());
        if (oRecord)
            DbTHPMeasurementResultAccessorC(oRecord).WriteDefaults();
    };
    // A record already in the measuring job is used again, so repeated calls do not add further
    // ones.
    if (!oRecord.IsInDB(QAF::GetMeasJob()) && !QAF::WriteToJob(Create))
        return false;

    GetThpModel().SetDbApplication(oRecord);
    GetMeasResult().SetApplication(oRecord);
    return true;
}

void THPMeasurementC::SetIdKey(GUI::FunctionKeysC& oKeys)
{
    oKeys.SetKey(GUI::FK_ShiftF5, GetIdGenerator()->GetToggleKeyText(), [this, &oKeys] {
        GetIdGenerator()->ToggleIndividual();
        // The text of the key depends on the kind now in force, so the key is set anew after each
        // switch.
        SetIdKey(oKeys);
    });
}

} // namespace THP
