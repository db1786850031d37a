/*
 * Answers the link's commands that read or change the instrument's settings. The message id picks
 * a handler, which takes its arguments from oRead in the order of the payload, checks them and
 * then turns to the sensor. A setter copies the sensor's present record, changes its own fields
 * and hands the whole record back, so settings made by other commands in the same record survive.
 * Refuse answers arguments that are unreadable or out of range, Fail an unavailable sensor or an
 * unknown reflector, and OkIf passes on whether the sensor took the record.
 */
#include "TPI_Sensor.hpp"
#include "UTL_Format.hpp"
#include "ZPH_TPS_Command.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace ZPH::TPS {
namespace {

/// A reflector's name on the line, at most 16 characters.
constexpr int LONGEST_REFLECTOR_NAME = 16;

/// The strategy codes of the line are those of the instrument, with 1 and 2 swapped.
int ToWireStrategy(int nStrategy)
{
    // The swap is its own inverse, so one function serves both directions: code 1 from the line is
    // stored as 2, and a stored 2 is reported as 1. Whatever is neither 1 nor 2 gives 0.
    return nStrategy == 1 ? 2 : nStrategy == 2 ? 1 : 0;
}

// Names are cut the same way when they come in and when they go out, so a client can send back a
// name just as it received it.
StringC Bounded(const StringC& strName)
{
    return strName.Left(LONGEST_REFLECTOR_NAME);
}

} // namespace

// The result tells whether the id belongs to this group, not whether the command succeeded: a
// handler that refuses or fails has still dealt with it. On false nothing has been answered here.
bool ComInterfaceC::InterpretSettingsCommand(const PLK::ComMessageC& oCommand)
{
    CommandC oHandler(*this, oCommand);
    switch (oCommand.GetMsgId()) {
    case MID_TPS_C_SetSearchStrategy: oHandler.SetSearchStrategy(); return true;
    case MID_TPS_C_GetSearchStrategy: oHandler.GetSearchStrategy(); return true;
    case MID_TPS_C_SetAtmPpm: oHandler.SetAtmosphericPpm(); return true;
    case MID_TPS_C_GetAtmPpm: oHandler.GetAtmosphericPpm(); return true;
    case MID_TPS_C_SetGeoPpm: oHandler.SetGeometricPpm(); return true;
    case MID_TPS_C_GetGeoPpm: oHandler.GetGeometricPpm(); return true;
    case MID_TPS_C_SetRefractiveCorr: oHandler.SetRefraction(); return true;
    case MID_TPS_C_GetRefractiveCorr: oHandler.GetRefraction(); return true;
    case MID_TPS_C_GetSoftwareVersion: oHandler.GetSoftwareVersion(); return true;
    case MID_TPS_C_SetLowVisMode: oHandler.SetLowVisibilityMode(); return true;
    case MID_TPS_C_GetLowVisMode: oHandler.GetLowVisibilityMode(); return true;
    case MID_TPS_C_SetReflector: oHandler.SetReflector(); return true;
    case MID_TPS_C_GetReflector: oHandler.GetReflector(); return true;
    case MID_TPS_C_GetReflectorList: oHandler.GetReflectorList(); return true;
    case MID_TPS_C_SetSearchWindow: oHandler.SetSearchWindow(); return true;
    // These ids are known but not carried out. They return true because they have been answered;
    // under the default they would count as foreign to this group.
    case MID_TPS_C_SetVantelIntensity:
    case MID_TPS_C_GetVantelIntensity:
    case MID_TPS_C_GetBatteryCapacity:
    case MID_TPS_C_SetInterfacePort:
    case MID_TPS_C_GetInterfacePort: oHandler.AnswerWith(MID_TPS_E_CmdNotPossible); return true;
    default: return false;
    }
}

void ComInterfaceC::CommandC::SetSearchStrategy()
{
    const std::uint8_t ucCode = oRead.NextByte();
    TPI::SensorC& oSensor = *TPI::Sensor();
    // Availability is asked before the argument is judged, so without a sensor even a bad code is
    // answered with Fail rather than Refuse.
    if (!oSensor.IsAvailable())
        return Fail();
    // The code is unsigned, so the one comparison leaves just 0, 1 and 2. Validity is asked after
    // reading, since only then is it known whether the payload held the byte.
    if (!oRead.IsReadValid() || ucCode > 2)
        return Refuse();
    // The record also holds the search window's centre and range, so it is fetched and changed
    // rather than built anew.
    SDI::PrismSearchSettingsC oConfig = oSensor.GetPrismSearchConfig();
    oConfig.nStrategy = ToWireStrategy(ucCode);
    OkIf(oSensor.SetPrismSearchConfig(oConfig));
}

