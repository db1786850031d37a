#pragma once

#include "GUI_ListCtrl.hpp"
#include "SUV_Model.hpp"

namespace SUV {

/// The points of the current surface in the order of adding, or those of its boundary in ring order. It looks at the
/// surface itself, so it never needs a refresh.
class PointListIteratorC : public GUI::ListIteratorC, private ModelUserC {
public:
    PointListIteratorC(SurVolModelC& oModel, bool bBoundaryOnly) : ModelUserC(oModel), m_bBoundaryOnly(bBoundaryOnly) {}

    bool IsBoundaryOnly() const { return m_bBoundaryOnly; }
    /// Null and 0 without rows.
    const SuvPointC* GetPoint() const;
    SurfaceC::PointIdT GetPointId() const { return IsEmpty() ? 0 : GetPoint()->GetPointUniqueId(); }
    /// False, and nothing moves, unless the point is listed.
    bool Select(SurfaceC::PointIdT nPoint);

    int GetItemCount() const override;
    StringC GetElementStr() const override { return GetPoint()->oJobPoint.strName; }
    StringC GetUniqueStr() const override { return std::to_string(GetPointId()); }

    // What the list and the map do to the selected point; nothing without rows.
    void SwitchUse();
    void Delete();
    /// Asks whether a boundary point is to stay as a surface point.
    void AskAndRemove();

private:
    bool m_bBoundaryOnly;
};

class PointListCtrlC : public GUI::ListDynCtrlC {
public:
    explicit PointListCtrlC(const UTL::RefPtrC<PointListIteratorC>& poPoints);

protected:
    void FillRow(GUI::ListIteratorC& oIterator, GUI::RowC& oRow) override;

private:
    enum ColumnT { colPointId, colPointUse, colPointHeight, colPointCode };
};

enum RemovalT { RM_Abort, RM_KeepAsSurfacePoint, RM_Remove };

/// Asks what is to become of boundary points that leave the ring.
RemovalT AskRemoval(const UTL::TextC& oQuestion, int nMessage);

} // namespace SUV
