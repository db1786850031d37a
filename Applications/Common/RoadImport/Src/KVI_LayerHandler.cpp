/*
 * Changes the roles and the use of the lines of a layer. A line holds at most one of centreline,
 * left rail and right rail, because each setter here takes it off these roles before it assigns
 * the new one.
 */
#include "KVI_LayerHandler.hpp"

namespace KVI {

void LayerHandler::TakeOffTrack(const LineT& spLine)
{
    if (m_oLayer.GetCenterline() == spLine)
        m_oLayer.SetCenterline({});
    if (m_oLayer.GetRailLeft() == spLine)
        m_oLayer.SetRailLeft({});
    if (m_oLayer.GetRailRight() == spLine)
        m_oLayer.SetRailRight({});
}

void LayerHandler::SetCenterline(const LineT& spLine)
{
    TakeOffTrack(spLine);
    m_oLayer.SetCenterline(spLine);
}

void LayerHandler::SetRailLeft(const LineT& spLine)
{
    // Must be asked before TakeOffTrack clears the role. Choosing the same rail a second time
    // removes it.
    const bool bAgain = m_oLayer.GetRailLeft() == spLine;
    TakeOffTrack(spLine);
    m_oLayer.SetRailLeft(bAgain ? LineT() : spLine);
}

void LayerHandler::SetRailRight(const LineT& spLine)
{
    const bool bAgain = m_oLayer.GetRailRight() == spLine;
    TakeOffTrack(spLine);
    m_oLayer.SetRailRight(bAgain ? LineT() : spLine);
}

void LayerHandler::SetUsed(const LineT& spLine, bool bUsed)
{
    // The centreline stays in use whatever is asked, so SetAllUsed(false) does not drop it.
    m_oLayer.SetAlignmentActive(spLine, bUsed || spLine == m_oLayer.GetCenterline());
}

void LayerHandler::SetAllUsed(bool bUsed)
{
    for (const LineT& spLine : GetLines())
        SetUsed(spLine, bUsed);
}

} // namespace KVI
