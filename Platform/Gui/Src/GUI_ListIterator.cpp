/*
 * Moves a current index through a list whose count and texts come from other members, and finds
 * rows by name. The searches go through Visit, which sets the index to a row for one callback and
 * puts it back, so OnMoved runs just for the row settled on in MoveTo.
 */
#include "GUI_ListIterator.hpp"

#include <algorithm>

namespace GUI {

int ListIteratorC::GetIndex() const
{
    return std::max(0, std::min(m_nIndex, GetItemCount() - 1));
}

bool ListIteratorC::MoveTo(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetItemCount())
        return false;
    m_nIndex = nIndex;
    OnMoved();
    return true;
}

// Tries the exact text over the whole list first, then without case, and with bNearest a prefix
// and last the next name in order.
bool ListIteratorC::Search(const StringC& strText, bool bNearest)
{
    if (MoveToFirst([&] { return GetElementStr() == strText; }) ||
        MoveToFirst([&] { return GetElementStr().EqualsNoCase(strText); }))
        return true;
    return bNearest &&
           (MoveToFirst([&] { return GetElementStr().StartsWithNoCase(strText); }) || MoveToFollowing(strText));
}

bool ListIteratorC::SearchUnique(const StringC& strUnique)
{
    return MoveToFirst([&] { return GetUniqueStr() == strUnique; });
}

void ListIteratorC::Visit(int nIndex, const std::function<void()>& fnVisit)
{
    struct RestoreC {
        int& nPosition;
        int nOld;

        // Runs also when fnVisit throws.
        ~RestoreC() { nPosition = nOld; }
    };

    const RestoreC oRestore{m_nIndex, std::exchange(m_nIndex, nIndex)};
    fnVisit();
}

bool ListIteratorC::MoveToFirst(const std::function<bool()>& fnTest)
{
    bool bFound = false;
    for (int nIndex = 0, nCount = GetItemCount(); nIndex < nCount; ++nIndex) {
        Visit(nIndex, [&] { bFound = fnTest(); });
        if (bFound)
            return MoveTo(nIndex);
    }
    return false;
}

bool ListIteratorC::MoveToFollowing(const StringC& strText)
{
    // Keeps the smallest name beyond strText: for "Bz" in Delta, Bravo, Charlie, nBest goes to 0
    // and then to 2. Without one it stays -1, which MoveTo refuses.
    int nBest = -1;
    StringC strBest;
    for (int nIndex = 0, nCount = GetItemCount(); nIndex < nCount; ++nIndex)
        Visit(nIndex, [&] {
            StringC strName = GetElementStr();
            if (strName.CompareNoCase(strText) > 0 && (nBest < 0 || strName.CompareNoCase(strBest) < 0)) {
                nBest = nIndex;
                strBest = std::move(strName);
            }
        });
    return MoveTo(nBest);
}

} // namespace GUI
