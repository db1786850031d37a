/*
 * Holds a point id with its entered and individual marks, and notifies observers of changes.
 */
#include "Points/QAF_PointIdModel.hpp"

#include <utility>

namespace QAF {

void PointIdModelC::SetPointId(const StringC& strId, bool bNotify)
{
    IdStateC& oState = GetIdState();
    oState.bEntered = false;
    oState.strId = strId;
    if (bNotify)
        oState.oSubject.Notify(EV_PointIdChanged);
}

void PointIdModelC::EnterPointId(const StringC& strId)
{
    SetPointId(strId, false);
    // Set after SetPointId, which clears the mark, and before notifying, so observers already see
    // the id as entered.
    GetIdState().bEntered = true;
    GetIdSubject().Notify(EV_PointIdChanged);
}

void PointIdModelC::SetIndividual(bool bIndividual)
{
    // Observers hear only of a real change, not of the same value set again.
    if (std::exchange(GetIdState().bIndividual, bIndividual) != bIndividual)
        GetIdSubject().Notify(EV_IndividualChanged);
}

} // namespace QAF
