#pragma once

#include "GMP_Geometry.hpp"
#include "GUI_Model.hpp"
#include "Jobs/QAF_JobHelper.hpp"
#include "QPX_Model.hpp"
#include "REF_Tasks.hpp"

namespace SAO {
class SaoModelC;
}

namespace REF {

/// A value that may be missing.
struct OptionalValueC {
    bool m_bValid = false;
    double m_dValue = 0.0;

    OptionalValueC() = default;
    OptionalValueC(double dValue, bool bValid) : m_bValid(bValid), m_dValue(dValue) {}
    void Clear() { *this = {}; }
};

/// The state of one running reference line application: the line and job in use, its direction and segment, the
/// point or grid to stake, the slope, shifts and increments, and what the measuring screens show. Most of it is items
/// that dialogs bind to; a few plain members stand beside them. Items that the model does not add itself are added
/// by the screens that use them.
///
/// Slope items 14 and 51 are angles from the vertical. Shifts move the line to the right and upwards.
class RefLineModelC : public GUI::GModelC {
public:
    enum ItemE {
        MI_LINE_INDEX = 1,
        MI_LINE_NAME = 2,
        MI_LINE_START_CHAINAGE = 3,
        MI_LINE_LENGTH = 4,
        MI_APPLY_SHIFTS = 5,
        MI_LEFTRIGHT_SHIFT = 6,
        MI_VERTICAL_SHIFT = 7,
        MI_REVERSE_LINE = 8,
        MI_SEGMENT_INDEX = 9, ///< one-based, counted in the direction of use
        MI_NUMBER_OF_SEGMENTS = 10,
        MI_SEGMENT_START_DIST = 11,
        MI_SEGMENT_ITEM = 12,
        MI_SEGMENT_LENGTH = 13,
        MI_SLOPE_RATIO_DEFINED = 14,
        MI_SLOPE_HINGE_HZ_OFFSET = 15,
        MI_SLOPE_HINGE_VT_OFFSET = 16,
        MI_DEFINED_CHAINAGE = 17,
        MI_DEFINED_DIST_ALONG_LINE = 18,
        MI_LINE_OFFSET = 19,
        MI_DEFINED_VERTICAL_OFFSET = 20,
        MI_USE_INCREMENTS = 21,
        MI_INCREMENT_VALUE = 22,
        MI_ACTION_AFTER_STORING = 23,
        MI_USE_DIFFERENT_INCREMENTS = 24,
        MI_CURVE_INCREMENT_VALUE = 25,
        MI_RADIUS_LIMIT = 26,
        MI_BASE_DIST_ALONG_LINE = 27,
        MI_GRID_ALONG_BEGIN = 28,
        MI_GRID_INCREMENT_ALONG = 29,
        MI_GRID_INCREMENT_ACROSS = 30,
        MI_GRID_NEXT_LINE_MODE = 31,
        MI_GRID_POINTID_MODE = 32,
        MI_DELTA_DIST_ALONG_LINE = 33,
        MI_DELTA_CHAINAGE = 34,
        MI_DELTA_OFFSET = 35,
        MI_DELTA_HEIGHT = 36,
        MI_CHAINAGE = 37,
        MI_LINE_HEIGHT_DIFF = 38,
        MI_DIST_ALONG_LINE = 39,
        MI_DEFINED_OFFSET = 40,
        MI_LINE_TYPE = 41,
        MI_DESIGN_DIRECTION = 42,
        MI_DESIGN_DISTANCE = 43,
        MI_DESIGN_EASTING = 44,
        MI_DESIGN_NORTHING = 45,
        MI_DEFINED_HEIGHT = 46,
        MI_MEAS_EASTING = 47,
        MI_MEAS_NORTHING = 48,
        MI_MEAS_HEIGHT = 49,
        MI_CUT_FILL = 50,
        MI_SLOPE_RATIO_MEAS = 51,
        MI_SLOPE_DIST_HINGE = 52,
        MI_SLOPE_DIST_LINE = 53,
        MI_SLOPE_HEIGHT_DIFF = 54,
        MI_MEAS_OFFSET_TO_HINGE = 55,
        MI_MEAS_HT_DIFF_TO_HINGE = 56,
        MI_DIST_TO_START_POINT = 57,
        MI_DIST_TO_END_POINT = 58,
        MI_DIST_ALONG_LINE_TO_END = 59,
        MI_PERP_DIST_TO_POINT = 60,
        MI_PERP_LINE_HEIGHT_DIFF = 61,
        MI_PERP_DIST_TO_START = 62,
        MI_DESIGN_PT_TYPE = 63,
        MI_DESIGN_PT_VTYPE = 64,
        MI_DTM_HEIGHT = 65,
        MI_DTM_HEIGHT_DIFF = 66,
        MI_DTM_LAYER = 67
    };

