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
        StatementC oStatement = oFile.Query(strSelect + m_strSql + " " + szOrder);
        for (const auto& fnBind : m_afnBinders)
            fnBind(oStatement);
        return oStatement;
    }

private:
    std::string m_strSql = " WHERE 1";
    std::vector<std::function<void(StatementC&)>> m_afnBinders;
};

} // namespace ODM