void ComInterfaceC::CommandC::GetSearchStrategy() const
{
    TPI::SensorC& oSensor = *TPI::Sensor();
    if (!oSensor.IsAvailable())
        return Fail();
    // Answered with the id one below the usual, as the GNSS side expects it.
    ComTPSMessageC oAnswer = Data(MID_TPS_D_SearchStrategy);
    // The conversion yields 0, 1 or 2, so the cast to a byte loses nothing.
    oAnswer.AppendByte(static_cast<std::uint8_t>(ToWireStrategy(oSensor.GetPrismSearchConfig().nStrategy)));
    Send(oAnswer);
}

void ComInterfaceC::CommandC::SetAtmosphericPpm()
{
    const double dPpm = oRead.NextDouble();
    // The range is half open: -100000 is accepted, 100000 is refused.
    if (!oRead.IsReadValid() || dPpm >= 100000.0 || dPpm < -100000.0)
        return Refuse();
    TPI::SensorC& oSensor = *TPI::Sensor();
    SDI::CorrectionDataC oCorrection = oSensor.GetCorrection();
    // The line carries a double but the correction is narrowed to float, which keeps about seven
    // significant digits. A client may therefore read back a slightly different number from the
    // one it sent.
    oCorrection.dAtmosphericPpm = static_cast<float>(dPpm);
    OkIf(oSensor.SetCorrection(oCorrection));
}

void ComInterfaceC::CommandC::GetAtmosphericPpm() const
{
    TPI::SensorC& oSensor = *TPI::Sensor();
    if (!oSensor.IsAvailable())
        return Fail();
    ComTPSMessageC oAnswer = Data(MID_TPS_D_AtmPpm);
    oAnswer.AppendDouble(oSensor.GetCorrection().dAtmosphericPpm);
    Send(oAnswer);
}

void ComInterfaceC::CommandC::SetGeometricPpm()
{
    // The scale on the central meridian, the offset from it, the height reduction and the individual ppm.
    const double dScale = oRead.NextDouble();
    // The reads must follow the order of the payload, which GetGeometricPpm also uses for its
    // answer. They stand in separate statements because C++ does not fix the order in which
    // function arguments are evaluated.
    const double dOffset = oRead.NextDouble();
    const double dHeight = oRead.NextDouble();
    const double dIndividual = oRead.NextDouble();
    // The ends differ from value to value: the scale may be 0.5 but not 2.0, the offset and the
    // individual ppm exclude both limits, and the height reduction includes both -2000 and 1000.
    // One bad value refuses all four, so no partial change reaches the sensor.
    if (!oRead.IsReadValid() || dScale < 0.5 || dScale >= 2.0 || dOffset <= -10000000.0 || dOffset >= 10000000.0 ||
        dHeight < -2000.0 || dHeight > 1000.0 || dIndividual <= -100000.0 || dIndividual >= 100000.0)
        return Refuse();
    TPI::SensorC& oSensor = *TPI::Sensor();
    // Atmospheric ppm and refraction share this record and keep their values, because only the
    // four geometric fields are overwritten.
    SDI::CorrectionDataC oCorrection = oSensor.GetCorrection();
    oCorrection.dScaleCentralMeridian = dScale;
    oCorrection.dOffsetCentralMeridian = dOffset;
    oCorrection.dHeightReductionPpm = static_cast<float>(dHeight);
    oCorrection.dIndividualPpm = static_cast<float>(dIndividual);
    OkIf(oSensor.SetCorrection(oCorrection));
}

void ComInterfaceC::CommandC::GetGeometricPpm() const
{
    TPI::SensorC& oSensor = *TPI::Sensor();
    if (!oSensor.IsAvailable())
        return Fail();
    // One copy serves all four values, so the answer describes a single state of the correction.
    const SDI::CorrectionDataC oCorrection = oSensor.GetCorrection();
    ComTPSMessageC oAnswer = Data(MID_TPS_D_GeoPpm);
    oAnswer.AppendDouble(oCorrection.dScaleCentralMeridian);
    oAnswer.AppendDouble(oCorrection.dOffsetCentralMeridian);
    oAnswer.AppendDouble(oCorrection.dHeightReductionPpm);
    oAnswer.AppendDouble(oCorrection.dIndividualPpm);
    Send(oAnswer);
}

