#pragma once

#include <algorithm>
#include <cstdint>
#include <span>

namespace PLK {

/// A message id with the name that traces give it; a message set lists its ids in a table of these.
struct MessageNameC {
    std::uint16_t unId;
    const char* szName;
};

/// The entry of the id from `MESSAGE_NAME(MID_...)`.
#define MESSAGE_NAME(ID)                                                                                               \
    PLK::MessageNameC                                                                                                  \
    {                                                                                                                  \
        ID, #ID                                                                                                        \
    }

/// The name of an id in a table, or "unknown".
inline const char* FindMessageName(std::span<const MessageNameC> aoNames, std::uint16_t unId)
{
    const auto itName = std::ranges::find(aoNames, unId, &MessageNameC::unId);
    return itName == aoNames.end() ? "unknown" : itName->szName;
}

} // namespace PLK
