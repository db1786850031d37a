/*
 * Keeps the lines of one setout method's info page: which ones are offered, and which one stands
 * in each of the LINE_COUNT places. Items have to be offered through AddInfoMaskItem first, as
 * SetLine refuses an id that is not among them. The chosen ids are loaded and stored under the
 * method id, and observers are told after a successful store. CreateComboLine builds the box in
 * which a place's line is picked.
 */
#include "Config/KVX_InfoPageConfig.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "Config/KVX_RoadConfigModel.hpp"
#include "GUI_ComboLineCtrl.hpp"
#include "KVX_Active.hpp"
#include "KVX_Ids.hpp"
#include "Setout/KVX_SetoutItems.hpp"
#include "Start/QAF_ComboLineFactory.hpp"
#include "UTL_Format.hpp"
#include "UTL_Verify.hpp"

#include <ranges>

namespace KVX {
namespace {

// Archives of this version hold ids in another numbering, which ConvertInfoLineIdV3 translates.
constexpr std::uint32_t DENSE_IDS_VERSION = 3;

UTL::TextC GetItemText(const InfoMaskItemC& oItem)
{
    if (!oItem.m_oItemText.IsNone())
        return oItem.m_oItemText;
    if (oItem.m_ulApplId == ROAD_TEXTS)
        return GetItemLabel(oItem.m_lCombolineId);
    return QAF::GetLineText(oItem.m_lCombolineId, oItem.m_ulApplId);
}

} // namespace

InfoPageConfigC::~InfoPageConfigC() = default;

// Line and application together make an item unique, so the same line id may be offered for two
// applications.
bool InfoPageConfigC::AddInfoMaskItem(int nLineId, int nApplication, const UTL::TextC& oText)
{
    for (const InfoMaskItemC& oItem : m_vecInfoMaskItems)
        if (oItem.m_lCombolineId == nLineId && oItem.m_ulApplId == nApplication)
            return false;
    m_vecInfoMaskItems.push_back({nLineId, nApplication, oText});
    return true;
}

// Searches by line id alone and from the back, so the item added last wins where two applications
// share an id.
const InfoMaskItemC* InfoPageConfigC::FindItem(int nLineId) const
{
    for (const InfoMaskItemC& oItem : std::views::reverse(m_vecInfoMaskItems))
        if (oItem.m_lCombolineId == nLineId)
            return &oItem;
    return nullptr;
}

bool InfoPageConfigC::SetLine(LinesT& anLines, std::size_t nLine, int nLineId) const
{
    if (nLine >= LINE_COUNT || !FindItem(nLineId))
        return false;
    anLines[nLine] = nLineId;
    return true;
}

std::optional<InfoMaskItemC> InfoPageConfigC::GetInfoLine(std::size_t nLine) const
{
    const InfoMaskItemC* poItem = FindItem(GetInfoLineId(nLine));
    return poItem ? std::optional(*poItem) : std::nullopt;
}

// Blank full and half lines at the end are skipped, but 0 is returned even if the first line is
// blank too.
std::size_t InfoPageConfigC::GetLastUsedLine() const
{
    std::size_t nLine = LINE_COUNT - 1;
    while (nLine > 0 &&
           (m_anLines[nLine] == QAF::SMC_TYP_LineSpaceFull || m_anLines[nLine] == QAF::SMC_TYP_LineSpaceHalf))
        --nLine;
    return nLine;
}

void InfoPageConfigC::LoadInfoMask()
{
    // The defaults go in first and stay if the archive's version is not handled here.
    // KVX_CNF_VERSION_NR also versions the road settings: raising it for them makes stored masks
    // fall back to defaults too, unless the former number is accepted here.
    m_anLines = m_anDefaultLines;
    CPI::ConfigSetArchiveC oArchive(ROAD_TEXTS, m_nMethodId);
    oArchive.Load();
    const bool bDense = oArchive.GetVersionNumber() == DENSE_IDS_VERSION;
    if (!bDense && oArchive.GetVersionNumber() != KVX_CNF_VERSION_NR)
        return;
    // Converted only after a successful read, since a default is in today's numbering already.
    for (int& nLineId : m_anLines)
        if (oArchive.Read(nLineId) && bDense)
            nLineId = ConvertInfoLineIdV3(nLineId);
}

bool InfoPageConfigC::StoreInfoMask()
{
    CPI::ConfigSetArchiveC oArchive(ROAD_TEXTS, m_nMethodId, KVX_CNF_VERSION_NR);
    for (const int nLineId : m_anLines)
        oArchive.WriteLong(nLineId);
    if (!oArchive.Store())
        return false;
    m_oSubject.Notify(EV_InfoLinesStored, m_nMethodId);
    return true;
}

std::unique_ptr<GUI::ComboLineCtrlC> InfoPageConfigC::CreateComboLine(std::size_t nLine) const
{
    auto poLine = std::make_unique<GUI::ComboLineCtrlC>(GUI::IC_ComboBox, UTL::Format(P_KVX_INFO_LINE, nLine + 1));
    // A total station gives no coordinate quality, unless a line was chosen for it while GNSS measured.
    const bool bQuality = IsGnssActive() || GetInfoLineId(nLine) == MVI_3DCoordQuality;
    for (const InfoMaskItemC& oItem : m_vecInfoMaskItems)
        if (bQuality || oItem.m_lCombolineId != MVI_3DCoordQuality)
            VERIFY(-1 != poLine->AddItem(GetItemText(oItem), oItem.m_lCombolineId));
    return poLine;
}

int InfoPageConfigC::ConvertInfoLineIdV3(int nLineId)
{
    // The first id of each range, then and now
    constexpr std::pair<int, int> RANGES[] = {{14, 20},   {35, 45},   {63, 80},   {86, 110},  {101, 130}, {105, 137},
                                              {128, 165}, {136, 177}, {157, 203}, {171, 218}, {178, 230}, {181, 237},
                                              {190, 250}, {192, 255}, {196, 265}, {204, 204}};
    // Searched from the last range down, so the first hit is the range that the id lies in: 130
    // meets 128 and becomes 130 - 128 + 165 = 167, whereas a forward search would stop at 14. Ids
    // below 14 and from 204 on stay as they are.
    for (const auto& [nThen, nNow] : std::views::reverse(RANGES))
        if (nLineId >= nThen)
            return nLineId - nThen + nNow;
    return nLineId;
}

} // namespace KVX
