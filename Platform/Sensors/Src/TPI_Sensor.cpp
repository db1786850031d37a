/*
 * Moves settings between local objects and the one simulated total station. Get loads them, the
 * setters test some choices against what the instrument can do, and the instrument receives the
 * changes only with Activate.
 */
#include "TPI_Sensor.hpp"

#include "SDI_SimulatedInstruments.hpp"

namespace TPI {

SensorC* SensorC::Instance()
{
    return &SDI::SimulatedTotalStationC::Instance();
}

bool InstrumentSetupC::Get()
{
    // The copy is made even if the sensor is not available; the result only tells whether it is.
    static_cast<SDI::SetupDataC&>(*this) = Sensor()->GetSetup();
    return Sensor()->IsAvailable();
}

bool MeasConfigC::Get()
{
    static_cast<SDI::TargetSettingsC&>(*this) = Sensor()->GetMeasConfig();
    aoReflectors = Sensor()->GetReflectorList();
    return Sensor()->IsAvailable();
}

bool MeasConfigC::Activate() const
{
    // The list goes first, and only when it is filled and differs from the sensor's. If the sensor
    // refuses it, the settings are not sent.
    if (!aoReflectors.empty() && aoReflectors != Sensor()->GetReflectorList() &&
        !Sensor()->SetReflectorList(aoReflectors))
        return false;
    return Sensor()->SetMeasConfig(*this);
}

bool MeasConfigC::SetAimMode(AimModeT eMode)
{
    if ((eMode == AM_On && !Sensor()->HasCapability(CAP_AutoAim)) ||
        (eMode == AM_Lock && !Sensor()->HasCapability(CAP_Lock)))
        return false;
    eAimMode = eMode;
    return true;
}

bool MeasConfigC::SetReflector(const StringC& strName)
{
    // An empty own list falls back on the sensor's. Name and constant are taken from the same
    // entry so that they match; an unknown name changes nothing.
    const std::vector<SDI::ReflectorC> aoTable = aoReflectors.empty() ? Sensor()->GetReflectorList() : aoReflectors;
    const auto itReflector =
        std::ranges::find_if(aoTable, [&](const SDI::ReflectorC& o) { return o.strName.EqualsNoCase(strName); });
    if (itReflector == aoTable.end())
        return false;
    strReflector = itReflector->strName;
    dReflectorConstant = itReflector->dConstant;
    return true;
}

bool PrismSearchConfigC::Get()
{
    static_cast<SDI::PrismSearchSettingsC&>(*this) = Sensor()->GetPrismSearchConfig();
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
