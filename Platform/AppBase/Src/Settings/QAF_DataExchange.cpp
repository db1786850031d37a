/*
 * Keeps values under string keys: setting a known key replaces its value, and looking up an
 * unknown one gives null.
 */
#include "Settings/QAF_DataExchange.hpp"

namespace QAF {

DataExchangeC::~DataExchangeC() = default;

void DataExchangeC::SetExchangeValue(const std::string& strKey, const ValueT& oValue)
{
    m_oValues.insert_or_assign(strKey, oValue);
}

const DataExchangeC::ValueT* DataExchangeC::FindExchangeValue(const std::string& strKey) const
{
    const auto itValue = m_oValues.find(strKey);
    return itValue == m_oValues.end() ? nullptr : &itValue->second;
}

} // namespace QAF
