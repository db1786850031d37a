/*
 * Keeps the reflectors of the hidden point in hand, and deletes them from the job when they are
 * measured again, given up or no longer wanted.
 */
#include "THP_Model.hpp"

#include "Jobs/QAF_WriteToJob.hpp"

#include <ranges>

namespace THP {

ReflectorsT THPModelC::GetReflectors() const
{
    return {m_aoEntries[R1].oPosition, m_aoEntries[R2].oPosition, m_aoEntries[R3].oPosition};
}

bool THPModelC::DelAuxPoint(ReflectorT eFirst) const
{
    return QAF::WriteToJob([&] {
        for (const PointEntryC& oEntry : m_aoEntries | std::views::drop(eFirst))
            if (oEntry.oStored.IsInDB())
                oEntry.oStored.Delete();
    });
}

bool THPModelC::MeasureAgainFrom(ReflectorT eReflector)
{
    // The job comes first: if it refuses, the entries and the current reflector stay as they were.
    if (!DelAuxPoint(eReflector))
        return false;
    // Only the id survives; position and stored reference become empty. Going back to R2 clears R2
    // and R3 and leaves R1.
    for (PointEntryC& oEntry : m_aoEntries | std::views::drop(eReflector))
        oEntry = {oEntry.strPointId};
    m_eReflector = eReflector;
    return true;
}

void THPModelC::BeginNextPoint()
{
    if (GetSettings().bDelAuxPt)
        DelAuxPoint(R1);
    m_aoEntries = {};
    m_eReflector = R1;
    m_oDbApplication = {};
}

bool THPModelC::Abandon()
{
    return QAF::WriteToJob([&] {
        if (m_oDbApplication.IsInDB())
            m_oDbApplication.Delete();
        // The deletion of the reflectors runs inside the outer write, which receives its result.
        return DelAuxPoint(R1);
    });
}

void THPModelC::SuspendReflectorHeight()
{
    // A height already at 0 is left alone. Otherwise a second call would replace the height put
    // aside with 0, and it could not be restored.
    if (GetTargetHeight() == 0.0)
        return;
    m_dReflectorHeight = GetTargetHeight();
    SetTargetHeight(0.0);
}

} // namespace THP
