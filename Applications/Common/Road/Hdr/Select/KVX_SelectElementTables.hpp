#pragma once

#include "GUI_ListCtrl.hpp"
#include "Select/KVX_SelectElementModel.hpp"

namespace KVX {

/// A list of lines. A row that the surveyor has picked goes into the model when the page is left, or with OK.
class SelectElementTableDlgC : public GUI::TableDialogC {
protected:
    explicit SelectElementTableDlgC(SelectElementModelC& oModel) { SetModel(&oModel); }

    virtual void ApplySelection() = 0;
    SelectElementModelC& GetElements() const { return *GetModelAs<SelectElementModelC>(); }
    /// The line that the active list has selected.
    ElementIdentityC GetCurrentLine() const;

    void OnShow() override { m_bChanged = false; }
    void OnCtrlEvent(int nEvent, int nCtrlId) override;
    void UpdateModel() override;

private:
    bool m_bChanged = false;
};

/// The lines of the layer, with their places in the cross section.
class SelectElementAlignTableDlgC : public SelectElementTableDlgC {
public:
    explicit SelectElementAlignTableDlgC(SelectElementModelC& oModel);

protected:
    void ApplySelection() override;
    void UpdateFromModel() override;
    void OnClose(int nExitCode) override;

private:
    /// A row's id is its item's id, or one more where the first row stands for no line.
    int GetRowId(const ListItemC& oItem) const { return oItem.m_nItemId + (m_bWithNone ? 1 : 0); }

    GUI::ListMultiColCtrlC& m_oTable;
    bool m_bWithNone;
};

/// The lines of the data job. Choosing one brings it into the layer, also while the model works on a copy.
class SelectElementLineTableDlgC : public SelectElementTableDlgC {
public:
    explicit SelectElementLineTableDlgC(SelectElementModelC& oModel);

protected:
    void ApplySelection() override;
    void UpdateFromModel() override;

private:
    void FillRow(GUI::RowC& oRow);

    GUI::ListDynCtrlC& m_oTable;
};

} // namespace KVX
