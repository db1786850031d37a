#pragma once

#include "ODM_Accessor.hpp"
#include "ODM_Point.hpp"

namespace STO {

struct DeltasC;

/// On the application record: the terrain model that a stakeout had.
class DbStakeOutApplSettingsAccessorC : public ODM::DbGenericResultAccessorC {
public:
    using DbGenericResultAccessorC::DbGenericResultAccessorC;

    ODM_TABLE("StakeOutApplSettings");
    ODM_FIELD(Text, DTM_JobName, "_DTM_JobName");
    ODM_FIELD(Text, DTM_LayerName, "_DTM_LayerName");

    void SetDefaultValues() override;
};

/// On a staked point: its design, and design minus measured.
class DbStakeOutPointResultAccessorC : public ODM::DbGenericResultAccessorC {
public:
    using DbGenericResultAccessorC::DbGenericResultAccessorC;

    ODM_TABLE("StakeOutPointResult");
    ODM_FIELD(Bool, DTMHgt, "_DTMHgt");
    ODM_FIELD(Text, DesignPtID, "_DesignPtID");
    ODM_FIELD(Double, DesignPtEast, "_DesignPtEast");
    /// Stored jobs and export formats know the northing by this spelling.
    ODM_FIELD(Double, DesignPtNorh, "_DesignPtNorh");
    ODM_FIELD(Double, DesignPtOrthoHt, "_DesignPtOrthoHt");
    ODM_FIELD(Double, DesignPtEllHt, "_DesignPtEllHt");
    ODM_FIELD(Length, CoordDiff1d, "_1dCoordDiff");
    ODM_FIELD(Length, CoordDiff2d, "_2dCoordDiff");
    ODM_FIELD(Length, CoordDiff3d, "_3dCoordDiff");
    ODM_FIELD(Length, StakeDiffEast, "_StakeDiffEast");
    ODM_FIELD(Length, StakeDiffNorth, "_StakeDiffNorth");
    ODM_FIELD(Length, StakeDiffHeight, "_StakeDiffHeight");
    /// In radians, although it is stored in the class of lengths.
    ODM_FIELD(Length, Azimuth, "_Azimuth");
    ODM_FIELD(Length, DiffInOut, "_DiffInOut");
    ODM_FIELD(Length, DiffLeftRight, "_DiffLeftRight");
    ODM_FIELD(NarrowText, CutFill, "_CutFill");
    ODM_FIELD(Length, HeightOffset, "_HeightOffset");
    ODM_FIELD(Point, DesignPoint, "_DesignPoint");
    ODM_FIELD(Int32, CrsKind, "_CrsKind");
    ODM_FIELD(Int32, HeightKind, "_HeightKind");
    ODM_FIELD(Int32, GeodeticDatum, "_GeodeticDatum");

    void SetDefaultValues() override;

    // What is not known keeps its default.
    void SetDeltas(const DeltasC& oDeltas);
    void SetDesign(const StringC& strId, const SDI::PositionC& oPosition);

private:
    template <class FieldT>
    void WriteKnown(const FieldT& oField, double dValue)
    {
        if (!IsUndefined(dValue))
            Write(oField, dValue);
    }
};

} // namespace STO
