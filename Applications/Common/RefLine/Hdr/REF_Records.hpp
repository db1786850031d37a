#pragma once

#include "ODM_Accessor.hpp"

#include <cmath>

namespace REF {

/// What accompanies a stored point of a reference line application: the method, the line and its job, the shifts in
/// force, and the geometry of a single straight or arc. Angles are in radians; the grade is the angle from the
/// vertical.
class DbApplSettingsAccessorC : public ODM::DbGenericResultAccessorC {
public:
    ODM_TABLE("RefLineApplSettings");
    ODM_FIELD(NarrowText, Method, "_Method");
    ODM_FIELD(Text, RefLineID, "_RefLineID");
    ODM_FIELD(NarrowText, RefLineType, "_RefLineType");
    ODM_FIELD(Text, CtrlJobName, "_CtrlJobName");
    ODM_FIELD(Double, RefOffset, "_RefOffset", 0.0);
    ODM_FIELD(Double, RefHtOffset, "_RefHtOffset", 0.0);
    ODM_FIELD(Double, RefChainage, "_RefChainage", 0.0);
    ODM_FIELD(Text, LineStartPtID, "_LineStartPtID");
    ODM_FIELD(Double, LineStartEast, "_LineStartEast", 0.0);
    ODM_FIELD(Double, LineStartNorth, "_LineStartNorth", 0.0);
    ODM_FIELD(Double, LineStartOrtHt, "_LineStartOrtHt", 0.0);
    ODM_FIELD(Text, LineEndPtID, "_LineEndPtID");
    ODM_FIELD(Double, LineEndEast, "_LineEndEast", 0.0);
    ODM_FIELD(Double, LineEndNorth, "_LineEndNorth", 0.0);
    ODM_FIELD(Double, LineEndOrtHt, "_LineEndOrtHt", 0.0);
    ODM_FIELD(Double, LineLength, "_LineLength", 0.0);
    ODM_FIELD(Double, LineAzimuth, "_LineAzimuth", 0.0);
    ODM_FIELD(Double, LineGrade, "_LineGrade", 0.0);
    ODM_FIELD(Text, ArcPt1ID, "_ArcPt1ID");
    ODM_FIELD(Double, ArcPt1East, "_ArcPt1East", 0.0);
    ODM_FIELD(Double, ArcPt1North, "_ArcPt1North", 0.0);
    ODM_FIELD(Double, ArcPt1OrtHt, "_ArcPt1OrtHt", 0.0);
    ODM_FIELD(Text, ArcPt2ID, "_ArcPt2ID");
    ODM_FIELD(Double, ArcPt2East, "_ArcPt2East", 0.0);
    ODM_FIELD(Double, ArcPt2North, "_ArcPt2North", 0.0);
    ODM_FIELD(Double, ArcPt2OrtHt, "_ArcPt2OrtHt", 0.0);
    ODM_FIELD(Text, ArcPt3ID, "_ArcPt3ID");
    ODM_FIELD(Double, ArcPt3East, "_ArcPt3East", 0.0);
    ODM_FIELD(Double, ArcPt3North, "_ArcPt3North", 0.0);
    ODM_FIELD(Double, ArcPt3OrtHt, "_ArcPt3OrtHt", 0.0);
    ODM_FIELD(Double, ArcRadius, "_ArcRadius", 0.0);
    ODM_FIELD(Double, ArcLength, "_ArcLength", 0.0);