    /// 0 measure to line, 1 stake to line.
    enum ApplKindE { AK_Measure = 0, AK_Stake = 1 };

    /// The configuration model may be null.
    explicit RefLineModelC(UTL::RefPtrC<GUI::ModelC> poConfigModel = {});
    ~RefLineModelC() override;

    GUI::ModelC* GetConfigModel() const { return m_poConfigModel.get(); }
    /// Made on first use: it offers flat and three-dimensional lines, but no areas.
    QPX::QpxModelC& GetQpxModel();
    /// What the screens of the staked points share; made on first use and kept.
    SAO::SaoModelC& GetSaoModel();

    QAF::JobHelperC& GetJobContext() { return m_oJobContext; }
    const QAF::JobHelperC& GetJobContext() const { return m_oJobContext; }
    void SetJobContext(const QAF::JobHelperC& oJob) { m_oJobContext = oJob; }
    /// The data job of the context; closed when there is none.
    const ODM::DbDatabaseC& GetDataJob() const { return m_oJobContext.GetDatabase(); }

    bool IsUseDtm() const { return m_bUseDtm; }
    void SetUseDtm(bool bUse) { m_bUseDtm = bUse; }
    int GetTask() const { return m_eTask; }
    void SetTask(int eTask) { m_eTask = eTask; }
    int GetApplKind() const { return m_eApplKind; }
    void SetApplKind(int eKind) { m_eApplKind = eKind; }
    const GMP::Point3DC& GetBasePoint() const { return m_oBasePoint; }
    void SetBasePoint(const GMP::Point3DC& oPoint) { m_oBasePoint = oPoint; }
    const GMP::Point3DC& GetDesignPoint() const { return m_oDesignPoint; }
    void SetDesignPoint(const GMP::Point3DC& oPoint) { m_oDesignPoint = oPoint; }
    void ClearDesignPoint() { m_oDesignPoint = GMP::Point3DC(); }
    bool HasDesignPoint() const { return !m_oDesignPoint.IsEmpty(); }
    /// 0 to 3; types 1 and 2 turn the sign of the slope's height change.
    int GetSlopeType() const { return m_nSlopeType; }
    void SetSlopeType(int nType) { m_nSlopeType = nType; }
    const OptionalValueC& GetSlopeHtDiff() const { return m_oSlopeHtDiff; }
    void SetSlopeHtDiff(const OptionalValueC& oValue) { m_oSlopeHtDiff = oValue; }

