/*
 * Turns the events of a running conversion into a progress bar and into counts of what was stored.
 * Start sets the kind of conversion, and Step then looks up each event for that kind in EFFECTS,
 * so Start has to come first.
 */
#include "IMP_LxmlProgressDialog.hpp"

namespace IMP {
namespace {

using enum ConverterT::KindE;
using enum ConverterT::EventE;

/// What it means that an item is finished.
constexpr struct {
    ConverterT::KindE eKind;
    ConverterT::EventE eEvent;
    bool bMovesBar;
    // Null for an item that is only read: it moves the bar but adds to no count.
    int CountsC::*pnCount = nullptr;
} EFFECTS[] = {
    {CK_Road, EV_RoadRead, true},
    {CK_Road, EV_RoadStored, true, &CountsC::nAlignments},
    {CK_Rail, EV_RailRead, true},
    {CK_Rail, EV_RailStored, true, &CountsC::nAlignments},
    {CK_Tunnel, EV_TunnelRead, true},
    {CK_Tunnel, EV_TunnelStored, true, &CountsC::nAlignments},
    {CK_PointsAndLines, EV_PointRead, true},
    {CK_PointsAndLines, EV_PointStored, false, &CountsC::nPoints},
    {CK_PointsAndLines, EV_LineRead, true},
    {CK_PointsAndLines, EV_LineStored, false, &CountsC::nLines},
    {CK_PointsAndLines, EV_AreaRead, true},
    {CK_PointsAndLines, EV_AreaStored, false, &CountsC::nAreas},
    {CK_Terrain, EV_TerrainStored, true, &CountsC::nSurfaces},
};

bool HasCrossSections(ConverterT::KindE eKind)
{
    return eKind == CK_Road || eKind == CK_Rail;
}

} // namespace

void LxmlProgressDialogC::Start(ConverterT::KindE eKind)
{
    // The counts are not reset here; only the bar starts again from zero.
    m_eKind = eKind;
    m_nPosition = 0;
    if (HasCrossSections(eKind))
        m_nTotal *= 2;
}

void LxmlProgressDialogC::Step(ConverterT::EventE eEvent, int nValue)
{
    for (const auto& oEffect : EFFECTS) {
        if (oEffect.eKind != m_eKind || oEffect.eEvent != eEvent || nValue != ConverterT::FINISHED)
            continue;
        // Adds 1 or 0. A point moves the bar when read, and raises nPoints only when stored.
        m_nPosition += oEffect.bMovesBar;
        if (oEffect.pnCount)
            ++(m_oCounts.*oEffect.pnCount);
    }
    if (eEvent == EV_CrossSection && HasCrossSections(m_eKind))
        ++m_nPosition;
    // The lower limit of 1 keeps an empty total from becoming a zero denominator.
    SetFraction(m_nPosition, std::max(m_nTotal, 1));
    if (WasCancelled())
        m_oConverter.Stop();
}

} // namespace IMP
