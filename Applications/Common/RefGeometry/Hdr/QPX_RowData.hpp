#pragma once

#include "GUI_ListIterator.hpp"

#include <memory>
#include <vector>

namespace QPX {

/// One row of a toolkit list; each list knows its own kind of row.
class RowDataC {
public:
    RowDataC() = default;
    RowDataC(const RowDataC&) = default;
    RowDataC& operator=(const RowDataC&) = default;
    virtual ~RowDataC() = default;
};

/// A list of rows it owns, in display order, whose position is the selection.
class RowDataListIteratorC : public GUI::ListIteratorC {
public:
    int GetItemCount() const override { return static_cast<int>(m_vecRowData.size()); }
    int GetSelectedId() const { return GetIndex(); }
    /// False, with no change, beyond the rows.
    bool SetSelectedId(int nIndex) { return MoveTo(nIndex); }
    /// Null without rows.
    RowDataC* GetCurrentRowData() const { return GetRowDataAt(GetIndex()); }
    RowDataC* GetRowDataAt(int nIndex) const
    {
        return nIndex >= 0 && nIndex < GetItemCount() ? m_vecRowData[static_cast<std::size_t>(nIndex)].get() : nullptr;
    }
    /// Reads the rows anew from their source, or with bReload false only finds the selected row again.
    virtual bool Refresh(bool bReload) = 0;
    bool Refresh() override { return Refresh(true); }
    /// Refresh, and select again the row selected before where the refresh moved the selection.
    void RefreshKeepingSelection(bool bReload);
    void ClearRows() { m_vecRowData.clear(); }
    /// Takes the selected row off and selects the one that took its place, else the new last one. False without
    /// rows.
    bool RemoveSelectedRow();

protected:
    std::vector<std::unique_ptr<RowDataC>> m_vecRowData;
};

} // namespace QPX
