/*
 * Makes the row with a given name current, by exact match or by a prefix without regard to case.
 */
#include "KVE_RowSearch.hpp"

namespace KVE {

bool SearchRowByName(GUI::ListIteratorC& oList, const StringC& strText, bool bPartial)
{
    const int nCount = oList.GetItemCount();
    const auto fnName = [&oList](int nIndex) {
        StringC strName;
        oList.Visit(nIndex, [&] { strName = oList.GetElementStr(); });
        return strName;
    };
    if (!bPartial) {
        for (int nIndex = 0; nIndex < nCount; ++nIndex)
            if (fnName(nIndex) == strText)
                return oList.MoveTo(nIndex);
        return false;
    }
    // Among the rows that begin with the text the alphabetically first wins: "a" typed over "Ab2",
    // "ab1" goes to index 1. Equal names keep the earlier row, and no match leads to row 0.
    int nBest = -1;
    StringC strBest;
    for (int nIndex = 0; nIndex < nCount; ++nIndex) {
        const StringC strName = fnName(nIndex);
        if (strName.StartsWithNoCase(strText) && (nBest < 0 || strName.CompareNoCase(strBest) < 0)) {
            nBest = nIndex;
            strBest = strName;
        }
    }
    return nCount > 0 && oList.MoveTo(nBest < 0 ? 0 : nBest);
}

} // namespace KVE
