#include "PLK_TrackingView.hpp"

#include "GUI_Config.hpp"
#include "PLK_LinkTexts.hpp"
#include "QAF_SurveyTexts.hpp"
#include "UTL_Format.hpp"

#include <algorithm>

namespace PLK {

using namespace LinkTexts;

TrackingDialogC::TrackingDialogC(TrackingSourceI& oSource, const StringC& strPeer, TrackingLayoutC oLayout)
    : m_oSource(oSource), m_strPeer(strPeer), m_oLayout(oLayout)
{
    m_oChangeObserver.Attach(oSource.GetChanges());
    if (oLayout.bCoordinateOrder)
        m_oDisplayObserver.Attach(GUI::ConfigC::GetSubject());
}

GUI::ComboLineCtrlC& TrackingDialogC::AddOutput(GUI::InputKindT eKind, const StringC& strLabel)
{
    if (m_nNextLine < m_aoLines.size()) {
        if (const LineC& oLine = m_aoLines[m_nNextLine]; oLine.eKind == eKind && oLine.strLabel == strLabel) {
            ++m_nNextLine;
            return *oLine.poCtrl;
        }
        DeleteLinesFrom(m_nNextLine);
    }
    GUI::ComboLineCtrlC& oCtrl = GUI::DialogC::AddOutput(eKind, strLabel);
    m_aoLines.push_back({eKind, strLabel, &oCtrl});
    ++m_nNextLine;
    return oCtrl;
}

void TrackingDialogC::DeleteLinesFrom(std::size_t nFirst)
{
    for (std::size_t n = nFirst; n < m_aoLines.size(); ++n)
        DeleteCtrl(m_aoLines[n].poCtrl);
    m_aoLines.resize(std::min(nFirst, m_aoLines.size()));
}

void TrackingDialogC::UpdateFromModel()
{
    m_nNextLine = 0;
    const ComLinkC* poLink = m_oSource.GetPeerLink();
    const CPI::SerialDeviceC* poDevice = poLink ? poLink->GetActiveDevice() : nullptr;
    AddOutput(GUI::IC_String, m_strPeer)
        .Value(poDevice ? UTL::Format(V_CONNECTED, poDevice->GetName()) : StringC(V_WAITING));
    AddOutput(GUI::IC_String, P_STATE).Value(m_oSource.DescribeState());
    AddStatusLines();
    const std::optional<SDI::TPSMeasDataC>& oMeas = m_oSource.GetLastMeasurement();
    const SDI::PositionC& oPoint = m_oSource.GetLastPoint();
    AddOutput(GUI::IC_AngleHz, P_HZ).Value(oMeas ? oMeas->dHz : UNDEFINED);
    AddOutput(GUI::IC_AngleV, P_V).Value(oMeas ? oMeas->dV : UNDEFINED);
    if (m_oLayout.bHorizontalDistance)
        AddOutput(GUI::IC_Distance, QAF::SurveyTexts::P_HORIZONTAL_DISTANCE)
            .Value(oMeas ? oMeas->dHorizDist : UNDEFINED);
    else
        AddOutput(GUI::IC_Distance, P_SLOPE_DISTANCE).Value(oMeas ? oMeas->dSlopeDist : UNDEFINED);
    const bool bNorthFirst = m_oLayout.bCoordinateOrder && GUI::ConfigC::Get().eCoordinateOrder == GUI::CO_NorthEast;
    if (bNorthFirst)
        AddOutput(GUI::IC_Distance, P_NORTH).Value(oMeas ? oPoint.dNorth : UNDEFINED);
    AddOutput(GUI::IC_Distance, P_EAST).Value(oMeas ? oPoint.dEast : UNDEFINED);
    if (!bNorthFirst)
        AddOutput(GUI::IC_Distance, P_NORTH).Value(oMeas ? oPoint.dNorth : UNDEFINED);
    AddOutput(GUI::IC_Distance, P_HEIGHT).Value(oMeas ? oPoint.dHeight : UNDEFINED);
    AddTrailingLines();
    DeleteLinesFrom(m_nNextLine);
}

} // namespace PLK
