#pragma once

#include <boost/intrusive_ptr.hpp>

namespace UTL {

/// The intrusive count of models; derive from it virtually where a class can get it by two routes.
///
/// A fresh object has the count 0, and so has a copy. The last Release deletes, so an object on the stack or inside
/// another must call AddRef once itself before anyone else counts it.
class RefCounterC {
public:
    RefCounterC() = default;
    RefCounterC(const RefCounterC&) {}
    RefCounterC& operator=(const RefCounterC&) { return *this; }
    virtual ~RefCounterC();

    /// Both give the new count.
    int AddRef() const { return ++m_nRefCount; }
    int Release() const;

private:
    mutable int m_nRefCount = 0;
};

inline void intrusive_ptr_add_ref(const RefCounterC* poObject)
{
    poObject->AddRef();
}

inline void intrusive_ptr_release(const RefCounterC* poObject)
{
    poObject->Release();
}

template <class T>
using RefPtrC = boost::intrusive_ptr<T>;

} // namespace UTL
