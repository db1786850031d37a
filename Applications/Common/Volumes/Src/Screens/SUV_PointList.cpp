/*
 * Walks through the points of a surface, or of its boundary alone, and changes or removes the
 * current one. The list control and the map both work through this iterator, so they share one
 * current position. The changes themselves are made by the surface.
 */
#include "Screens/SUV_PointList.hpp"

#include "GUI_Message.hpp"
#include "QAF_Texts.hpp"
#include "SUV_Texts.hpp"
#include "UTL_Texts.hpp"

namespace SUV {

int PointListIteratorC::GetItemCount() const
{
    return m_bBoundaryOnly ? GetSurface().GetBoundary().GetNoPoints()
                           : static_cast<int>(GetSurface().GetPoints().size());
}

const SuvPointC* PointListIteratorC::GetPoint() const
{
    // An empty list has no current point, so callers must test for null or for IsEmpty before they
    // use the result.
    if (IsEmpty())
        return nullptr;
    return m_bBoundaryOnly ? GetSurface().GetBoundary().GetPoints()[GetIndex()]
                           : GetSurface().GetPoints()[GetIndex()].get();
}

bool PointListIteratorC::Select(SurfaceC::PointIdT nPoint)
{
    // The test takes no argument: it reads GetPointId at whatever position MoveToFirst has
    // reached.
    return MoveToFirst([&] { return GetPointId() == nPoint; });
}

void PointListIteratorC::SwitchUse()
{
    if (!IsEmpty())
        GetSurface().ChangePointUse(GetPointId(), GetPoint()->eUse == PU_Surface ? PU_Boundary : PU_Surface);
}

void PointListIteratorC::Delete()
{
    if (!IsEmpty())
        GetSurface().DeletePoint(GetPointId());
}

void PointListIteratorC::AskAndRemove()
{
    // Only a boundary point raises the question; a surface point is removed at once. Testing
    // IsEmpty first keeps GetPoint from returning null here, and on an empty list Delete then does
    // nothing.
    const bool bAsk = !IsEmpty() && GetPoint()->eUse == PU_Boundary;
    const RemovalT eRemoval = bAsk ? AskRemoval(M_ASK_REMOVE_BOUNDARY_POINT, MSG_AskRemoveBoundaryPoint) : RM_Remove;
    if (eRemoval == RM_KeepAsSurfacePoint)
        SwitchUse();
    else if (eRemoval == RM_Remove)
        Delete();
}

PointListCtrlC::PointListCtrlC(const UTL::RefPtrC<PointListIteratorC>& poPoints) : ListDynCtrlC(poPoints)
{
    AddCol(P_SUV_POINT_ID_TOK, colPointId);
    // In a boundary list the use would be the same in each row, so the column is left out.
    if (!poPoints->IsBoundaryOnly())
        AddCol(P_SUV_BNDY_TOK, colPointUse);
    AddCol(P_SUV_HEIGHT_TOK, colPointHeight);
    AddCol(P_SUV_CODE_TOK, colPointCode);
}

void PointListCtrlC::FillRow(GUI::ListIteratorC& oIterator, GUI::RowC& oRow)
{
    // The cast relies on the constructor, which accepts no other kind of iterator. A row is filled
    // for an existing item, so GetPoint is not null.
    const SuvPointC& oPoint = *static_cast<PointListIteratorC&>(oIterator).GetPoint();
    oRow.SetItemText(colPointId, oPoint.oJobPoint.strName);
    oRow.SetItemText(colPointUse, oPoint.eUse == PU_Boundary ? V_BOUNDARY_POINT : V_SURFACE_POINT);
    oRow.SetItemValue(colPointHeight, UTL::Q_Distance, oPoint.oJobPoint.dHeight);
    oRow.SetItemText(colPointCode,
                     oPoint.oJobPoint.strCode.IsEmpty() ? UTL::V_MISSING_VALUE : oPoint.oJobPoint.strCode);
}

RemovalT AskRemoval(const UTL::TextC& oQuestion, int nMessage)
{
    const int nKey = GUI::MessageDialogC(GUI::MK_Question, nMessage, oQuestion)
                         .SetKey(GUI::FK_F1, QAF::K_ABORT_TOK)
                         .SetKey(GUI::FK_F4, K_SUV_SURF_TOK)
                         .SetKey(GUI::FK_F6, QAF::K_REMOV_TOK)
                         .SetDeclining(GUI::FK_F1)
                         .Run();
    // Any key other than F4 and F6 counts as abort, which makes AskAndRemove leave the point
    // untouched.
    return nKey == GUI::FK_F4 ? RM_KeepAsSurfacePoint : nKey == GUI::FK_F6 ? RM_Remove : RM_Abort;
}

} // namespace SUV