// Takes the switch, the radius and the coefficient, in that order. Radius and coefficient must be
// in range even when the switch is off, since all three are stored together.
void ComInterfaceC::CommandC::SetRefraction()
{
    const std::uint8_t ucOn = oRead.NextByte();
    const double dRadius = oRead.NextDouble();
    const double dScale = oRead.NextDouble();
    // Both ends of each range are allowed: -0.2 to 0.3 for the coefficient, 6000000 to 9999999 for
    // the radius.
    if (!oRead.IsReadValid() || dScale < -0.2 || dScale > 0.3 || dRadius < 6000000.0 || dRadius > 9999999.0)
        return Refuse();
    TPI::SensorC& oSensor = *TPI::Sensor();
    SDI::CorrectionDataC oCorrection = oSensor.GetCorrection();
    // Any byte but zero switches refraction on. GetRefraction answers with 1 or 0, so a 7 sent
    // here is read back as 1.
    oCorrection.bRefraction = ucOn != 0;
    oCorrection.dReferenceRadius = dRadius;
    oCorrection.dRefractionCoefficient = dScale;
    OkIf(oSensor.SetCorrection(oCorrection));
}

void ComInterfaceC::CommandC::GetRefraction() const
{
    TPI::SensorC& oSensor = *TPI::Sensor();
    if (!oSensor.IsAvailable())
        return Fail();
    const SDI::CorrectionDataC oCorrection = oSensor.GetCorrection();
    oLink.TraceProtocol(UTL::Format("Refraction: radius: %f, scale: %f\n", oCorrection.dReferenceRadius,
                                    oCorrection.dRefractionCoefficient));
    ComTPSMessageC oAnswer = Data(MID_TPS_D_RefractiveCorr);
    oAnswer.AppendByte(oCorrection.bRefraction ? 1 : 0);
    oAnswer.AppendDouble(oCorrection.dReferenceRadius);
    oAnswer.AppendDouble(oCorrection.dRefractionCoefficient);
    Send(oAnswer);
}

void ComInterfaceC::CommandC::GetSoftwareVersion() const
{
    ComTPSMessageC oAnswer = Data(MID_TPS_D_SoftwareVersion);
    // The instrument's firmware comes first and this application's version second. Both are packed
    // into 32 bits, so only their order tells them apart.
    oAnswer.AppendU32(TPI::Sensor()->GetInstrumentInfo().oFirmware.Pack());
    oAnswer.AppendU32(PLK::APPLICATION_VERSION.Pack());
    Send(oAnswer);
}

void ComInterfaceC::CommandC::SetLowVisibilityMode()
{
    const std::uint8_t ucMode = oRead.NextByte();
    if (!oRead.IsReadValid())
        return Refuse();
    TPI::SensorC& oSensor = *TPI::Sensor();
    // The reflector and its constant are in the same record and must outlast a change of the mode.
    SDI::TargetSettingsC oConfig = oSensor.GetMeasConfig();
    oConfig.nLowVisMode = ucMode;
    OkIf(oSensor.SetMeasConfig(oConfig));
}

void ComInterfaceC::CommandC::GetLowVisibilityMode() const
{
    TPI::SensorC& oSensor = *TPI::Sensor();
    if (!oSensor.IsAvailable())
        return Fail();
    ComTPSMessageC oAnswer = Data(MID_TPS_D_LowVisMode);
    oAnswer.AppendByte(static_cast<std::uint8_t>(oSensor.GetMeasConfig().nLowVisMode));
    Send(oAnswer);
}

