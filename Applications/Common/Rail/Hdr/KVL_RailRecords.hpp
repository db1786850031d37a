#pragma once

#include "KVL_Texts.hpp"
#include "Records/KVX_HeaderAccessor.hpp"
#include "Records/KVX_PointsAccessor.hpp"
#include "Records/KVX_RoadTaskAccessor.hpp"

/// The rail application's records. A rail job keeps its headers and points in the tables of the road's cross slope.
namespace KVL {

/// The header of a run of rail stake or rail check.
class RailHeaderAccessorC : public KVX::DbHeaderAccessorC {
public:
    using DbHeaderAccessorC::DbHeaderAccessorC;

    ODM_TABLE("KVXXSlopeHeader");
    void SetDefaultValues() override;

    ODM_FIELD(Text, XRailTask, "_XRailTask");
};

/// A point staked or checked on a track. Offsets are positive to the right; cant is left rail minus right rail.
/// The rail fields have no samples: a field that a point lacks reads as 0, or as the text given here.
class RailPointsAccessorC : public KVX::DbPointsAccessorC {
public:
    using DbPointsAccessorC::DbPointsAccessorC;

    ODM_TABLE("KVXXSlopePoints");

    ODM_FIELD(Length, HDiffSltdRail, "_HDiffSltdRail");
    ODM_FIELD(Length, HDiffRRail, "_HDiffRRail");
    ODM_FIELD(Length, HDiffLRail, "_HDiffLRail");
    ODM_FIELD(Text, SelectedRail, "_SelectedRail"); ///< The rail's name; the task keeps its number.
    ODM_FIELD(Text, RailTask, "_RailTask");
    ODM_FIELD(Length, OffsetLRail, "_OffsetLRail");
    ODM_FIELD(Length, OffsetRRail, "_OffsetRRail");
    ODM_FIELD(Length, OffsetSltdRail, "_OffsetSltdRail");
    ODM_FIELD(Length, ActCantHgtDiff, "_ActCantHgtDiff");
    ODM_FIELD(Length, ActCantOffset, "_ActCantOffset");
    ODM_FIELD(Length, ActCant, "_ActCant");
    ODM_FIELD(Length, ActCantDesign, "_ActCantDesign");
    ODM_FIELD(Length, HtDiffLowerRail, "_HtDiffLowerRail");
    ODM_FIELD(Length, DefHgtLowerRail, "_DefHgtLowerRail");
    ODM_FIELD(Length, DefNominalGauge, "_DefNominalGauge");
    ODM_FIELD(Length, DefSuperElvBase, "_DefSuperElvBase");
    ODM_FIELD(Length, DefCantDesign, "_DefCantDesign");
    ODM_FIELD(Length, DefPendLength, "_DefPendLength");
    ODM_FIELD(Length, DefPendHos, "_DefPendHos");
    ODM_FIELD(Length, ActPendHos, "_ActPendHos");
    ODM_FIELD(Angle, DefPendAngle, "_DefPendAngle");
    ODM_FIELD(Angle, ActPendAngle, "_ActPendAngle");
    ODM_FIELD(Length, ActCantDiff, "_ActCantDiff");
    ODM_FIELD(Length, DefMeasCant, "_DefMeasCant");
    ODM_FIELD(Text, ReflectHtType, "_ReflectHtType", V_KVL_PLUMBLINE);
    ODM_FIELD(Text, ChainCLMethod, "_ChainCLMethod", V_KVL_INDIRECT);
};

/// The road's task, and the line of the track that it works on.
class TaskAccessorC : public KVX::DbRoadTaskAccessorC {
public:
    using DbRoadTaskAccessorC::DbRoadTaskAccessorC;

    /// 0 left rail, 1 track centre line, 2 right rail; a task of an older kind reads as the centre line.
    int GetSelectedRail() const { return Read(SelectedRail); }
    void SetSelectedRail(int nRail) { Write(SelectedRail, static_cast<std::int16_t>(nRail & 0xFF)); }

    static constexpr ODM::Int16FieldC SelectedRail{"_SelectedRail", 1};
};

} // namespace KVL
