/*
 * Moves the cursor of a selection to a member found by name. The table is read in the order of its
 * name keys, and a map from id to position tells which rows are members. A failed search leaves
 * the cursor where it was.
 */
#include "ODM_Selection.hpp"

#include "ODM_Schema.hpp"
#include "UTL_Format.hpp"

#include <algorithm>
#include <unordered_map>

namespace ODM {

SelectionBaseC::SelectionBaseC(std::shared_ptr<JobFileC> spFile, std::vector<UniqueIdT> anIds)
    : m_spFile(std::move(spFile)), m_anIds(std::move(anIds))
{
}

bool SelectionBaseC::SearchName(RecordKindT eKind, const StringC& strName, SearchModeT eMode)
{
    if (IsEmpty())
        return false;

    std::unordered_map<UniqueIdT, std::size_t> oIndexes(GetCount());
    // For an id held twice, emplace keeps the first position.
    for (std::size_t n = 0; n < GetCount(); ++n)
        oIndexes.emplace(m_anIds[n], n);

    const StringC strSql = UTL::Format("SELECT name_key, id FROM %s WHERE name_key %s ? ORDER BY name_key",
                                       GetTableName(eKind), eMode == SM_Exact ? "=" : ">=");
    auto oRows = m_spFile->Query(strSql.Utf8(), MakeNameKey(strName));
    std::optional<std::string> strFoundKey;
    while (oRows.Step()) {
        const auto strKey = oRows.Next<std::string>();
        if (strFoundKey && strKey != *strFoundKey)
            break;
        const auto itMember = oIndexes.find(oRows.Next<UniqueIdT>());
        if (itMember == oIndexes.end())
            continue;
        // Several members can share a key; if they stand at positions 4 and 2, the cursor ends at
        // 2.
        m_nCursor = strFoundKey ? std::min(m_nCursor, itMember->second) : itMember->second;
        strFoundKey = strKey;
    }
    return strFoundKey.has_value();
}

} // namespace ODM
