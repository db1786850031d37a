#pragma once

#include "Map/QAF_MapDialog.hpp"
#include "Points/QAF_DbListIterators.hpp"

namespace QAF {

/// The points of a list on a map. Picking one moves the list's selection.
class PointMapPageC : public MapDialogC {
public:
    explicit PointMapPageC(UTL::RefPtrC<PointListIteratorC> poPoints);

protected:
    void OnShow() override;

private:
    enum LayerT { LID_Areas = 1, LID_Lines, LID_Points };

    /// Makes the layers anew if the list has gone to another job.
    void FollowJob();
    void OnMapEvent(int nCode, int nValue);

    UTL::RefPtrC<PointListIteratorC> m_poPoints;
    DbPointLayerC* m_poLayer = nullptr;
    OBS::ObserverC m_oMapObserver{this, &PointMapPageC::OnMapEvent};
};

} // namespace QAF
