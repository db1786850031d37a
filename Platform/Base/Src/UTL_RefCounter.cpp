/*
 * Gives up references to a heap object, which deletes itself at zero.
 */
#include "UTL_RefCounter.hpp"

namespace UTL {

RefCounterC::~RefCounterC() = default;

int RefCounterC::Release() const
{
    // Kept in a local, as the member is gone after the delete.
    const int nCount = --m_nRefCount;
    if (nCount == 0)
        delete this;
    return nCount;
}

} // namespace UTL
