/*
 * Deletes a counted object when its count reaches 0; the local copy of the count outlives it.
 */
#include "GMP_RefCount.hpp"

namespace GMP {

RefCountC::~RefCountC() = default;

int RefCountC::Release() const
{
    const int nCount = --m_nCount;
    if (nCount == 0)
        delete this;
    return nCount;
}

} // namespace GMP
