#pragma once

#include "ODM_Point.hpp"

namespace QAF {

struct KnownPointC {
    ODM::PointRefC oPoint;
    SDI::PositionC oGridPosition;
};

/// The point of that id in the data job or else in the measurement job; nothing unless it has a plan position.
std::optional<KnownPointC> FindKnownPoint(const StringC& strId);
/// The same, with a message where there is none.
std::optional<KnownPointC> RequireKnownPoint(const StringC& strId);

} // namespace QAF
