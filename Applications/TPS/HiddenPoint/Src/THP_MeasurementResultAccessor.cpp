/*
 * Gives the fields their starting values: no hidden point, two reflectors, zero for the measures
 * and empty point ids.
 */
#include "THP_MeasurementResultAccessor.hpp"

namespace THP {

void DbTHPMeasurementResultAccessorC::SetDefaultValues()
{
    SetHidePointFlag(false);
    SetNoOfRefl(2);
    SetRodLength(0.0);
    SetDistR1R2(0.0);
    SetDistR1R3(0.0);
    SetAzimuthR1R2(0.0);
    SetMeasToler(0.0);
    SetPtIdHdPt({});
    SetPtIdAux1({});
    SetPtIdAux2({});
    SetPtIdAux3({});
}

} // namespace THP