    double GetDefinedChainage() const { return GetReal(MI_DEFINED_CHAINAGE); }
    void SetDefinedChainage(double dChainage) { SetReal(MI_DEFINED_CHAINAGE, dChainage); }
    double GetDefinedDistAlong() const { return GetReal(MI_DEFINED_DIST_ALONG_LINE); }
    void SetDefinedDistAlong(double dDistance) { SetReal(MI_DEFINED_DIST_ALONG_LINE, dDistance); }
    void SetDesignPosition(double dNorth, double dEast);
    void ClearDesignPosition();
    bool GetApplyShifts() const { return GetItemBool(MI_APPLY_SHIFTS); }
    void SetApplyShifts(bool bUse) { SetItemVal(MI_APPLY_SHIFTS, bUse); }
    /// 0 when empty.
    double GetDefinedOffset() const { return GetItem(MI_DEFINED_OFFSET).GetOr(0.0); }
    double GetDefinedVerticalOffset() const { return GetItem(MI_DEFINED_VERTICAL_OFFSET).GetOr(0.0); }
    /// At least a millimetre either way.
    bool HasDefinedOffset() const;
    double GetChainage() const { return GetReal(MI_CHAINAGE); }
    void SetChainage(double dChainage) { SetReal(MI_CHAINAGE, dChainage); }
    /// The stored angle from the vertical, and its complement from the horizontal.
    double GetSlopeGrade() const { return GetReal(MI_SLOPE_RATIO_DEFINED); }
    void SetSlopeGrade(double dAngle) { SetReal(MI_SLOPE_RATIO_DEFINED, dAngle); }
    double GetSlopeAngle() const;
    double GetHingeHzOffset() const { return GetReal(MI_SLOPE_HINGE_HZ_OFFSET); }
    void SetHingeHzOffset(double dOffset) { SetReal(MI_SLOPE_HINGE_HZ_OFFSET, dOffset); }
    double GetHingeVtOffset() const { return GetReal(MI_SLOPE_HINGE_VT_OFFSET); }
    void SetHingeVtOffset(double dOffset) { SetReal(MI_SLOPE_HINGE_VT_OFFSET, dOffset); }
    int GetGridNextLineMode() const { return GetItemInt(MI_GRID_NEXT_LINE_MODE); }
    void SetGridNextLineMode(int eMode) { SetItemVal(MI_GRID_NEXT_LINE_MODE, eMode); }
    int GetGridPointIdMode() const { return GetItemInt(MI_GRID_POINTID_MODE); }
    void SetGridPointIdMode(int eMode) { SetItemVal(MI_GRID_POINTID_MODE, eMode); }
    bool IsLineReversed() const { return GetItemBool(MI_REVERSE_LINE); }
    void SetLineReversed(bool bReversed) { SetItemVal(MI_REVERSE_LINE, bReversed); }
    void ToggleLineReversed() { SetLineReversed(!IsLineReversed()); }
    /// The zero-based index of the chosen segment in the line's stored order.
    unsigned GetSegmentIndex() const;

    /// Valid when the item is not empty.
    OptionalValueC GetItemValue(int nId) const;
    /// Empties the item for a value that is not valid.
    void SetItemValue(int nId, const OptionalValueC& oValue);
    OptionalValueC GetMeasSlope() const { return GetItemValue(MI_SLOPE_RATIO_MEAS); }
    void SetMeasSlope(const OptionalValueC& oValue) { SetItemValue(MI_SLOPE_RATIO_MEAS, oValue); }
    /// From the horizontal: π/2 minus the stored angle, even when none is stored.
    OptionalValueC GetMeasSlopeAngle() const;
    void SetMeasSlopeAngle(const OptionalValueC& oValue);
    OptionalValueC GetSlopeDistHinge() const { return GetItemValue(MI_SLOPE_DIST_HINGE); }
    void SetSlopeDistHinge(const OptionalValueC& oValue) { SetItemValue(MI_SLOPE_DIST_HINGE, oValue); }
    OptionalValueC GetSlopeDistLine() const { return GetItemValue(MI_SLOPE_DIST_LINE); }
    void SetSlopeDistLine(const OptionalValueC& oValue) { SetItemValue(MI_SLOPE_DIST_LINE, oValue); }
    /// Empties the item for an undefined value.
    void SetItemFromValue(int nId, double dValue);

    /// The corner state of the point stepper.
    int m_nStepperState = 0;

private:
    double GetReal(int nId) const;
    void SetReal(int nId, double dValue);

    UTL::RefPtrC<GUI::ModelC> m_poConfigModel;
    UTL::RefPtrC<QPX::QpxModelC> m_poQpxModel;
    UTL::RefPtrC<SAO::SaoModelC> m_poSaoModel;
    QAF::JobHelperC m_oJobContext;
    bool m_bUseDtm = false;
    int m_eApplKind = AK_Measure;
    int m_eTask = TSK_MEAS_TO_LINE;
    GMP::Point3DC m_oBasePoint;
    GMP::Point3DC m_oDesignPoint;
    int m_nSlopeType = 0;
    OptionalValueC m_oSlopeHtDiff;
};

} // namespace REF
