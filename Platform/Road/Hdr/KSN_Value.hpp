#pragma once

#include "GMP_Geometry.hpp"

#include <compare>

/// Road computation, with the conventions of GMP: x east, y north, directions counter-clockwise from east, offsets
/// positive to the right, a positive radius clockwise.
namespace KSN {

/// A double that may be empty. An empty operand gives an empty result, and compares neither equal, less nor greater.
/// Infinity is valid, as the slope 1 / 0 of a level line must be; output asks IsFinite.
class ValueC {
public:
    constexpr ValueC() = default;
    constexpr ValueC(double dValue) : m_dValue(dValue) {}

    /// The undefined double when empty.
    constexpr double GetDbl() const { return m_dValue; }
    constexpr double GetOr(double dFallback) const { return IsValid() ? m_dValue : dFallback; }
    constexpr bool IsValid() const { return !IsUndefined(m_dValue); }
    constexpr bool IsFinite() const { return UTL::IsFinite(m_dValue); }
    constexpr void SetEmpty() { m_dValue = UNDEFINED; }
    ValueC Abs() const { return std::abs(m_dValue); }

    constexpr ValueC operator-() const { return -m_dValue; }
    constexpr ValueC& operator+=(ValueC oOther) { return *this = *this + oOther; }
    constexpr ValueC& operator-=(ValueC oOther) { return *this = *this - oOther; }
    constexpr ValueC& operator*=(ValueC oOther) { return *this = *this * oOther; }
    constexpr ValueC& operator/=(ValueC oOther) { return *this = *this / oOther; }
    friend constexpr ValueC operator+(ValueC oLeft, ValueC oRight) { return oLeft.m_dValue + oRight.m_dValue; }
    friend constexpr ValueC operator-(ValueC oLeft, ValueC oRight) { return oLeft.m_dValue - oRight.m_dValue; }
    friend constexpr ValueC operator*(ValueC oLeft, ValueC oRight) { return oLeft.m_dValue * oRight.m_dValue; }
    friend constexpr ValueC operator/(ValueC oLeft, ValueC oRight) { return oLeft.m_dValue / oRight.m_dValue; }
    friend constexpr std::partial_ordering operator<=>(ValueC oLeft, ValueC oRight) = default;

private:
    double m_dValue = UNDEFINED;
};

/// Numbers the stretches between a line's station equations, from 0.
using ScopeIdT = std::uint16_t;
inline constexpr ScopeIdT NO_SCOPE = 0xFFFF;

/// A chainage as the surveyor reads it. Equations can make one value occur in several places, which the scope tells
/// apart. Chainages are ordered by scope where both have one, then by value.
class ChainageC {
public:
    constexpr ChainageC() = default;
    constexpr explicit ChainageC(ValueC oValue, ScopeIdT unScopeId = NO_SCOPE)
        : m_oValue(oValue), m_unScopeId(unScopeId)
    {
    }

    constexpr double GetDbl() const { return m_oValue.GetDbl(); }
    constexpr ValueC GetValue() const { return m_oValue; }
    constexpr ScopeIdT GetScopeId() const { return m_unScopeId; }
    /// Keeps the scope.
    constexpr void SetDbl(ValueC oValue) { m_oValue = oValue; }
    constexpr void SetScopeId(ScopeIdT unScopeId) { m_unScopeId = unScopeId; }
    constexpr void SetEmpty() { *this = {}; }

    /// It has a value.
    constexpr bool IsChainageValid() const { return m_oValue.IsValid(); }
    /// It has a value and a scope.
    constexpr bool IsValid() const { return IsChainageValid() && m_unScopeId != NO_SCOPE; }

    constexpr std::partial_ordering operator<=>(const ChainageC& oOther) const
    {
        if (IsValid() && oOther.IsValid() && m_unScopeId != oOther.m_unScopeId)
            return m_unScopeId <=> oOther.m_unScopeId;
        return m_oValue <=> oOther.m_oValue;
    }
    constexpr bool operator==(const ChainageC& oOther) const { return (*this <=> oOther) == 0; }

private:
    ValueC m_oValue;
    ScopeIdT m_unScopeId = NO_SCOPE;
};

/// The plain wrap into [0, 2π). For a bearing use MAT::ConvertAngle.
ValueC NormaliseAngle(ValueC oAngle);

struct InverseC {
    ValueC oDistance;  ///< in plan
    ValueC oDirection; ///< in [0, 2π); empty where the points coincide
};

InverseC ComputeInverse(const GMP::Point3DC& oFrom, const GMP::Point3DC& oTo);

/// The point along a direction and across it, to the right, at the base's height. Empty if anything is missing.
GMP::Point3DC GetPointAt(const GMP::Point3DC& oBase, ValueC oDirection, ValueC oAlong, ValueC oAcross = 0.0);

} // namespace KSN
