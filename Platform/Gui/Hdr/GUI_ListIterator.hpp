#pragma once

#include "UTL_RefCounter.hpp"
#include "UTL_String.hpp"

#include <functional>
#include <vector>

namespace GUI {

/// The rows of a dynamic list or box, and a position among them, which is the selection. Held by count, so that a list,
/// a box and a model can share one.
///
/// A subclass says how many rows there are and what the one at GetIndex() is called. Lists fetch rows by moving the
/// position and putting it back; OnMoved is not called for that.
class ListIteratorC : public virtual UTL::RefCounterC {
public:
    virtual int GetItemCount() const = 0;
    /// The name of the current row. Only called if there are rows.
    virtual StringC GetElementStr() const = 0;
    /// What tells rows of the same name apart.
    virtual StringC GetUniqueStr() const { return GetElementStr(); }
    /// Deletes what the current row stands for; the position then falls on a neighbour.
    virtual bool DeleteCurrent() { return false; }
    /// Reads the rows anew from their source.
    virtual bool Refresh() { return true; }

    /// Always within the rows, however they have changed; 0 if there are none.
    int GetIndex() const;
    bool IsEmpty() const { return GetItemCount() == 0; }
    bool IsAtBegin() const { return GetIndex() == 0; }
    /// True on the last row, and without rows.
    bool IsAtEnd() const { return GetIndex() + 1 >= GetItemCount(); }

    // A move beyond the rows gives false and changes nothing.
    bool MoveTo(int nIndex);
    bool Advance() { return MoveTo(GetIndex() + 1); }
    bool MoveBack() { return MoveTo(GetIndex() - 1); }
    bool MoveToBegin() { return MoveTo(0); }
    bool MoveToEnd() { return MoveTo(GetItemCount() - 1); }

    /// Moves to the first row of that name, ignoring case if none has it exactly. With bNearest, as for type-ahead,
    /// failing that to the first whose name begins with the text, or else the next in alphabetical order.
    virtual bool Search(const StringC& strText, bool bNearest = false);
    virtual bool SearchUnique(const StringC& strUnique);

    /// Calls the function with the position on another row, then puts it back.
    void Visit(int nIndex, const std::function<void()>& fnVisit);

protected:
    /// The selection has been moved.
    virtual void OnMoved() {}
    /// Moves to the first row on which the test holds.
    bool MoveToFirst(const std::function<bool()>& fnTest);

private:
    bool MoveToFollowing(const StringC& strText);

    int m_nIndex = 0;
};

using ListIteratorPtrC = UTL::RefPtrC<ListIteratorC>;

/// Walks a vector that outlives it, and may change meanwhile.
template <class T>
class VectorListIteratorC : public ListIteratorC {
public:
    VectorListIteratorC(const std::vector<T>& aElements, std::function<StringC(const T&)> fnName)
        : m_aElements(aElements), m_fnName(std::move(fnName))
    {
    }

    /// Null without rows.
    const T* GetElement() const { return m_aElements.empty() ? nullptr : &m_aElements[GetIndex()]; }
    int GetItemCount() const override { return static_cast<int>(m_aElements.size()); }
    StringC GetElementStr() const override { return m_aElements.empty() ? StringC() : m_fnName(*GetElement()); }

private:
    const std::vector<T>& m_aElements;
    std::function<StringC(const T&)> m_fnName;
};

} // namespace GUI
