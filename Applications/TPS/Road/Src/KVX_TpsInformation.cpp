/*
 * Reads the station position, instrument height and reflector height from the sensor on each call,
 * so nothing is cached between setups.
 */
#include "KVX_TpsInformation.hpp"

#include "SDI_Conversion.hpp"
#include "TPI_Sensor.hpp"

namespace KVX {

GMP::Point3DC TpsInformationC::GetStationPosition()
{
    return SDI::ToGeoPoint(TPI::Sensor()->GetSetup().oStation);
}

double TpsInformationC::GetInstrumentHeight()
{
    return TPI::Sensor()->GetSetup().dInstrumentHeight;
}

double TpsInformationC::GetReflectorHeight()
{
    return TPI::Sensor()->GetMeasConfig().dReflectorHeight;
}

} // namespace KVX
