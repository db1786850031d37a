#include "GUI_ListCtrl.hpp"

#include "GUI_Desktop.hpp"
#include "GUI_Remembered.hpp"
#include "GUI_Texts.hpp"
#include "UTL_Texts.hpp"
#include "UTL_Trace.hpp"

namespace GUI {

namespace {

/// The front end fetches rows while it paints, where an error of a damaged job would end the program.
RowC ReadRowToShow(ListCtrlC& oList, int nIndex, int nFirstColumnId)
{
    try {
        return oList.GetRowAt(nIndex);
    } catch (const std::exception& oError) {
        TRACE_ERROR("A row cannot be shown: %s\n", oError.what());
        RowC oRow;
        oRow.SetItemText(nFirstColumnId, UTL::V_MISSING_VALUE);
        oRow.SetEnabled(false);
        return oRow;
    }
}

} // namespace

bool RowC::SetItemText(int nColumnId, const StringC& strText)
{
    m_oCells[nColumnId] = strText;
    return true;
}

bool RowC::SetItemValue(int nColumnId, UTL::QuantityT eQuantity, double dValue)
{
    return SetItemText(nColumnId, UTL::FormatValue(eQuantity, dValue));
}

StringC RowC::GetItemText(int nColumnId) const
{
    const auto itCell = m_oCells.find(nColumnId);
    return itCell == m_oCells.end() ? StringC() : itCell->second;
}

bool ListCtrlC::AddCol(const StringC& strTitle, int nColumnId, AlignmentT eAlignment, int nWeight)
{
    if (FindColumn(nColumnId))
        return false;
    m_aColumns.push_back({nColumnId, {strTitle.Utf8(), nWeight, eAlignment == AL_RIGHT}});
    return true;
}

bool ListCtrlC::SetColTitle(int nColumnId, const StringC& strTitle)
{
    ColumnC* poColumn = FindColumn(nColumnId);
    if (poColumn)
        poColumn->oLook.strTitle = strTitle.Utf8();
    return poColumn != nullptr;
}

void ListCtrlC::RemoveAllCols()
{
    m_aColumns.clear();
    m_aConfigs.clear();
    m_nConfig = 0;
    SetConfigKey(m_nConfigKey);
}

int ListCtrlC::AddConfig(std::vector<int> aColumnIds)
{
    m_aConfigs.push_back(std::move(aColumnIds));
    if (m_aConfigs.size() == 2)
        SetConfigKey(m_nConfigKey);
    return static_cast<int>(m_aConfigs.size()) - 1;
}

bool ListCtrlC::SetConfig(int nIndex)
{
    if (nIndex < 0 || nIndex >= std::ssize(m_aConfigs))
        return false;
    m_nConfig = nIndex;
    return true;
}

void ListCtrlC::SetConfigKey(int nPosition)
{
    if (GetKeyLabel(m_nConfigKey) == K_MORE)
        RemoveKey(m_nConfigKey);
    m_nConfigKey = nPosition;
    if (nPosition != NO_ID && m_aConfigs.size() > 1)
        SetKey(nPosition, K_MORE, [this] { CycleConfig(); });
}

void ListCtrlC::CycleConfig()
{
    SetConfig((m_nConfig + 1) % static_cast<int>(m_aConfigs.size()));
    if (m_oTag)
        Remember(RK_ColumnSet, *m_oTag, m_nConfig);
    Fire(CE_ColumnsSwitched);
}

std::vector<int> ListCtrlC::GetColumnIds() const
{
    std::vector<int> anIds;
    for (const ColumnC& oColumn : m_aColumns)
        anIds.push_back(oColumn.nId);
    return anIds;
}

ListCtrlC::ColumnC* ListCtrlC::FindColumn(int nColumnId)
{
    const auto itColumn = std::ranges::find(m_aColumns, nColumnId, &ColumnC::nId);
    return itColumn == m_aColumns.end() ? nullptr : &*itColumn;
}

void ListCtrlC::Describe(ScreenControlC& oCtrl)
{
    BaseCtrlC::Describe(oCtrl);
    oCtrl.eKind = ScreenControlC::CK_List;
    // Counting comes first: a list may add its columns when it makes its iterator.
    oCtrl.oList.nCount = GetRowCount();
    oCtrl.oList.nSelected = GetSelectedIndex();

    std::vector<int> anShown = m_aConfigs.empty() ? GetColumnIds() : m_aConfigs[m_nConfig];
    std::erase_if(anShown, [this](int nId) { return !FindColumn(nId); });
    for (const int nId : anShown)
        oCtrl.oList.oColumns.push_back(FindColumn(nId)->oLook);
    if (anShown.empty()) {
        anShown.push_back(0);
        oCtrl.oList.oColumns.emplace_back();
    }
    oCtrl.oList.fnFetchRows = [this, anShown](int nFirst, int nRows) { return FetchRows(anShown, nFirst, nRows); };
}

std::vector<ScreenRowC> ListCtrlC::FetchRows(const std::vector<int>& aColumnIds, int nFirst, int nRows)
{
    std::vector<ScreenRowC> aoRows;
    const int nCount = GetRowCount();
    for (int nIndex = std::max(nFirst, 0); nIndex < nCount && nIndex - nFirst < nRows; ++nIndex) {
        const RowC oRow = ReadRowToShow(*this, nIndex, aColumnIds.front());
        ScreenRowC oShown{.ePicture = oRow.GetPicture(), .bEnabled = oRow.IsEnabled()};
        for (const int nId : aColumnIds)
            oShown.oCells.push_back(oRow.GetItemText(nId).Utf8());
        aoRows.push_back(std::move(oShown));
    }
    return aoRows;
}

bool ListCtrlC::HandleInput(const InputC& oInput)
{
    switch (oInput.eKind) {
    case InputC::IK_Up: return Select(GetSelectedIndex() - 1);
    case InputC::IK_Down: return Select(GetSelectedIndex() + 1);
    case InputC::IK_SelectRow: return Select(oInput.nIndex);
    case InputC::IK_ConfirmRow: return Confirm(oInput.nIndex);
    case InputC::IK_Enter: return Confirm(GetSelectedIndex());
    case InputC::IK_Search: {
        const int nOld = GetSelectedIndex();
        if (SetSelectedStr(oInput.strText, true) && GetSelectedIndex() != nOld)
            Fire(CE_RowSelected);
        return true;
    }
    default: return false;
    }
}

bool ListCtrlC::Select(int nIndex)
{
    const int nOld = GetSelectedIndex();
    if (!SetSelectedIndex(nIndex))
        return false;
    if (nIndex != nOld)
        Fire(CE_RowSelected);
    return true;
}

bool ListCtrlC::Confirm(int nIndex)
{
    if (!Select(nIndex) || !GetSelectedRow().IsEnabled())
        return false;
    const ControllerC* poFront = GetFrontController();
    Fire(CE_RowConfirmed);
    // The event may already have led to another screen, whose keys are not meant.
    if (m_nConfirmKey != NO_ID && IsPlaced() && GetOwnerDialog()->IsShown() && GetFrontController() == poFront)
        DesktopC::Instance().PressKey(m_nConfirmKey);
    return true;
}

ListMultiColCtrlC::ListMultiColCtrlC()
    : m_oPosition(m_aRows, [this](const RowC& oRow) {
          const std::vector<int> anColumns = GetColumnIds();
          return oRow.GetItemText(anColumns.empty() ? 0 : anColumns.front());
      })
{
}

ListMultiColCtrlC::~ListMultiColCtrlC() = default;

RowC* ListMultiColCtrlC::AddRow(int nId, const std::vector<StringC>& aCells)
{
    if (nId != NO_ID && FindRow(nId) != NO_ID)
        return nullptr;
    RowC& oRow = m_aRows.emplace_back(nId);
    const std::vector<int> anColumns = GetColumnIds();
    for (std::size_t nCell = 0; nCell < aCells.size(); ++nCell)
        oRow.SetItemText(nCell < anColumns.size() ? anColumns[nCell] : static_cast<int>(nCell), aCells[nCell]);
    if (m_aRows.size() == 1)
        m_oPosition.MoveToBegin();
    return &oRow;
}

void ListMultiColCtrlC::RemoveAllRows()
{
    m_aRows.clear();
}

int ListMultiColCtrlC::GetSelectedId()
{
    return m_aRows.empty() ? NO_ID : m_oPosition.GetElement()->GetId();
}

bool ListMultiColCtrlC::SetSelectedId(int nId)
{
    return m_oPosition.MoveTo(FindRow(nId));
}

int ListMultiColCtrlC::GetSelectedIndex()
{
    return m_aRows.empty() ? NO_ID : m_oPosition.GetIndex();
}

bool ListMultiColCtrlC::SetSelectedStr(const StringC& strName, bool bNearest)
{
    return m_oPosition.Search(strName, bNearest);
}

RowC ListMultiColCtrlC::GetRowAt(int nIndex)
{
    return nIndex >= 0 && nIndex < GetRowCount() ? m_aRows[nIndex] : RowC();
}

int ListMultiColCtrlC::FindRow(int nId) const
{
    const auto itRow = std::ranges::find(m_aRows, nId, &RowC::GetId);
    return itRow == m_aRows.end() ? NO_ID : static_cast<int>(itRow - m_aRows.begin());
}

ListDynCtrlC::ListDynCtrlC(ListIteratorPtrC poIterator, FillT fnFill)
    : m_poIterator(std::move(poIterator)), m_fnFill(std::move(fnFill))
{
}

ListIteratorC* ListDynCtrlC::GetIterator()
{
    if (!m_poIterator) {
        m_poIterator = CreateIterator();
        if (m_poIterator)
            SetIteratorToSelection(*m_poIterator);
    }
    return m_poIterator.get();
}

void ListDynCtrlC::Refresh()
{
    if (ListIteratorC* poIterator = GetIterator()) {
        poIterator->Refresh();
        SetIteratorToSelection(*poIterator);
    }
}

int ListDynCtrlC::GetRowCount()
{
    return GetIterator() ? GetIterator()->GetItemCount() : 0;
}

int ListDynCtrlC::GetSelectedIndex()
{
    return IsEmpty() ? NO_ID : GetIterator()->GetIndex();
}

bool ListDynCtrlC::SetSelectedIndex(int nIndex)
{
    return GetIterator() && GetIterator()->MoveTo(nIndex);
}

bool ListDynCtrlC::SetSelectedStr(const StringC& strName, bool bNearest)
{
    return GetIterator() && GetIterator()->Search(strName, bNearest);
}

RowC ListDynCtrlC::GetRowAt(int nIndex)
{
    if (nIndex < 0 || nIndex >= GetRowCount())
        return RowC();
    RowC oRow(nIndex);
    const ListIteratorPtrC poIterator = GetIterator();
    poIterator->Visit(nIndex, [&] { FillRow(*poIterator, oRow); });
    return oRow;
}

void ListDynCtrlC::FillRow(ListIteratorC& oIterator, RowC& oRow)
{
    const std::vector<int> anColumns = GetColumnIds();
    oRow.SetItemText(anColumns.empty() ? 0 : anColumns.front(), oIterator.GetElementStr());
    if (m_fnFill)
        m_fnFill(oRow);
}

} // namespace GUI
