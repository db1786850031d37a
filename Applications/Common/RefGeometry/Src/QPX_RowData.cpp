/*
 * Removes the selected row, and refreshes a list while holding on to the selected id.
 */
#include "QPX_RowData.hpp"

#include "UTL_Verify.hpp"

#include <algorithm>

namespace QPX {

bool RowDataListIteratorC::RemoveSelectedRow()
{
    if (!VERIFY(GetCurrentRowData() != nullptr))
        return false;
    const int nIndex = GetIndex();
    m_vecRowData.erase(m_vecRowData.begin() + nIndex);
    // The next row moves up into the selection. With the last of three removed, min(2, 1) selects
    // the new last one.
    MoveTo(std::min(nIndex, GetItemCount() - 1));
    return true;
}

void RowDataListIteratorC::RefreshKeepingSelection(bool bReload)
{
    const int nSelected = GetSelectedId();
    Refresh(bReload);
    if (GetSelectedId() != nSelected)
        SetSelectedId(nSelected);
}

} // namespace QPX
