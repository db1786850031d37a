#pragma once

#include "ODM_Point.hpp"

namespace ODM {

enum AveragingModeT {
    AM_Average = 0,             ///< the limits apply to each measurement's distance from the mean
    AM_AbsoluteDifferences = 1, ///< they apply to the distance between any two measurements
    AM_Off = 2,
};

struct AveragingSettingsC {
    AveragingModeT eMode = AM_Average;
    double dPlanLimit = 0.05;
    double dHeightLimit = 0.075;
};

/// The measured records of one name, and their mean in the job's grid.
struct AveragingSetC {
    struct MemberC {
        PointRefC oPoint;
        bool bUsed = true;              ///< false with `PF_NotAveraged`
        double dPlanDiff = UNDEFINED;   ///< from the mean
        double dHeightDiff = UNDEFINED; ///< the member's height minus the mean
        bool bExceedsLimits = false;
    };

    AveragingSettingsC oSettings{AM_Off};
    PointRefC oAverage;             ///< null, with the mode `AM_Off`, unless the name is averaged
    std::vector<MemberC> aoMembers; ///< oldest first

    int GetCount() const { return static_cast<int>(aoMembers.size()); }
    int GetUsedCount() const;
    bool ExceedsLimits() const;
};

/// Call it after storing a measured point, in the same transaction. From the second measurement of a name on there is a
/// record of class `PC_Averaged`, which then follows every change and deletion of the members by itself.
AveragingSetC UpdateAverage(const PointRefC& oPoint, const AveragingSettingsC& oSettings);

/// `oPoint` is any record of the name.
AveragingSetC GetAveragingSet(const PointRefC& oPoint);

} // namespace ODM
