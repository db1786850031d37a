#include "TPI_Sensor.hpp"

#include "SDI_SimulatedInstruments.hpp"

namespace TPI {

SensorC* SensorC::Instance()
{
    return &SDI::SimulatedTotalStationC::Instance();
}

bool InstrumentSetupC::Get()
{
    static_cast<SDI::SetupDataC&>(*this) = Sensor()->GetSetup();
    return Sensor()->IsAvailable();
}

bool MeasConfigC::Get()
{
    static_cast<SDI::TargetSettingsC&>(*this) = Sensor()->GetMeasConfig();
    return Sensor()->IsAvailable();
}

bool MeasConfigC::SetEDMKind(EdmKindT eKind)
{
    if (eKind == EK_RL && !Sensor()->HasCapability(CAP_Reflectorless))
        return false;
    eEdmKind = eKind;
    return true;
}

bool MeasConfigC::SetEDMMode(EdmModeT eMode)
{
    if ((eMode == EM_Tracking && !Sensor()->CanTrack()) || (eMode == EM_Fast && !Sensor()->CanMeasureFast()))
        return false;
    eEdmMode = eMode;
    return true;
}

} // namespace TPI
