#pragma once

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <utility>

namespace GMP {

/// The intrusive count of geometry and road objects. A fresh object has count 0, and so has a copy. Counted classes
/// may also live on the stack or as members, as long as no RefCountPtrC is pointed at them.
class RefCountC {
public:
    RefCountC() = default;
    RefCountC(const RefCountC&) {}
    RefCountC& operator=(const RefCountC&) { return *this; }
    virtual ~RefCountC();

    /// Both return the new count; the last release deletes the object.
    int AddRef() const { return ++m_nCount; }
    int Release() const;

private:
    friend void intrusive_ptr_add_ref(const RefCountC* poObject) { poObject->AddRef(); }
    friend void intrusive_ptr_release(const RefCountC* poObject) { poObject->Release(); }

    mutable int m_nCount = 0;
};

template <class T>
using RefCountPtrC = boost::intrusive_ptr<T>;

template <class T, class... ArgumentsT>
RefCountPtrC<T> MakeCounted(ArgumentsT&&... oArguments)
{
    return RefCountPtrC<T>(new T(std::forward<ArgumentsT>(oArguments)...));
}

/// The same object as a T; null if it is none.
template <class T, class FromT>
RefCountPtrC<T> DynamicCast(const RefCountPtrC<FromT>& spObject)
{
    return RefCountPtrC<T>(dynamic_cast<T*>(spObject.get()));
}

} // namespace GMP
