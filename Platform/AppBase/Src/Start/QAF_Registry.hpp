#pragma once

#include <algorithm>
#include <vector>

namespace QAF {

/// The factory registered last among those that pass the test, or null.
template <class FactoryT, class TestT>
FactoryT* FindNewest(const std::vector<FactoryT*>& apoFactories, TestT fnTest)
{
    const auto itFound = std::find_if(apoFactories.rbegin(), apoFactories.rend(),
                                      [&](const FactoryT* poFactory) { return fnTest(*poFactory); });
    return itFound == apoFactories.rend() ? nullptr : *itFound;
}

} // namespace QAF
