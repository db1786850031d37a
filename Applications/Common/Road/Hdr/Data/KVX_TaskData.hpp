#pragma once

#include "Data/KVX_ElementIdentity.hpp"
#include "KVX_Values.hpp"
#include "UTL_String.hpp"

#include <array>

namespace KVX {

// The values of these five are stored.
enum ShiftKindT { SHIFT_Linear, SHIFT_Constant, SHIFT_Parabolic, SHIFT_Parallel, SHIFT_ReverseCurve };
enum BeforeAfterT { BEAF_None, BEAF_Parallel, BEAF_Step };
enum RefHingeLineT { RHL_Left, RHL_Right };
enum BatterT { BATTER_Cut, BATTER_Fill };

/// How a slope is marked on site. A height that is square counts at right angles to the slope.
enum SlopeMethodT {
    SLOPEMETHOD_ReferencePeg,
    SLOPEMETHOD_RailsPlumb,
    SLOPEMETHOD_RailsSquare,
    SLOPEMETHOD_TravellerPlumb,
    SLOPEMETHOD_TravellerSquare,
    SLOPEMETHOD_SurfacePeg,
    SLOPEMETHOD_Count,
};

/// The roles in which the methods use the lines of a layer.
enum LineTypeT {
    LINE_Mid, ///< The one line of the stringline and manual slope methods.
    LINE_2nd,
    LINE_LftSlope,
    LINE_RgtSlope,
    LINE_LftXSlope,
    LINE_RgtXSlope,
    LINE_LftCrown,
    LINE_MidCrown,
    LINE_RgtCrown,
    LINE_Count,
};

/// A shift of the design, to the right or upwards, over a range of chainages.
struct DesignShiftC {
    bool m_bApply = false;
    ShiftKindT m_eKind = SHIFT_Constant;
    ChainageC m_oChainageBegin{};
    ChainageC m_oChainageEnd{};
    double m_dShiftBegin = 0.0;
    double m_dShiftEnd = 0.0;
    BeforeAfterT m_eBeforeAfter = BEAF_None;

    /// The shift at a place, all three given as distances along the centreline. Empty outside the range with BEAF_None.
    ValueC GetShiftAt(double dDistance, double dBegin, double dEnd) const;
};

/// How slopes are marked on site. These are settings, and are saved with each task as well.
struct SlopeOptionsC {
    bool m_bApplyAdvSlope = false;
    int m_nSlopeMethod = SLOPEMETHOD_ReferencePeg;
    double m_dRailOvBattCut = 0.0;
    double m_dRailOvGrndCut = 0.0;
    double m_dRailOvBattFill = 0.0;
    double m_dRailOvGrndFill = 0.0;
    double m_dRefOffset = 0.0;
    double m_dTravellerHeight = 0.0;
    int m_nSlopeMethodOption = BATTER_Cut; ///< Whose rail heights are on show. Not saved with a task.

    /// False, with nothing changed, if the archive has none.
    bool LoadSettings();
    bool StoreSettings() const;
};

/// The definition of the work in hand, which can be saved as a task.
struct TaskDataC {
    StringC m_strName;
    StringC m_strDescription1;
    StringC m_strDescription2;
    StringC m_strCreator;

    std::size_t m_iSelectedLayer = 0;
    std::size_t m_iSelectedDTM = 0;
    std::array<ElementIdentityC, LINE_Count> m_aoLines{};
    bool m_bProj2ndLine = false; ///< The second line is in use.
    RefHingeLineT m_eRefHingeLine = RHL_Left;
    bool m_bExpandEndSlope = true;
    SlopeOptionsC m_oSlope;

    DesignShiftC m_oShiftHoriz;
    DesignShiftC m_oShiftVert;
    std::uint32_t m_ulShiftChainClId = 0; ///< The centreline for which the shifts were confirmed.

    /// All but the shifts; the slope options come from the settings.
    void ResetJobPart();
    void ResetShifts();
};

} // namespace KVX
