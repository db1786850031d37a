#pragma once

#include "Points/QAF_DataManagement.hpp"

namespace KVX {

/// Makes a point of the data job, or without one of the measurement job, the point to stake.
class RoadDataManagementControllerC : public QAF::DataManagementControllerC {
public:
    RoadDataManagementControllerC();

protected:
    /// Stakes the point; refuses one that has no place in the grid.
    bool AcceptPoint(const ODM::PointRefC& oPoint) override;
    void OnActivate() override;
};

} // namespace KVX
