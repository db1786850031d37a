/*
 * Turns a message number, with up to two inserted texts, into the text and kind of a message when
 * a MsgDefC is built, and hands them to the GUI when Show is called. ShowChainageLineRange is the
 * ready-made use: it takes the range from the chainage line of the active rail layer.
 */
#include "KVL_MsgDef.hpp"

#include "GUI_Message.hpp"
#include "KVL_Layer.hpp"
#include "KVL_Texts.hpp"
#include "KVX_Routines.hpp"
#include "UTL_Format.hpp"
#include "UTL_Verify.hpp"

namespace KVL {

MsgDefC::MsgDefC(int nNumber, const StringC& strFirst, const StringC& strSecond) : m_nNumber(nNumber)
{
    // The kind is set here for the off-line message alone; the other cases keep the one the member
    // starts with.
    switch (nNumber) {
    case MSG_OffChainageLine:
        m_nKind = GUI::MK_Information;
        m_strText = M_KVL_OFF_CHAINAGE_LINE_TOK;
        break;
    case MSG_NoRails: m_strText = M_KVL_NO_RAILS_TOK; break;
    case MSG_ChainageNotOnTrack: m_strText = M_KVL_CHAINAGE_NOT_ON_TRACK_TOK; break;
    case MSG_ChainageRange: m_strText = UTL::Format(M_KVL_CHAINAGE_RANGE_TOK, strFirst, strSecond); break;
    case MSG_NoTrack: m_strText = M_KVL_NO_TRACK_TOK; break;
    case MSG_NoRailSelected: m_strText = M_KVL_NO_RAIL_SELECTED_TOK; break;
    default: VERIFY(false); break;
    }
}

int MsgDefC::Show() const
{
    return GUI::ShowMessage(static_cast<GUI::MessageKindT>(m_nKind), m_nNumber, m_strText);
}

void ShowChainageLineRange()
{
    const RailLayerPtrC spLayer = ActiveRailLayer();
    const KVX::RoadStringlinePtrC spLine = spLayer ? spLayer->GetChainageCentreline() : nullptr;
    const auto oInfo = spLine ? spLine->GetChainageInfo() : std::nullopt;
    if (!VERIFY(oInfo))
        return;
    MsgDefC(MSG_ChainageRange, KVX::FormatRoadChainage(oInfo->oBegin), KVX::FormatRoadChainage(oInfo->oEnd)).Show();
}

} // namespace KVL