// The client sends only a name. The constant comes from the instrument's own list, so that name
// and constant always change together and belong to the same reflector.
void ComInterfaceC::CommandC::SetReflector()
{
    // An unreadable name is refused before the list is fetched, whereas a readable name that the
    // list lacks is answered with Fail.
    const StringC strName = Bounded(oRead.NextString());
    if (!oRead.IsReadValid())
        return Refuse();
    TPI::SensorC& oSensor = *TPI::Sensor();
    const std::vector<SDI::ReflectorC> aoReflectors = oSensor.GetReflectorList();
    const auto itReflector = std::ranges::find_if(
        aoReflectors, [&](const SDI::ReflectorC& oReflector) { return oReflector.strName == strName; });
    // A name that the instrument does not know is no reflector.
    if (itReflector == aoReflectors.end())
        return Fail();
    SDI::TargetSettingsC oConfig = oSensor.GetMeasConfig();
    oConfig.strReflector = itReflector->strName;
    oConfig.dReflectorConstant = itReflector->dConstant;
    OkIf(oSensor.SetMeasConfig(oConfig));
}

void ComInterfaceC::CommandC::GetReflector() const
{
    TPI::SensorC& oSensor = *TPI::Sensor();
    if (!oSensor.IsAvailable())
        return Fail();
    const SDI::TargetSettingsC& oConfig = oSensor.GetMeasConfig();
    ComTPSMessageC oAnswer = Data(MID_TPS_D_Reflector);
    oAnswer.AppendString(Bounded(oConfig.strReflector));
    oAnswer.AppendFloat(static_cast<float>(oConfig.dReflectorConstant));
    Send(oAnswer);
}

void ComInterfaceC::CommandC::GetReflectorList() const
{
    TPI::SensorC& oSensor = *TPI::Sensor();
    if (!oSensor.IsAvailable())
        return Fail();
    // As many entries as the payload holds, and their count.
    const std::vector<SDI::ReflectorC> aoReflectors = oSensor.GetReflectorList();
    // The count stands before the entries but is known only once they have been tried, so a trial
    // message is filled first. It starts with a dummy count, which takes up the same two bytes as
    // the real one.
    ComTPSMessageC oTrial;
    oTrial.AppendU16(0);
    std::size_t nFitting = 0;
    // An entry counts only if both its name and its constant fit. If the name of the fifth entry
    // still fits but its constant does not, nFitting stays at 4 and the real answer carries four
    // whole entries. An empty list gives a count of 0.
    while (nFitting < aoReflectors.size() && oTrial.AppendString(Bounded(aoReflectors[nFitting].strName)) &&
           oTrial.AppendFloat(static_cast<float>(aoReflectors[nFitting].dConstant)))
        ++nFitting;
    ComTPSMessageC oAnswer = Data(MID_TPS_D_ReflectorList);
    oAnswer.AppendU16(static_cast<std::uint16_t>(nFitting));
    for (std::size_t nEntry = 0; nEntry < nFitting; ++nEntry) {
        oAnswer.AppendString(Bounded(aoReflectors[nEntry].strName));
        oAnswer.AppendFloat(static_cast<float>(aoReflectors[nEntry].dConstant));
    }
    Send(oAnswer);
}

// Takes a kind, of which only 9 is accepted, and four angles in radians: centre Hz, centre V,
// range Hz and range V.
void ComInterfaceC::CommandC::SetSearchWindow()
{
    const std::uint8_t ucKind = oRead.NextByte();
    double adValues[4];
    for (double& dValue : adValues)
        dValue = oRead.NextDouble();
    constexpr double TURN = 2.0 * std::numbers::pi;
    // Every value must lie between zero and a full turn, both included. A centre given as a
    // negative angle is refused, not wrapped.
    if (!oRead.IsReadValid() || ucKind != 9 ||
        std::ranges::any_of(adValues, [](double dValue) { return dValue < 0.0 || dValue > TURN; }))
        return Refuse();
    // The state is asked after the arguments, so a malformed command gets the same refusal in
    // every state. The call deals with its own answer, hence the bare return.
    if (oLink.RefuseUnlessStates(oCommand, {ST_Tracking, ST_Ready}))
        return;
    TPI::SensorC& oSensor = *TPI::Sensor();
    SDI::PrismSearchSettingsC oConfig = oSensor.GetPrismSearchConfig();
    // Centre and full range are stored, not limits. ComputeWindow in mode SM_Configured later
    // takes half of each range to either side of the centre.
    oConfig.dCentreHz = adValues[0];
    oConfig.dCentreV = adValues[1];
    oConfig.dRangeHz = adValues[2];
    oConfig.dRangeV = adValues[3];
    // A window that the instrument did not take is no success.
    OkIf(oSensor.SetPrismSearchConfig(oConfig));
}

} // namespace ZPH::TPS
