#pragma once

#include "GUI_Dialog.hpp"
#include "GUI_ListIterator.hpp"

namespace GUI {

enum AlignmentT { AL_LEFT, AL_RIGHT };

/// The cells of one row, by column id. A cell keeps the token of its text.
class RowC {
public:
    explicit RowC(int nId = NO_ID) : m_nId(nId) {}

    int GetId() const { return m_nId; }
    bool SetItemText(int nColumnId, const StringC& strText);
    /// In the surveyor's units, without the unit; an undefined value shows the missing-value text.
    bool SetItemValue(int nColumnId, UTL::QuantityT eQuantity, double dValue);
    StringC GetItemText(int nColumnId) const;

    void SetPicture(RSC::PictureT ePicture) { m_ePicture = ePicture; }
    RSC::PictureT GetPicture() const { return m_ePicture; }
    /// A greyed row can be selected, but not confirmed.
    void SetEnabled(bool bEnabled) { m_bEnabled = bEnabled; }
    bool IsEnabled() const { return m_bEnabled; }

private:
    int m_nId;
    std::map<int, StringC> m_oCells;
    RSC::PictureT m_ePicture = RSC::PIC_None;
    bool m_bEnabled = true;
};

/// What all lists share: columns, sets of columns and the selection. Raises CE_RowSelected, CE_RowConfirmed and
/// CE_ColumnsSwitched. Rows are read when they are shown, so there is nothing to redraw.
class ListCtrlC : public BaseCtrlC {
public:
    /// The weight is the column's share of the width. False if the id is taken.
    bool AddCol(const StringC& strTitle, int nColumnId, AlignmentT eAlignment = AL_LEFT, int nWeight = 1);
    bool SetColTitle(int nColumnId, const StringC& strTitle);
    /// Drops the column sets too.
    void RemoveAllCols();

    /// Adds a set of columns and gives its index. Without any, all columns show; with two, F5 cycles through them.
    int AddConfig(std::vector<int> aColumnIds);
    bool SetConfig(int nIndex);
    int GetConfig() const { return m_nConfig; }
    /// Moves the key that cycles the sets; NO_ID takes it away.
    void SetConfigKey(int nPosition);

    /// Confirming a row also presses this key of the screen.
    void ConfirmWithKey(int nPosition = FK_F1) { m_nConfirmKey = nPosition; }

    virtual int GetRowCount() = 0;
    bool IsEmpty() { return GetRowCount() == 0; }
    /// NO_ID without rows.
    virtual int GetSelectedIndex() = 0;
    virtual bool SetSelectedIndex(int nIndex) = 0;
    /// By the row's name: its first column, or the text of its iterator.
    virtual bool SetSelectedStr(const StringC& strName, bool bNearest = false) = 0;
    /// A copy; blank if there is no such row.
    virtual RowC GetRowAt(int nIndex) = 0;
    RowC GetSelectedRow() { return GetRowAt(GetSelectedIndex()); }

    void Describe(ScreenControlC& oCtrl) override;
    bool HandleInput(const InputC& oInput) override;

protected:
    std::vector<int> GetColumnIds() const;

private:
    struct ColumnC {
        int nId;
        ScreenColumnC oLook;
    };

    ColumnC* FindColumn(int nColumnId);
    std::vector<ScreenRowC> FetchRows(const std::vector<int>& aColumnIds, int nFirst, int nRows);
    void CycleConfig();
    bool Select(int nIndex);
    bool Confirm(int nIndex);

    std::vector<ColumnC> m_aColumns;
    std::vector<std::vector<int>> m_aConfigs;
    int m_nConfig = 0;
    int m_nConfigKey = FK_F5;
    int m_nConfirmKey = NO_ID;
    std::optional<std::pair<int, int>> m_oTag;
};

/// A list that holds its rows, by id. The first row selects itself.
class ListMultiColCtrlC : public ListCtrlC {
public:
    ListMultiColCtrlC();
    ~ListMultiColCtrlC() override;

    /// The cells go to the columns in the order of AddCol. Null if the id is taken; good until the rows change.
    RowC* AddRow(int nId, const std::vector<StringC>& aCells = {});
    void RemoveAllRows();

    int GetSelectedId();
    bool SetSelectedId(int nId);

    int GetRowCount() override { return static_cast<int>(m_aRows.size()); }
    int GetSelectedIndex() override;
    bool SetSelectedIndex(int nIndex) override { return m_oPosition.MoveTo(nIndex); }
    bool SetSelectedStr(const StringC& strName, bool bNearest = false) override;
    RowC GetRowAt(int nIndex) override;

private:
    int FindRow(int nId) const;

    std::vector<RowC> m_aRows;
    VectorListIteratorC<RowC> m_oPosition;
};

/// A list whose rows come from an iterator, which it leaves on the selected row. Either subclass it, or give it an
/// iterator and a function that fills the row on which that stands.
class ListDynCtrlC : public ListCtrlC {
public:
    using FillT = std::function<void(RowC& oRow)>;

    explicit ListDynCtrlC(ListIteratorPtrC poIterator = {}, FillT fnFill = {});

    /// Calls CreateIterator, then SetIteratorToSelection, if the list has none. May be null.
    ListIteratorC* GetIterator();
    template <class T>
    T* GetIteratorAs()
    {
        return dynamic_cast<T*>(GetIterator());
    }
    /// Null makes the list ask CreateIterator again.
    void SetIterator(ListIteratorPtrC poIterator) { m_poIterator = std::move(poIterator); }

    /// Has the iterator read its rows anew, then calls SetIteratorToSelection.
    void Refresh();

    int GetRowCount() override;
    int GetSelectedIndex() override;
    bool SetSelectedIndex(int nIndex) override;
    bool SetSelectedStr(const StringC& strName, bool bNearest = false) override;
    RowC GetRowAt(int nIndex) override;

protected:
    virtual ListIteratorPtrC CreateIterator() { return {}; }
    virtual void SetIteratorToSelection(ListIteratorC& /*oIterator*/) {}
    /// Fills the row on which the iterator stands. The base puts its name in the first column.
    virtual void FillRow(ListIteratorC& oIterator, RowC& oRow);

private:
    ListIteratorPtrC m_poIterator;
    FillT m_fnFill;
};

/// A dialog with one list, which takes the room that its other controls leave.
class TableDialogC : public DialogC {
public:
    static constexpr int ID_LIST = 1000000;

    using DialogC::DialogC;

    /// Takes the place of the list that it had.
    template <class T>
    T* SetListCtrl(std::unique_ptr<T> poList)
    {
        DeleteCtrl(ID_LIST);
        return AddCtrl(std::move(poList), ID_LIST);
    }
    template <class T = ListMultiColCtrlC, class... ArgumentsT>
    T& MakeList(ArgumentsT&&... aArguments)
    {
        return *SetListCtrl(std::make_unique<T>(std::forward<ArgumentsT>(aArguments)...));
    }
    ListCtrlC* GetListCtrl() { return GetCtrl<ListCtrlC>(ID_LIST); }
};

} // namespace GUI
