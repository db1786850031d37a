#pragma once

#include "GMP_RefCount.hpp"

#include <vector>

namespace KSN {

/// A vector, mostly of counted pointers, whose accessors by index never fail hard. Copies share the items.
template <class T>
class CollectionC : public std::vector<T> {
public:
    using std::vector<T>::vector;

    std::size_t GetCount() const { return this->size(); }
    bool IsEmpty() const { return this->empty(); }
    void Clear() { this->clear(); }

    /// A default item, for pointers null, out of range.
    T GetItem(std::size_t ulIndex) const { return ulIndex < GetCount() ? (*this)[ulIndex] : T(); }
    bool GetItem(std::size_t ulIndex, T& oItem) const
    {
        oItem = GetItem(ulIndex);
        return ulIndex < GetCount();
    }

    void AddItem(T oItem) { this->push_back(std::move(oItem)); }

    bool InsertItem(std::size_t ulIndex, T oItem)
    {
        if (ulIndex > GetCount())
            return false;
        this->insert(this->begin() + static_cast<std::ptrdiff_t>(ulIndex), std::move(oItem));
        return true;
    }

    bool RemoveItem(std::size_t ulIndex)
    {
        if (ulIndex >= GetCount())
            return false;
        this->erase(this->begin() + static_cast<std::ptrdiff_t>(ulIndex));
        return true;
    }
};

} // namespace KSN
