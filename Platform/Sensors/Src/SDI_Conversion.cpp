/*
 * Translates positions between this module's type and the coordinate converter's, and converts
 * them to other systems or to the grid. Conversions go out through `ToConverterPosition` and come
 * back through `Merge`, which restores the subclass, the quality and, where it can, the second
 * height. Failure shows in different ways: `ToGrid` lets the converter's exception through,
 * `TryToGrid` turns it into an empty optional, and `GridConverterC::Convert` returns false.
 */
#include "SDI_Conversion.hpp"

namespace SDI {

namespace {

/// The converted coordinates with all else that the original knew.
PositionC Merge(const PositionC& oOriginal, const CVT::PositionC& oConverted)
{
    PositionC oResult = FromConverterPosition(oConverted);
    oResult.eSubclass = oOriginal.eSubclass;
    oResult.oQuality = oOriginal.oQuality;
    // `SetHeight` has left the second height undefined. The old one still fits if datum and height
    // kind are unchanged; a height that has become orthometric is paired with the original's
    // ellipsoidal one.
    if (oResult.eDatum == oOriginal.eDatum && oResult.eHeightKind == oOriginal.eHeightKind)
        oResult.dOtherHeight = oOriginal.dOtherHeight;
    else if (oResult.eHeightKind == HK_Orthometric)
        oResult.dOtherHeight = oOriginal.GetEllipsoidalHeight();
    return oResult;
}

} // namespace

CVT::PositionC ToConverterPosition(const PositionC& oPosition)
{
    CVT::PositionC oResult;
    // The casts rely on both sets of enumerators having the same numbers.
    oResult.eSystem = static_cast<CVT::SystemKindE>(oPosition.eSystem);
    oResult.eDatum = static_cast<CVT::DatumKindE>(oPosition.eDatum);
    oResult.eDimension = static_cast<CVT::DimensionE>(oPosition.GetCoordKind());
    if (oPosition.HasPlan()) {
        oResult.dNorth = oPosition.dNorth;
        oResult.dEast = oPosition.dEast;
    }
    if (oPosition.HasHeight()) {
        oResult.dHeight = oPosition.dHeight;
        oResult.eHeightKind = static_cast<CVT::HeightKindE>(oPosition.eHeightKind);
    }
    return oResult;
}

PositionC FromConverterPosition(const CVT::PositionC& oPosition)
{
    PositionC oResult;
    // Set before `SetHeight`, which would make a position without a system a vertical one.
    oResult.eSystem = static_cast<SystemKindT>(oPosition.eSystem);
    oResult.eDatum = oPosition.eDatum == CVT::DK_Wgs84 ? DT_Wgs84 : DT_Local;
    if (oPosition.HasPlan()) {
        oResult.dNorth = oPosition.dNorth;
        oResult.dEast = oPosition.dEast;
    }
    if (oPosition.HasHeight())
        oResult.SetHeight(oPosition.dHeight, static_cast<HeightKindT>(oPosition.eHeightKind));
    return oResult;
}

PositionC Convert(const PositionC& oPosition, CVT::TargetE eTarget, const CVT::ConverterC& oConverter)
{
    return Merge(oPosition, oConverter.Convert(ToConverterPosition(oPosition), eTarget));
}

PositionC ToGrid(const PositionC& oPosition, const CVT::ConverterC& oConverter)
{
    if (oPosition.IsGrid() || !oPosition.HasPlan())
        return oPosition;
    return Merge(oPosition, oConverter.ToGridWithHeight(ToConverterPosition(oPosition)));
}

std::optional<PositionC> TryToGrid(const PositionC& oPosition, const CVT::ConverterC& oConverter)
{
    try {
        return ToGrid(oPosition, oConverter);
    } catch (const CVT::ErrorC&) {
        return std::nullopt;
    }
}

GMP::Point3DC ToGeoPoint(const PositionC& oPosition)
{
    // A failed conversion leaves an empty position here, so the original's height is not passed on
    // either.
    const PositionC oGrid = TryToGrid(oPosition).value_or(PositionC{});
    if (!oGrid.HasPlan())
        return {UNDEFINED, UNDEFINED, oGrid.GetHeight()};
    return {oGrid.dEast, oGrid.dNorth, oGrid.GetHeight()};
}

PositionC FromGeoPoint(const GMP::Point3DC& oPoint)
{
    // X is east or longitude and Y north or latitude, but `FromGeodetic` takes the latitude first.
    if (oPoint.IsGeographic())
        return PositionC::FromGeodetic(oPoint.GetY(), oPoint.GetX(), oPoint.GetZ());
    return PositionC::FromEastNorth(oPoint.GetX(), oPoint.GetY(), oPoint.GetZ());
}

bool GridConverterC::Convert(PositionC& oPosition) const
{
    // A height alone needs no conversion and counts as success; an empty position does not.
    if (oPosition.IsGrid() || !oPosition.HasPlan())
        return !oPosition.IsEmpty();
    CVT::PositionC oConverted = ToConverterPosition(oPosition);
    if (!m_oConverter.Convert(oConverted))
        return false;
    oPosition = Merge(oPosition, oConverted);
    return true;
}

} // namespace SDI
