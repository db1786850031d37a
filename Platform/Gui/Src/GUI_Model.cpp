/*
 * Keeps typed items by id, together with their first value and an optional allowed range. Values
 * going in through AddItem or SetItemVal pass Fit, which converts or refuses them, so an item
 * holds a value that suits its type or is empty. Values read from an archive take the same path,
 * and observers hear of an item when its value really changed.
 */
#include "GUI_Model.hpp"

#include <limits>

namespace GUI {

namespace {

/// The value as an item of that type holds it; nothing if it cannot.
std::optional<ItemValueC> Fit(GModelC::ValueTypeT eType, const ItemValueC& oValue)
{
    StringC strText;
    double dReal = 0.0;
    std::int64_t lWhole = 0;
    // Empty fits each type, so an item can be cleared.
    if (oValue.IsEmpty())
        return oValue;
    if (eType == GModelC::VT_WString)
        return oValue.Get(strText) ? std::optional(oValue) : std::nullopt;
    if (eType == GModelC::VT_Real)
        return oValue.Get(dReal) ? std::optional<ItemValueC>(dReal) : std::nullopt;
    if (!oValue.Get(lWhole))
        return std::nullopt;
    if (eType == GModelC::VT_Boolean)
        return ItemValueC(lWhole != 0);

    // Either width takes its signed and its unsigned values.
    const int nBits = eType == GModelC::VT_Short ? 16 : 32;
    // For 16 bits this is -32768 to 65535, for 32 bits -2147483648 to 4294967295; 70000 is refused
    // for VT_Short.
    const bool bFits = lWhole >= -(std::int64_t{1} << (nBits - 1)) && lWhole < std::int64_t{1} << nBits;
    return bFits ? std::optional(oValue) : std::nullopt;
}

/// An undefined number leaves an item empty.
ItemValueC UndefinedAsEmpty(double dValue)
{
    return IsUndefined(dValue) ? ItemValueC() : ItemValueC(dValue);
}

} // namespace

// Two undefined numbers count as equal whatever the plain comparison says, so setting undefined
// over undefined notifies no one.
bool ItemValueC::operator==(const ItemValueC& oOther) const
{
    const auto* pdOwn = std::get_if<double>(&m_oValue);
    const auto* pdOther = std::get_if<double>(&oOther.m_oValue);
    return (pdOwn && pdOther && IsUndefined(*pdOwn) && IsUndefined(*pdOther)) || m_oValue == oOther.m_oValue;
}

bool GModelC::AddItem(int nId, ValueTypeT eType, const ItemValueC& oValue)
{
    const std::optional<ItemValueC> oFitted = Fit(eType, oValue);
    // The fitted value goes in twice, as first and as current value. The emplace leaves an
    // existing item alone and gives false for its id.
    return oFitted && m_oItems.emplace(nId, ItemC{eType, *oFitted, *oFitted, std::nullopt, {}}).second;
}

bool GModelC::SetItemAllowed(int nId, const CPI::ConfigSetArchiveC::AllowedC& oAllowed, const StringC& strName)
{
    const auto itItem = m_oItems.find(nId);
    if (itItem == m_oItems.end())
        return false;
    itItem->second.oAllowed = oAllowed;
    itItem->second.strName = strName;
    return true;
}

// The pointer leads into the item, so a later SetItemAllowed changes what it shows.
const CPI::ConfigSetArchiveC::AllowedC* GModelC::GetItemAllowed(int nId) const
{
    const auto itItem = m_oItems.find(nId);
    return itItem == m_oItems.end() || !itItem->second.oAllowed ? nullptr : &*itItem->second.oAllowed;
}

bool GModelC::ReadItem(CPI::ConfigSetArchiveC& oArchive, int nId)
{
    const auto itItem = m_oItems.find(nId);
    if (itItem == m_oItems.end())
        return false;
    const ItemC& oItem = itItem->second;
    ItemValueC oRead;
    if (oItem.eType == VT_WString)
        oRead = oArchive.ReadString(oItem.oFirst.GetOr(StringC()));
    else if (oItem.eType == VT_Real && !oItem.oAllowed)
        oRead = UndefinedAsEmpty(oArchive.ReadDouble(UNDEFINED)); // Without a range, as ever.
    else if (oItem.eType == VT_Real)
        oRead = oArchive.ReadChecked(oItem.oFirst.GetOr(UNDEFINED), *oItem.oAllowed, oItem.strName);
    else
        oRead = oArchive.ReadChecked(oItem.oFirst.GetOr(std::int64_t{0}), GetWholeAllowed(oItem), oItem.strName);
    // A value can come from the archive and still not fit: if ReadChecked gives 70000 for a
    // VT_Short, the first value, which has passed Fit before, goes back in and the reset is noted.
    if (SetItemVal(nId, oRead))
        return true;
    CPI::ConfigSetArchiveC::NoteReset(oItem.strName);
    return SetItemVal(nId, oItem.oFirst);
}

CPI::ConfigSetArchiveC::AllowedC GModelC::GetWholeAllowed(const ItemC& oItem)
{
    // A range set by SetItemAllowed wins, even over the 0 to 1 of a Boolean.
    if (oItem.oAllowed)
        return *oItem.oAllowed;
    if (oItem.eType == VT_Boolean)
        return {.dLeast = 0.0, .dMost = 1.0};
    return {};
}

std::optional<GModelC::ValueTypeT> GModelC::GetItemType(int nId) const
{
    const auto itItem = m_oItems.find(nId);
    return itItem == m_oItems.end() ? std::nullopt : std::optional(itItem->second.eType);
}

std::vector<int> GModelC::GetItemIds() const
{
    std::vector<int> anIds;
    for (const auto& oEntry : m_oItems)
        anIds.push_back(oEntry.first);
    return anIds;
}

bool GModelC::SetItemVal(int nId, const ItemValueC& oValue)
{
    const auto itItem = m_oItems.find(nId);
    if (itItem == m_oItems.end())
        return false;
    const std::optional<ItemValueC> oFitted = Fit(itItem->second.eType, oValue);
    if (!oFitted)
        return false;
    // The new value is stored before the observers run, so they can read it by GetItem.
    if (std::exchange(itItem->second.oValue, *oFitted) != *oFitted)
        m_oItemSubject.Notify(ITEM_CHANGED, nId);
    return true;
}

ItemValueC GModelC::GetItem(int nId) const
{
    const auto itItem = m_oItems.find(nId);
    // An unknown id looks like an empty item here; GetItemType tells them apart.
    return itItem == m_oItems.end() ? ItemValueC() : itItem->second.oValue;
}

bool ModelHandlerC::SetModel(ModelC* poModel)
{
    m_poModel = poModel;
    return true;
}

bool ModelHandlerC::RefuseModel(ModelC* poModel)
{
    // Takes a reference and lets it go, so that a refused model that nobody else holds does not
    // stay behind.
    const UTL::RefPtrC<ModelC> poCounted(poModel);
    return false;
}

} // namespace GUI
