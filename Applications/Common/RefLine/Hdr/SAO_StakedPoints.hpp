#pragma once

#include "GUI_ListCtrl.hpp"
#include "ODM_Point.hpp"

namespace REF {
class RefLineModelC;
}

namespace SAO {

class SaoModelC;

/// One point of the list, its cells ready to show.
struct SaoStakedPointsRowDataC {
    StringC strStation;
    /// The ordering key; 0 without a chainage.
    double dStation = 0.0;
    StringC strOffset;
    StringC strCutFill;
    StringC strHeight;
    StringC strDesignHeight;
    StringC strPointId;
    StringC strCode;
    ODM::PointRefC oPoint;
    ODM::UniqueIdT nKey = 0;
};

/// The points that the running application measured or staked against the line of the model, in chainage order, the
/// points of equal chainage in the order stored. They come from every run of that application on that line of the
/// control job; staking includes grid staking.
class SaoStakedPointsListIteratorC : public GUI::ListIteratorC {
public:
    explicit SaoStakedPointsListIteratorC(REF::RefLineModelC& oModel);

    int GetItemCount() const override { return static_cast<int>(m_aoRows.size()); }
    /// The chainage text.
    StringC GetElementStr() const override;
    /// The point's key in the job.
    StringC GetUniqueStr() const override;
    bool Refresh() override { return Refresh(true); }
    /// With bReload the rows are read anew from the job. The selected point stays selected where it still is.
    bool Refresh(bool bReload);

    /// Null without rows.
    const SaoStakedPointsRowDataC* GetRowData() const;
    const SaoStakedPointsRowDataC* GetRowDataAt(int nIndex) const;
    /// The line's name as the model gives it.
    const StringC& GetLineName() const { return m_strLineName; }
    /// The application whose points these are: 10011 measuring, 10012 staking.
    int GetApplication() const;

    /// In chainage order, after the rows of equal chainage.
    void AddRowData(SaoStakedPointsRowDataC oRow);

private:
    void Read();

    REF::RefLineModelC& m_oModel;
    StringC m_strLineName;
    std::vector<SaoStakedPointsRowDataC> m_aoRows;
};

using SaoStakedPointsListIterPtrC = UTL::RefPtrC<SaoStakedPointsListIteratorC>;

/// The list of staked points in three sets of columns: chainage with offset and cut or fill, with the measured and
/// the design height, or with point id and code. F5 switches the set.
class SaoStakedPointsListCtrlC : public GUI::ListDynCtrlC {
public:
    enum ColumnT { COL_Station, COL_Offset, COL_CutFill, COL_Height, COL_DesignHeight, COL_PointId, COL_Code };

    explicit SaoStakedPointsListCtrlC(SaoStakedPointsListIterPtrC poIterator);

protected:
    void FillRow(GUI::ListIteratorC& oIterator, GUI::RowC& oRow) override;
};

} // namespace SAO