    void SetDefaultValues() override;
};

/// A measured point against the line. Heights and distances are in metres, differences design minus measured where
/// they have a design side. Fields that were never written are absent and read as 0, except where a getter says.
///
/// A height difference that could not be computed (no design height, or no measured height) keeps its field, as
/// readers of older jobs expect every default field to be there, but holds the undefined value (NULL in the job)
/// instead of the default 0: `_SAO_DeltaHt`, `_SAO_AbsDeltaHt`, `_StakedHtOffset` and `_DeltaHtStart`. Older jobs
/// hold 0 there and cannot tell; they read as before.
class DbSurveyResultAccessorC : public ODM::DbGenericResultAccessorC {
public:
    ODM_TABLE("RefLineSurveyResult");
    ODM_FIELD(Double, StakedOffset, "_StakedOffset", 0.0);
    ODM_FIELD(Double, StakedDistStart, "_StakedDistStart", 0.0);
    ODM_FIELD(Double, StakedDistEnd, "_StakedDistEnd", 0.0);
    ODM_FIELD(Double, StakedHtOffset, "_StakedHtOffset", 0.0);
    ODM_FIELD(Double, MeasuredSlope, "_MeasuredSlope", 0.0);
    ODM_FIELD(Double, MeasuredSDHing, "_MeasuredSDHing", 0.0);
    ODM_FIELD(Double, MeasuredHDHing, "_MeasuredHDHing", 0.0);
    // The stored name keeps its old spelling, which readers of the job rely on.
    ODM_FIELD(Double, DesignSlope, "_DesginSlp", 0.0);
    ODM_FIELD(Double, DesignHingeH, "_DesignHingeH", 0.0);
    ODM_FIELD(Double, DesignHingeV, "_DesignHingeV", 0.0);
    ODM_FIELD(Double, MeasHtDiffHing, "_MeasHtDiffHing", 0.0);
    ODM_FIELD(NarrowText, SlopeCutFillText, "_SlopeCutFill");
    ODM_FIELD(Double, DeltaHtSlope, "_DeltaHtSlope", 0.0);
    ODM_FIELD(Double, DeltaPerpDist, "_DeltaPerpDist", 0.0);
    ODM_FIELD(Double, DeltaSpatDist, "_DeltaSpatDist", 0.0);
    ODM_FIELD(Double, DeltaHtStart, "_DeltaHtStart", 0.0);
    ODM_FIELD(Double, DeltaPerpHtLine, "_DeltaPerpHtLine", 0.0);
    ODM_FIELD(Text, SAODChainStr, "_SAO_DChainStr");
    ODM_FIELD(Text, SAOChainStr, "_SAO_ChainStr");
    ODM_FIELD(Text, SAODeltaChStr, "_SAO_DeltaChStr");
    ODM_FIELD(Double, SAOOrthoHeight, "_SAO_OrthoHeight", 0.0);
    ODM_FIELD(Double, SAODOrthoHt, "_SAO_DOrthoHt", 0.0);
    ODM_FIELD(Double, SAODeltaHtValue, "_SAO_DeltaHt", 0.0);
    ODM_FIELD(Double, SAOAbsDeltaHt, "_SAO_AbsDeltaHt", 0.0);
    ODM_FIELD(Text, SAOPoint3DCQ, "_SAO_Point3DCQ");
    ODM_FIELD(Text, SAOInstrGroup, "_SAO_InstrGroup");
    ODM_FIELD(Double, SAODeltaNorth, "_SAO_DeltaNorth", 0.0);
    ODM_FIELD(Double, SAODeltaEast, "_SAO_DeltaEast", 0.0);
    static constexpr ODM::DoubleFieldC DesignChainage{"_DesignChainage"};
    static constexpr ODM::DoubleFieldC StakedChainage{"_StakedChainage"};
    static constexpr ODM::DoubleFieldC SAODeltaChain{"_SAO_DeltaChain"};
    static constexpr ODM::DoubleFieldC SAODNorth{"_SAO_DNorth"};
    static constexpr ODM::DoubleFieldC SAONorth{"_SAO_North"};
    static constexpr ODM::DoubleFieldC SAODEast{"_SAO_DEast"};
    static constexpr ODM::DoubleFieldC SAOEast{"_SAO_East"};
    static constexpr ODM::DoubleFieldC SAORefOrthoHt{"_SAO_RefOrthoHt"};
    static constexpr ODM::DoubleFieldC SAOVertOffCor{"_SAO_VertOffCor"};
    static constexpr ODM::DoubleFieldC BasePtNorth{"_BasePtNorth"};
    static constexpr ODM::DoubleFieldC BasePtEast{"_BasePtEast"};

    void SetDefaultValues() override;

