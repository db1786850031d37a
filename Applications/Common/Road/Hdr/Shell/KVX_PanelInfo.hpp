#pragma once

#include "UTL_String.hpp"

namespace KSN {
class LayerC;
}

namespace KVX {

/// The panels. Each number is the id of the dialog or page, and what its title is asked for by.
enum : int {
    DLG_RC_Tabbed = 1,
    DLG_RC_Graphics = 2,
    DLG_RC_Design = 3,
    DLG_RC_QualityControl = 4,
    DLG_RC_TPS = 5,
    DLG_RC_Log = 6,
    DLG_RC_Info = 7,
    DLG_RC_Extension = 8,
    DLG_MeasTabbed = 9,
    DLG_AutoPosition = 10,
    DLG_InfoLines = 11,
    DLG_ExtraMenu = 12,
    DLG_DtmHeights = 13,
    DLG_ManualSlope = 14,
    DLG_AutoPosAdvanced = 15,
    DLG_SelectScope = 16,
    DLG_CurrentSlope = 17,
    DLG_ReferencePeg = 18,
    DLG_MeasGeneral = 19,
    DLG_MeasOffsets = 20, ///< Has no title.
    DLG_MeasStake = 21,
    DLG_MeasInfo = 22,
    DLG_MeasMap = 23,
    DLG_MeasDisplayMask = 24,
    DLG_IndividualPoint = 25,
    DLG_ReferenceShift = 26,
    DLG_BoxSetout = 27,
    DLG_TaskMgmt = 28,
    DLG_AdditionalLayerMap = 29,
    DLG_ReferenceShiftMap = 30,
    DLG_MC_Methods = 31,
    DLG_Define = 32,
    DLG_SelectAlignmentTable = 33,
    DLG_SelectLineTable = 34,
    DLG_SelectTabbed = 35,
    DLG_SelectMap = 36,
    DLG_SelectLast = 37,
    DLG_JobMgmtPcCard = 45,
    DLG_JobMgmtLocalMem = 46,
    DLG_JobMgmtSDCard = 47,
    DLG_JobMgmtUSB = 48,
    DLG_ViewEditData = 49,
    DLG_JobSelection = 50,
    DLG_RoadJobEdit = 51,
    DLG_DefineWork = 52,
    DLG_DefineManualSlopeHingeOff = 53, ///< Has no title.
    DLG_SlopeStakeoutMethods = 54,
    DLG_SlopeStakeoutTypes = 55,
    DLG_Shifts = 56,
    DLG_ShiftHoriz = 57, ///< This and the next have no title.
    DLG_ShiftVert = 58,
    DLG_SaveTask = 59,
    DLG_EditTask = 60,
    DLG_IntersectionMap = 61,
    DLG_Cogo = 62,
    DLG_CogoJobSelection = 63,
};

/// Gives the panels their titles, some of which name the active method.
class PanelInfoC {
public:
    virtual ~PanelInfoC();

    /// Empty for a panel that has none, so that it shows the title of its frame.
    virtual StringC GetTitle(int nPanel) const;
};

/// What the screens for viewing and editing data call things, and which of their pages they have.
class PanelInfoViewEditC {
public:
    virtual ~PanelInfoViewEditC();

    virtual StringC GetStringlineCountTitle() const;
    /// 0 for null.
    virtual std::size_t GetElementCount(const KSN::LayerC* poLayer) const;
    /// The name of the line that a layer counts its chainages along; null gives the general one.
    virtual StringC GetLayerText(const KSN::LayerC* poLayer) const;
    /// The title of the page that edits the chainages of a layer.
    virtual StringC GetChainagePageTitle(const KSN::LayerC* poLayer) const;
    /// When editing.
    virtual bool HasLayerPage() const { return true; }
    /// When viewing.
    virtual bool HasAdditionalPage() const { return true; }
};

/// Asks the active configuration.
StringC GetPanelInfoTitle(int nPanel);

} // namespace KVX
