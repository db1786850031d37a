#pragma once

#include "OBS_Observer.hpp"

#include <vector>

namespace TST {

/// The codes that a subject sends from now on, in their order.
class CodesHeardC {
public:
    explicit CodesHeardC(const OBS::SubjectC& oSubject) { m_oObserver.Attach(oSubject); }

    const std::vector<int>& Get() const { return m_anCodes; }

private:
    std::vector<int> m_anCodes;
    OBS::ObserverC m_oObserver{[this](int nCode, int) { m_anCodes.push_back(nCode); }};
};

} // namespace TST
