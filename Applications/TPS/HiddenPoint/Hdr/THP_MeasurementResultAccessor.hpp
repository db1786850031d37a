/*
 * Gives typed access to the fields of the record that accompanies a stored point. The result
 * screen writes the defaults first and then sets what it knows of the rod and its reflectors, so a
 * field it passes over keeps its default.
 */
#pragma once

#include "ODM_Accessor.hpp"

namespace THP {

/// How a hidden point came about. The record of a reflector holds only the flag.
class DbTHPMeasurementResultAccessorC : public ODM::DbGenericResultAccessorC {
public:
    using DbGenericResultAccessorC::DbGenericResultAccessorC;

    ODM_TABLE("TPSTHPMeasResult");
    void SetDefaultValues() override;
    bool HasDefaults() const override { return false; }

    ODM_FIELD(Bool, HidePointFlag, "_bHidePointFlag");
    ODM_FIELD(UInt16, NoOfRefl, "_THPNoOfRefl");
    ODM_FIELD(Length, RodLength, "_THPRodLength");
    ODM_FIELD(Length, DistR1R2, "_THPDistR1R2");
    ODM_FIELD(Length, DistR1R3, "_THPDistR1R3");
    ODM_FIELD(Angle, AzimuthR1R2, "_THPAzimuthR1R2");
    ODM_FIELD(Double, MeasToler, "_THPMeasToler");
    // The four ids link the hidden point to the reflectors it was computed from.
    ODM_FIELD(Text, PtIdHdPt, "_THPPtIdHdPt");
    ODM_FIELD(Text, PtIdAux1, "_THPPtIdAux1");
    ODM_FIELD(Text, PtIdAux2, "_THPPtIdAux2");
    ODM_FIELD(Text, PtIdAux3, "_THPPtIdAux3");
};

} // namespace THP
