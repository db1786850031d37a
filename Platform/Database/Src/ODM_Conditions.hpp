#pragma once

#include "ODM_JobFile.hpp"

#include <functional>

namespace ODM {

/// A WHERE clause put together from literal conditions, with the values that they bind.
class ConditionsC {
public:
    template <class... Values>
    void Add(const char* szCondition, const Values&... aValues)
    {
        m_strSql.append(" AND ").append(szCondition);
        m_afnBinders.emplace_back([=]([[maybe_unused]] StatementC& oStatement) { (oStatement.Bind(aValues), ...); });
    }

    /// Neither `strSelect` nor `szOrder` may have parameters.
    StatementC Query(JobFileC& oFile, const std::string& strSelect, const char* szOrder = "") const
    {
        return Query(oFile, strSelect, szOrder, [](StatementC&) {});
    }

    /// The same, where `strSelect` has parameters of its own, which `fnBindSelect` binds before the conditions' own.
    StatementC Query(JobFileC& oFile, const std::string& strSelect, const char* szOrder,
                     const std::function<void(StatementC&)>& fnBindSelect) const
    {
        StatementC oStatement = oFile.Query(strSelect + m_strSql + " " + szOrder);
        fnBindSelect(oStatement);
        for (const auto& fnBind : m_afnBinders)
            fnBind(oStatement);
        return oStatement;
    }

    /// The conditions as the last column of the rows that `strFrom` gives: 1 where they all hold. Neither `strSelect`
    /// nor `strFrom` may have parameters.
    StatementC QueryTested(JobFileC& oFile, const std::string& strSelect, const std::string& strFrom) const
    {
        std::string strSql = strSelect;
        strSql.append(", (1").append(std::string_view(m_strSql).substr(WHERE_ALL.size())).append(") ").append(strFrom);
        StatementC oStatement = oFile.Query(strSql);
        for (const auto& fnBind : m_afnBinders)
            fnBind(oStatement);
        return oStatement;
    }

private:
    static constexpr std::string_view WHERE_ALL = " WHERE 1";

    std::string m_strSql{WHERE_ALL};
    std::vector<std::function<void(StatementC&)>> m_afnBinders;
};

} // namespace ODM
