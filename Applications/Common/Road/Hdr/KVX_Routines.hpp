#pragma once

#include "KSN_Section.hpp"
#include "KVX_Values.hpp"
#include "UTL_String.hpp"

/// Small routines that the road, tunnel and rail applications share. They read the settings at each call.
namespace KVX {

class RoadStringlineC;

/// Lengths along and across the road are stored as grid lengths and shown times this factor; heights never are.
/// It is 1 while switched off, and under tunnel and rail.
double GetScaleFactor();
ValueC ApplyScaleFactor(const ValueC& oStored);
ValueC RemoveScaleFactor(const ValueC& oShown);
ValueC ApplyScaleFactorAbout(const ValueC& oStored, const ValueC& oReference);
ValueC RemoveScaleFactorAbout(const ValueC& oShown, const ValueC& oReference);

// Chainages scale about the begin of the selected layer's centreline.
double ToShownChainage(const ValueC& oStored);
/// It has no scope yet.
ChainageC FromShownChainage(double dShown);
StringC FormatRoadChainage(const ChainageC& oStored);

/// The greatest offset that counts, as a grid length.
double GetWorkingCorridor();

/// The settings of the automatic positioning of the telescope, with grid lengths.
struct AutoPositInfoC {
    int m_nType;
    double m_dPositTol;
    double m_dHeightTol;
    double m_dChainageTol;
    double m_dOffsetTol;
    int m_nLaser;
    int m_nIterationsMax; ///< Less ITERATIONS_BIAS.
};

AutoPositInfoC GetAutoPositInfo();
/// The names under which the tunnel and rail read these settings.
using PositInfoC = AutoPositInfoC;
inline PositInfoC GetPositInfo()
{
    return GetAutoPositInfo();
}

/// The bearing (clockwise from north, in [0, 2π)) and the plan distance from the first position to the second, each
/// given as east and north. The bearing is undefined where the two coincide in plan. GMP_InvalidArgument, with both
/// undefined, where a coordinate is.
GMP::StatusE GetDirectionAndDistance(double dEast1, double dNorth1, double dEast2, double dNorth2, double& dBearing,
                                     double& dDistance);
/// The same bearing between two points of a plane given as (x, y): from +y clockwise towards +x. Of a cross section's
/// (offset, height) it is the angle from the zenith, to the right. Undefined where the points coincide or a
/// coordinate is.
void ComputePlaneBearing(double dX1, double dY1, double dX2, double dY2, double& dBearing);

/// A run of 2 for a rise of 1, as the angle from the vertical.
constexpr double DEFAULT_SLOPE_RATIO = 1.1071487177940904;
/// What a surveyor may type for a slope: from vertical (0:1) to a run of 1000 for a rise of 1. A horizontal slope
/// never reaches another height, and a negative one would turn against its direction.
constexpr double STEEPEST_SLOPE_RATIO = 0.0;
constexpr double FLATTEST_SLOPE_RATIO = 1.5697963271282298;

/// An angle from the vertical with its fall turned into a rise.
ValueC ReduceToAcuteAngle(const ValueC& oAngle);
/// The next value on the grid in the direction of the increment. One within 1e-6 of the grid counts as on it.
double RoundToIncrement(double dValue, double dOrigin, double dIncrement);

/// Mirrors a slope on one side of the centreline, as the settings ask. In angle form it counts from the vertical.
ValueC ApplySlopeSignConvention(const ValueC& oSlope, const ValueC& oOffset, bool bAngleForm);

/// Whether the line itself passes through the node, and has a height there if that is asked for. False for null.
bool IsNodeUsable(const KSN::SectionNodeC* poNode, bool bWithHeight);
/// The same, but an extension that the surveyor has accepted for the line counts too.
bool IsNodeUsable(const KSN::SectionNodeC* poNode, const RoadStringlineC& oLine, bool bWithHeight);

/// Of several feet the one nearest to a distance along the line. Without that distance, the nearest to the point, a
/// foot on the line beating any on an extension. The earlier wins a tie. Null if there is none.
KSN::ProjectionPtrC ReduceToBestProjectionResult(const KSN::ProjectionCollectionC& aspResults,
                                                 const ValueC& oNearDistance = {});
KSN::ProjectionCollectionC GetProjectResultCollection(const IntersectionsT& aspCrossings);

/// For a KSN::ElementTypeE.
StringC GetSegmentTypeText(int nElementType);

bool IsIndividualMethodActive();
/// Whether the active method may take its line from the data job.
bool IsDataJobLineMethodActive();
/// Whether positions stream in, so that a warning is to be shown only once.
bool IsStreaming();

/// Tells the surveyor from where to where the selected centreline runs.
void ShowChainageRange();

/// Turns the active model's reference shift into the ends of the shifted edge, MVI_RefShfHosNod1 and the following.
/// False, with those empty, if no edge is chosen or, with a message, if it is not there at this chainage.
bool ComputeReferenceShiftLine();

} // namespace KVX
