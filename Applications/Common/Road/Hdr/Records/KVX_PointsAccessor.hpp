#pragma once

#include "Records/KVX_RoadAccessor.hpp"

namespace KVX {

/// Where a stored point lies against the centreline and the design. Each method's point record extends it.
class DbPointsAccessorC : public DbRoadAccessorC {
public:
    using DbRoadAccessorC::DbRoadAccessorC;

    ODM_TABLE("KVXPoints");
    void SetDefaultValues() override;

    ODM_FIELD(Angle, CentreLineGrade, "_CentreLineGrade");
    ODM_FIELD(Length, CLineHeight, "_CLineHeight");
    ODM_FIELD(Length, CLineRadius, "_CLineRadius");
    ODM_FIELD(Angle, CLineTangent, "_CLineTangent");
    ODM_FIELD(UInt8, CLineType, "_CLineType");
    ODM_FIELD(Length, ChainageInc, "_ChainageInc");
    ODM_FIELD(Length, CurrentChainage, "_CurrentChainage");
    ODM_FIELD(Length, SqrOffVertAlign, "_SqrOffVertAlign");
    ODM_FIELD(Length, LenOnVertAlign, "_LenOnVertAlign");
    ODM_FIELD(Length, ActHgtEndVtlPnt, "_ActHgtEndVtlPnt");
    ODM_FIELD(Length, DelHgtEndVtlPnt, "_DelHgtEndVtlPnt");
    ODM_FIELD(NarrowText, CutFill, "_CutFill");
    ODM_FIELD(Length, DefinedChainage, "_DefinedChainage");
    ODM_FIELD(Length, DesignPtEasting, "_DesignPtEasting");
    ODM_FIELD(Length, DesPtEllHeight, "_DesPtEllHeight");
    ODM_FIELD(Length, DesPtNorthing, "_DesPtNorthing");
    ODM_FIELD(Length, DesPtOrtHeight, "_DesPtOrtHeight");
    ODM_FIELD(Length, HeightDiffCLine, "_HeightDiffCLine");
    ODM_FIELD(Length, NearestTangPt, "_NearestTangPt");
    ODM_FIELD(Length, NearestVtTangPt, "_NearestVtTangPt");
    ODM_FIELD(Length, OffsetCLine, "_OffsetCLine");
    ODM_FIELD(Length, StakeHeightDiff, "_StakeHeightDiff");
    ODM_FIELD(Length, StakeOffset, "_StakeOffset");
    ODM_FIELD(Length, CurrDesEast, "_CurrDesEast");
    ODM_FIELD(Length, CurrDesNorth, "_CurrDesNorth");
    ODM_FIELD(Length, CurrDesHeight, "_CurrDesHeight");
    ODM_FIELD(Angle, DirToPoint, "_DirToPoint");
    ODM_FIELD(Length, DistToPoint, "_DistToPoint");
    ODM_FIELD(UInt8, OffDirMethod, "_OffDirMethod");
    ODM_FIELD(Angle, DefAngleToAlgn, "_DefAngleToAlgn");
    ODM_FIELD(Angle, ActAngleToAlgn, "_ActAngleToAlgn");
    ODM_FIELD(Double, RoadScaleFactor, "_RoadScaleFactor");
    ODM_FIELD(Length, SquSlopeDist, "_SquSlopeDist");

    // Design minus measured
    ODM_FIELD(Length, DeltaChainage, "_DeltaChainage");
    ODM_FIELD(Length, DeltaHeight, "_DeltaHeight");
    ODM_FIELD(Length, DeltaOffset, "_DeltaOffset");

    // Measured minus design
    ODM_FIELD(Length, StakeDiff1D, "_StakeDiff1D");
    ODM_FIELD(Length, StakeDiff2D, "_StakeDiff2D");
    ODM_FIELD(Length, StakeDiff3D, "_StakeDiff3D");
    ODM_FIELD(Length, StakeDiffEast, "_StakeDiffEast");
    ODM_FIELD(Length, StakeDiffHeight, "_StakeDiffHeight");
    ODM_FIELD(Length, StakeDiffNorth, "_StakeDiffNorth");

    /// Writes the element type of the centreline there, as its low byte; a type that names no element (none, unknown
    /// or complex) leaves the field out.
    void WriteElementType(int nType);

protected:
    /// Whether a field needs a centreline or a design point, which a terrain model does not have.
    static bool IsAlignmentField(std::string_view strField);
};

/// A stored point against the second terrain model.
class Db2ndDTMPointsAccessorC : public DbPointsAccessorC {
public:
    using DbPointsAccessorC::DbPointsAccessorC;

    ODM_TABLE("KVX2ndDTMPoints");
    void SetDefaultValues() override;

    ODM_FIELD(Length, SecondDTMHeight, "_2nd_DTM_Height");
    ODM_FIELD(Length, SecondDTMHDiff, "_2nd_DTM_H_Diff");
    ODM_FIELD(Text, SecondDTMName, "_2nd_DTM_Name");
    ODM_FIELD(Angle, SecondDTMFlDir, "_2nd_DTM_FlDir");
    ODM_FIELD(Double, SecondDTMFlRat, "_2nd_DTM_FlRat");

protected:
    FieldUseT GetFieldUse(std::string_view strField) const override;
};

/// A stored point against the second line.
class Db2ndLinePointsAccessorC : public DbRoadAccessorC {
public:
    using DbRoadAccessorC::DbRoadAccessorC;

    ODM_TABLE("KVX2ndLinPoints");
    void SetDefaultValues() override;

    ODM_FIELD(Text, SecondLinName, "_2nd_Lin_Name");
    ODM_FIELD(Length, SecondLinActCh, "_2nd_Lin_Act_Ch");
    ODM_FIELD(Length, SecondLinActHos, "_2nd_Lin_Act_Hos");
    ODM_FIELD(Length, SecondLinActVos, "_2nd_Lin_Act_Vos");
    ODM_FIELD(Length, SecondLinDefHos, "_2nd_Lin_Def_Hos");
    ODM_FIELD(Length, SecondLinDefVos, "_2nd_Lin_Def_Vos");
};

} // namespace KVX
