#include "Setout/KVX_SetoutData.hpp"

#include "Data/KVX_ObjectWizardModel.hpp"
#include "KVX_Active.hpp"

namespace KVX {

SetoutDataI::~SetoutDataI() = default;

bool SetoutDataI::GetStr(int nId, StringC& strValue) const
{
    constexpr int TASK_NAMES[] = {MVI_NamTskDtm, MVI_NamTskCrn, MVI_NamTskLay,
                                  MVI_NamTskSlp, MVI_NamTskStl, MVI_NamTskXsl};
    if (std::ranges::count(TASK_NAMES, nId) == 0)
        return false;
    strValue = ActiveWizard().GetTaskData().m_strName;
    return true;
}

bool SetoutItemGroupC::GetStr(int nId, StringC& strValue) const
{
    return Get(nId, strValue) || SetoutDataI::GetStr(nId, strValue);
}

bool SetoutItemGroupC::SetItemEmpty(int nId)
{
    const auto itItem = m_oItems.find(nId);
    if (itItem == m_oItems.end() || itItem->second.eKeep == KEEP_Always)
        return false;
    itItem->second.oValue = itItem->second.oEmpty;
    return true;
}

void SetoutItemGroupC::ClearAll()
{
    for (const auto& [nId, oItem] : m_oItems)
        if (oItem.eKeep == KEEP_Never)
            SetItemEmpty(nId);
}

void SetoutItemGroupC::Hold(std::initializer_list<int> anIds, const ItemValueT& oEmpty, KeepT eKeep)
{
    for (const int nId : anIds)
        m_oItems.insert_or_assign(nId, ItemC{oEmpty, oEmpty, eKeep});
}

} // namespace KVX
