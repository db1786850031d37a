#pragma once

#include "SDI_TpsData.hpp"

#include <array>
#include <optional>

/// The geometry of the hidden point survey. It knows no screen and no job.
namespace THP {

/// R1 is farthest from the tip, and R3 lies between R1 and R2. They are measured in this order.
enum ReflectorT : int { R1, R2, R3, MAX_REFLECTORS };

/// Grid positions with heights; those not yet measured are empty.
using ReflectorsT = std::array<SDI::PositionC, MAX_REFLECTORS>;

/// A spacing that was measured otherwise than the rod has it.
struct SpacingErrorC {
    enum PairT { R1_R2, R1_R3, R2_R3 };

    PairT ePair;
    double dDifference;
};

/// The rod as the surveyor describes it. A length of 0 has not been entered; a tolerance of 0 would flag every shot.
struct RodC {
    int nNoReflector = 2;
    double dRodLength = 0.0; ///< From R1 to the tip.
    double dDistR1R2 = 0.0;
    double dDistR1R3 = 0.0;
    double dMeasTolerance = 0.02;

    bool HasR3() const { return nNoReflector == MAX_REFLECTORS; }
    ReflectorT GetLastReflector() const { return HasR3() ? R3 : R2; }
    bool IsComplete() const;

    /// The first spacing that the reflector just measured puts out of tolerance.
    std::optional<SpacingErrorC> CheckSpacings(const ReflectorsT& aoAt, ReflectorT eMeasured) const;
    /// Whether the three reflectors agree on where the tip is.
    bool CheckRodConsistency(const ReflectorsT& aoAt) const;
    /// Where R3 should be, going by R1 and R2.
    SDI::PositionC PredictR3(const ReflectorsT& aoAt) const;
    /// The tip. Only the rod's direction is taken from the reflectors, its length from here.
    SDI::PositionC ComputeHiddenPoint(const ReflectorsT& aoAt) const;
};

/// Whether the reflector just measured lies where its neighbour does, so that the two give no direction.
bool IsMeasuredTwice(const ReflectorsT& aoAt, ReflectorT eMeasured);

/// What the instrument would read if it could see the point. The height difference counts from the station's mark.
SDI::TPSMeasDataC ComputeMeasValues(const SDI::PositionC& oPoint, const SDI::SetupDataC& oSetup,
                                    const SDI::CorrectionDataC& oCorrection = {});

} // namespace THP
