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
    const bool bFits = lWhole >= -(std::int64_t{1} << (nBits - 1)) && lWhole < std::int64_t{1} << nBits;
    return bFits ? std::optional(oValue) : std::nullopt;
}

} // namespace

bool ItemValueC::operator==(const ItemValueC& oOther) const
{
    const auto* pdOwn = std::get_if<double>(&m_oValue);
    const auto* pdOther = std::get_if<double>(&oOther.m_oValue);
    return (pdOwn && pdOther && IsUndefined(*pdOwn) && IsUndefined(*pdOther)) || m_oValue == oOther.m_oValue;
}

bool GModelC::AddItem(int nId, ValueTypeT eType, const ItemValueC& oValue)
{
    const std::optional<ItemValueC> oFitted = Fit(eType, oValue);
    return oFitted && m_oItems.emplace(nId, ItemC{eType, *oFitted}).second;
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
    if (std::exchange(itItem->second.oValue, *oFitted) != *oFitted)
        m_oItemSubject.Notify(ITEM_CHANGED, nId);
    return true;
}

ItemValueC GModelC::GetItem(int nId) const
{
    const auto itItem = m_oItems.find(nId);
    return itItem == m_oItems.end() ? ItemValueC() : itItem->second.oValue;
}

bool ModelHandlerC::SetModel(ModelC* poModel)
{
    m_poModel = poModel;
    return true;
}

bool ModelHandlerC::RefuseModel(ModelC* poModel)
{
    const UTL::RefPtrC<ModelC> poCounted(poModel);
    return false;
}

} // namespace GUI
