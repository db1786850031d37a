/*
 * Builds positions and keeps their system, height kind and values consistent. `HasPlan` and
 * `HasHeight` decide what a position contains, and the other queries, `Raise` and the comparison
 * go through them instead of testing the fields alone. `SetHeight` is where a height and its kind
 * change together, so the factories end with it, once the system is set.
 */
#include "SDI_Position.hpp"

#include <cmath>

namespace SDI {

double QualityC::Get3D() const
{
    // Entries 0, 3 and 5 are the diagonal of a symmetric 3×3 matrix packed by rows. Variances of
    // 0.0001, 0.0001 and 0.0002 give 0.02.
    return std::sqrt(adCovariance[0] + adCovariance[3] + adCovariance[5]);
}

PositionC PositionC::FromEastNorth(double dEast, double dNorth, double dHeight)
{
    PositionC oPosition;
    // One missing coordinate drops both; `FromHeight` uses this to get a position without a plan.
    if (!IsUndefined(dEast) && !IsUndefined(dNorth)) {
        oPosition.eSystem = SK_Grid;
        oPosition.dEast = dEast;
        oPosition.dNorth = dNorth;
    }
    oPosition.SetHeight(dHeight);
    return oPosition;
}

PositionC PositionC::FromHeight(double dHeight)
{
    return FromEastNorth(UNDEFINED, UNDEFINED, dHeight);
}

PositionC PositionC::FromGeodetic(double dLatitude, double dLongitude, double dEllipsoidalHeight, DatumT eDatum)
{
    PositionC oPosition;
    oPosition.eSystem = SK_Geodetic;
    oPosition.eDatum = eDatum;
    oPosition.dNorth = dLatitude;
    oPosition.dEast = dLongitude;
    oPosition.SetHeight(dEllipsoidalHeight, HK_Ellipsoidal);
    return oPosition;
}

CoordKindT PositionC::GetCoordKind() const
{
    if (HasPlan())
        return HasHeight() ? CK_PlanAndHeight : CK_Plan;
    return HasHeight() ? CK_Height : CK_None;
}

bool PositionC::HasPlan() const
{
    return eSystem != SK_None && eSystem != SK_Vertical && !IsUndefined(dNorth) && !IsUndefined(dEast);
}

bool PositionC::HasHeight() const
{
    return eSystem != SK_None && eHeightKind != HK_None && !IsUndefined(dHeight);
}

namespace {

double GetHeightOfKind(const PositionC& oPosition, HeightKindT eKind)
{
    // The third value of a Cartesian position is a coordinate, not a height.
    if (!oPosition.HasHeight() || oPosition.eSystem == SK_Cartesian)
        return UNDEFINED;
    return oPosition.eHeightKind == eKind ? oPosition.dHeight : oPosition.dOtherHeight;
}

} // namespace

double PositionC::GetOrthometricHeight() const
{
    return GetHeightOfKind(*this, HK_Orthometric);
}

double PositionC::GetEllipsoidalHeight() const
{
    return GetHeightOfKind(*this, HK_Ellipsoidal);
}

void PositionC::SetHeight(double dValue, HeightKindT eKind)
{
    const bool bPresent = !IsUndefined(dValue) && eKind != HK_None;
    dHeight = bPresent ? dValue : UNDEFINED;
    // It belonged to the old height. A caller that knows the new one must set it after this call.
    dOtherHeight = UNDEFINED;
    eHeightKind = bPresent ? eKind : HK_None;
    // Without a plan system, the height alone decides between a vertical position and none.
    if (eSystem == SK_None || eSystem == SK_Vertical)
        eSystem = bPresent ? SK_Vertical : SK_None;
}

void PositionC::Raise(double dDifference)
{
    if (!HasHeight() || eSystem == SK_Cartesian)
        return;
    // Both heights move alike, which keeps their separation: 100 and 147 raised by 1.5 become
    // 101.5 and 148.5.
    dHeight += dDifference;
    dOtherHeight += dDifference;
}

bool PositionC::operator==(const PositionC& oOther) const
{
    // Equal kinds let the rest compare only values that are present. The match is exact, without
    // tolerance, and ignores quality, subclass and second height.
    if (GetCoordKind() != oOther.GetCoordKind())
        return false;
    if (HasHeight() && (eHeightKind != oOther.eHeightKind || dHeight != oOther.dHeight))
        return false;
    return !HasPlan() ||
           (eSystem == oOther.eSystem && eDatum == oOther.eDatum && dNorth == oOther.dNorth && dEast == oOther.dEast);
}

} // namespace SDI
