#pragma once

#include "GUI_ListCtrl.hpp"
#include "ODM_Average.hpp"

namespace QAF {

/// The measurements of an averaged point id, with their differences from the mean.
class MeanPageC : public GUI::TableDialogC {
public:
    /// Told the record that stands for the id after a change: the average, or the one measurement that is left.
    using ChangedT = std::function<void(const ODM::PointRefC& oSuccessor)>;

    MeanPageC(ODM::AveragingSetC oSet, ChangedT fnChanged);

protected:
    void UpdateFromModel() override;

private:
    enum ColumnT { colUse, colTime, colPosition, colHeight, colLimits };

    const ODM::AveragingSetC::MemberC* GetSelectedMember();
    bool MayLeaveMean(const ODM::AveragingSetC::MemberC& oMember) const;
    void ToggleUse();
    void DeleteMeasurement();
    void Reread();

    ODM::AveragingSetC m_oSet;
    ChangedT m_fnChanged;
    GUI::ListMultiColCtrlC& m_oList;
};

} // namespace QAF
