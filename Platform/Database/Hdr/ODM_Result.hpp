#pragma once

#include "ODM_Point.hpp"

namespace ODM {

/// Links a point to an application record, and owns what the application found out about the point.
struct DbResultC {
    using RefT = ResultRefC;

    ApplicationRefC oParent{};
    PointRefC oPoint{};
    StringC strName{}; ///< such as "staked" or "Boundary"
    int nKind = 0;
    int nSubKind = 0;
    std::uint32_t nFlags = 0;
    double dTime = 0;
};

/// All three answer in the order written.
SelectionC<ResultRefC> SelectResults(const ApplicationRefC& oParent);

} // namespace ODM
