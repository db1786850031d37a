#pragma once

#include "Points/QAF_DataManagement.hpp"

namespace KVX {

/// Makes a point of the data job, or without one of the measurement job, the point to stake.
class RoadDataManagementControllerC : public QAF::DataManagementControllerC {
public:
    RoadDataManagementControllerC();

protected:
    /// Refuses a point that has no place in the grid.
    bool AcceptPoint(const ODM::PointRefC& oPoint) override;
    void OnActivate() override;
    void OnLeave(int nExitCode) override;
};

} // namespace KVX
