/*
 * Provides the sample values common to the points records and the test that tells which of their
 * fields depend on an alignment. Derived records build on both: they run the base defaults before
 * their own, and use the alignment test to forbid fields that a DTM record must not carry.
 */
#include "Records/KVX_PointsAccessor.hpp"

#include "KSN_Result.hpp"

namespace KVX {

void DbPointsAccessorC::SetDefaultValues()
{
    SetCentreLineGrade(SAMPLE_GRADE);
    SetCLineRadius(950.0);
    SetCLineTangent(SAMPLE_DIRECTION);
    SetCLineType(2);
    SetChainageInc(10.0);
    SetCurrentChainage(579.789);
    SetCutFill("Cut");
    SetDefinedChainage(579.0);
    SetDeltaHeight(0.053);
    SetDesignPtEasting(750000.0);
    SetDesPtNorthing(250000.0);
    SetDesPtEllHeight(297.0);
    SetStakeDiff2D(0.234);
    SetStakeDiffEast(0.182);
    SetStakeDiffNorth(0.212);
    SetStakeDiffHeight(0.102);
    SetRoadScaleFactor(1.0);
    WriteEach(SAMPLE_HEIGHT, CLineHeight, DesPtOrtHeight);
    WriteEach(SAMPLE_LENGTH, DeltaChainage, DeltaOffset, HeightDiffCLine, NearestTangPt, OffsetCLine);
    WriteEach(1.5, StakeHeightDiff, StakeOffset);
    WriteEach(0.323, StakeDiff1D, StakeDiff3D);
    WriteEach(0.0, CurrDesEast, CurrDesNorth, CurrDesHeight, DirToPoint, DistToPoint, SquSlopeDist, SqrOffVertAlign,
              LenOnVertAlign);
}

void DbPointsAccessorC::WriteElementType(int nType)
{
    // Types that stand for no single kind of element are dropped, so the field keeps the value it
    // had. The others are narrowed to the eight bits that the field takes.
    if (nType != KSN::ET_Unknown && nType != KSN::ET_None && nType != KSN::ET_Complex)
        SetCLineType(static_cast<std::uint8_t>(nType));
}

bool DbPointsAccessorC::IsAlignmentField(std::string_view strField)
{
    // The fold compares the name with each listed field and stops at the first match. StakeOffset
    // gives true, but StakeHeightDiff is not listed and gives false.
    const auto IsAnyOf = [&](const auto&... aFields) { return ((strField == aFields.szName) || ...); };
    return IsAnyOf(CLineHeight, CLineRadius, CLineTangent, CLineType, ChainageInc, CurrentChainage, DefinedChainage,
                   DeltaChainage, DeltaHeight, DeltaOffset, DesignPtEasting, DesPtNorthing, HeightDiffCLine,
                   NearestTangPt, OffsetCLine, StakeOffset, StakeDiff1D, StakeDiff2D, StakeDiff3D, StakeDiffEast,
                   StakeDiffHeight, StakeDiffNorth);
}

void Db2ndDTMPointsAccessorC::SetDefaultValues()
{
    DbPointsAccessorC::SetDefaultValues();
    SetSecondDTMHeight(SAMPLE_HEIGHT);
    SetSecondDTMHDiff(SAMPLE_LENGTH);
    SetSecondDTMName("My2ndDTM");
    SetSecondDTMFlDir(SAMPLE_DIRECTION);
    SetSecondDTMFlRat(SAMPLE_FLOW_RATIO);
}

DbRoadAccessorC::FieldUseT Db2ndDTMPointsAccessorC::GetFieldUse(std::string_view strField) const
{
    // StakeHeightDiff is no alignment field by IsAlignmentField, so it has to be forbidden by name
    // here.
    return IsAlignmentField(strField) || strField == StakeHeightDiff.szName ? FU_Forbidden : FU_Used;
}

void Db2ndLinePointsAccessorC::SetDefaultValues()
{
    // Sets just the fields of the second line; the DbPointsAccessorC defaults are not run from
    // here.
    SetSecondLinName("");
    WriteEach(0.0, SecondLinActCh, SecondLinActHos, SecondLinActVos, SecondLinDefHos, SecondLinDefVos);
}

} // namespace KVX
