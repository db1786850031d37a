#pragma once

#include "ODM_Accessor.hpp"

#include <numbers>

namespace SOA {

/// The overall result of one observation: its deviations and what they were computed from. Angles in radians, in
/// the Hz and V tables; metres in the distance table.
template <ODM::UnitKindT eUnit>
class SetsResultAccessorT : public ODM::DbGenericResultAccessorC {
public:
    using DbGenericResultAccessorC::DbGenericResultAccessorC;
    using ValueFieldC = ODM::NumberFieldC<double, ODM::VT_Double, eUnit>;

    /// A deviation that could not be computed is left out: sample defaults would read as figures.
    bool HasDefaults() const override { return false; }

    ODM_TYPED_FIELD(ValueFieldC, SingleError, "_SingleError");
    ODM_TYPED_FIELD(ValueFieldC, MeanError, "_MeanError");
    ODM_FIELD(UInt16, ActivePoints, "_ActivePoints");
    ODM_FIELD(UInt16, ActiveSets, "_ActiveSets");
};

/// One target's average of one observation.
template <ODM::UnitKindT eUnit>
class SetsAverageAccessorT : public ODM::DbGenericResultAccessorC {
public:
    using DbGenericResultAccessorC::DbGenericResultAccessorC;
    using ValueFieldC = ODM::NumberFieldC<double, ODM::VT_Double, eUnit>;

    void SetDefaultValues() override { SetAverage(std::numbers::pi / 2.0 + 0.1); }

    ODM_TYPED_FIELD(ValueFieldC, Average, "_Average");
};

/// One target's observation in one set, as the reduction used it, and its residual against the average.
template <ODM::UnitKindT eUnit>
class SetsResidualAccessorT : public ODM::DbGenericResultAccessorC {
public:
    using DbGenericResultAccessorC::DbGenericResultAccessorC;
    using ValueFieldC = ODM::NumberFieldC<double, ODM::VT_Double, eUnit>;

    /// The residual of a target without an average is undefined; sample defaults would read as figures.
    bool HasDefaults() const override { return false; }

    ODM_FIELD(UInt16, CurrentSet, "_CurrentSet");
    ODM_TYPED_FIELD(ValueFieldC, MeanObs, "_MeanObs");
    ODM_TYPED_FIELD(ValueFieldC, Residual, "_Residual");
};

#define SOA_RESULT_TABLE(Name, Base, eUnit, szTable)                                                                   \
    class Name : public Base<eUnit> {                                                                                  \
    public:                                                                                                            \
        using Base<eUnit>::Base;                                                                                       \
        ODM_TABLE(szTable);                                                                                            \
    }

SOA_RESULT_TABLE(SetsHzResultAccessorC, SetsResultAccessorT, ODM::UK_Angle, "SetsHzResult");
SOA_RESULT_TABLE(SetsVResultAccessorC, SetsResultAccessorT, ODM::UK_Angle, "SetsVResult");
SOA_RESULT_TABLE(SetsDistResultAccessorC, SetsResultAccessorT, ODM::UK_Length, "SetsDistResult");
SOA_RESULT_TABLE(SetsHzAverageAccessorC, SetsAverageAccessorT, ODM::UK_Angle, "SetsHzAverage");
SOA_RESULT_TABLE(SetsVAverageAccessorC, SetsAverageAccessorT, ODM::UK_Angle, "SetsVAverage");
SOA_RESULT_TABLE(SetsDistAverageAccessorC, SetsAverageAccessorT, ODM::UK_Length, "SetsDistAverage");
SOA_RESULT_TABLE(SetsHzResidualAccessorC, SetsResidualAccessorT, ODM::UK_Angle, "SetsHzResidual");
SOA_RESULT_TABLE(SetsVResidualAccessorC, SetsResidualAccessorT, ODM::UK_Angle, "SetsVResidual");
SOA_RESULT_TABLE(SetsDistResidualAccessorC, SetsResidualAccessorT, ODM::UK_Length, "SetsDistResidual");

#undef SOA_RESULT_TABLE

/// Links a target to the point computed from it.
class SetsComputedPointAccessorC : public ODM::DbGenericResultAccessorC {
public:
    using DbGenericResultAccessorC::DbGenericResultAccessorC;
    ODM_TABLE("SetsComputePnts");
    void SetDefaultValues() override { SetCompPointId(0); }

    /// The unique id of the computed point; 0 while the record has none.
    ODM_FIELD(UInt32, CompPointId, "_CompPointId");
};

} // namespace SOA