    /// With its absolute value beside it.
    void SetSAODeltaHt(double dValue);
    /// The height difference and the height offset, undefined: the point was compared with no height.
    void SetNoHeightDifference();
    /// Whether a height difference was computed: false when undefined, as written by `SetNoHeightDifference`.
    bool HasHeightDifference() const { return std::isfinite(GetSAODeltaHtValue()); }
    double GetSAODeltaHt() const { return GetSAODeltaHtValue(); }
    /// Of measured minus design height to the slope: "Fill" below 0 (the point lies below the slope), "Cut" from 0
    /// up. Older jobs hold the opposite word; the value's sign is the same in both.
    void SetSlopeCutFill(double dValue);
    /// The design or the staked chainage, with its text, and their difference once both are there.
    void SetChainage(double dValue, bool bDesign);
    std::optional<double> GetChainage(bool bDesign) const { return Find(bDesign ? DesignChainage : StakedChainage); }
    std::optional<double> GetSAODeltaChain() const { return Find(SAODeltaChain); }
    void UpdateSAODeltaChain();
    /// With the design minus the measured coordinate, an absent one counting as 0.
    void SetNorth(double dValue, bool bDesign);
    void SetEast(double dValue, bool bDesign);
    double GetNorth(bool bDesign) const { return Find(bDesign ? SAODNorth : SAONorth).value_or(0.0); }
    double GetEast(bool bDesign) const { return Find(bDesign ? SAODEast : SAOEast).value_or(0.0); }
    /// The reference height clears the correction; the design height is their sum.
    void SetSAORefOrthoHt(double dHeight);
    void SetSAOVertOffCor(double dCorrection);
    /// 0 when absent, and then false.
    bool GetSAOVertOffCor(double& dCorrection) const;
    void UpdateSAODOrthoHt();
    /// The instrument group of the sensor that measured the point, and its 3D coordinate quality where the point's
    /// position has one.
    void SetInstrumentAndQuality(const ODM::PointRefC& oPoint);
    void SetBasePtNorth(double dValue) { Write(BasePtNorth, dValue); }
    void SetBasePtEast(double dValue) { Write(BasePtEast, dValue); }
    std::optional<double> GetBasePtNorth() const { return Find(BasePtNorth); }
    std::optional<double> GetBasePtEast() const { return Find(BasePtEast); }
};

/// A staked point: the survey result with the design values of the point and the kind of place it was.
class DbStakeoutResultAccessorC : public DbSurveyResultAccessorC {
public:
    static constexpr ODM::DoubleFieldC DesignOffset{"_DesignOffset", 0.0};
    double GetDesignOffset() const { return Read(DesignOffset); }
    ODM_FIELD(Double, DesignDistStart, "_DesignDistStart", 0.0);
    ODM_FIELD(Double, DesignDistEnd, "_DesignDistEnd", 0.0);
    ODM_FIELD(Double, DesignHtOffset, "_DesignHtOffset", 0.0);
    ODM_FIELD(Double, SAODeltaOffset, "_SAO_DeltaOffset", 0.0);
    static constexpr ODM::TextFieldC SAODPtTypStr{"_SAO_DPtTypStr"};
    static constexpr ODM::Int32FieldC SAODPtTypEnum{"_SAO_DPtTypEnum", 0};
    static constexpr ODM::TextFieldC SAODPtVTypStr{"_SAO_DPtVTypStr"};
    static constexpr ODM::Int32FieldC SAODPtVTypEnum{"_SAO_DPtVTypEnum", 0};

    void SetDefaultValues() override;

    /// Both keep the difference of design and staked offset.
    void SetDesignOffset(double dValue);
    void SetStakedOffset(double dValue);
    /// The code of the place, and its name.
    void SetPointType(std::uint32_t ulCode, bool bVertical);
    std::uint32_t GetPointType(bool bVertical) const;
    StringC GetPointTypeText(bool bVertical) const;

private:
    void UpdateDeltaOffset();
};

/// The name of a place on the line by its code; an unknown code is a regular point.
StringC GetPointTypeText(std::uint32_t ulCode, bool bVertical);

} // namespace REF
