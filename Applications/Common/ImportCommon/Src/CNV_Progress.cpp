/*
 * Traces progress where no dialog shows it, and thins out a reader's position reports to
 * percentages worth passing on.
 */
#include "CNV_Progress.hpp"

#include "UTL_Trace.hpp"

namespace CNV {

void ProgressC::SetProgress(float fPercent)
{
    TRACE_DETAIL("Progress... %f\n", fPercent);
}

void ProgressC::SetStatus(StatusE eStatus)
{
    TRACE_DETAIL("Progress status: %i\n", eStatus);
}

bool ProgressCounterC::SetPosition(std::uint64_t ulPosition)
{
    m_ulPosition = ulPosition;
    const float fPercent =
        m_ulMaximum == 0 ? 0.0F : static_cast<float>(ulPosition) * 100.0F / static_cast<float>(m_ulMaximum);
    // With a step of 1 and 10 last reported, 10.9 is held back and 11.1 passed on; cancelling is
    // asked for either way.
    if (fPercent > m_fReported + m_fStep) {
        m_fReported = fPercent;
        m_oProgress.SetProgress(fPercent);
    }
    return !m_oProgress.IsCancelled();
}

} // namespace CNV
