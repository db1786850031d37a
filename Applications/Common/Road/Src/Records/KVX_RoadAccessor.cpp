/*
 * Guards writes to road records: invalid chainages and empty texts leave a field untouched, and a
 * field's use decides whether it accepts a value.
 */
#include "Records/KVX_RoadAccessor.hpp"

#include "UTL_Verify.hpp"

namespace KVX {

void DbRoadAccessorC::WriteValid(const ODM::LengthFieldC& oField, const ChainageC& oChainage)
{
    if (oChainage.IsChainageValid())
        Write(oField, oChainage.GetDbl());
}

void DbRoadAccessorC::WriteValid(const ODM::TextFieldC& oField, const StringC& strText)
{
    if (!strText.IsEmpty())
        Write(oField, strText);
}

bool DbRoadAccessorC::AcceptsWrite(std::string_view strField) const
{
    const FieldUseT eUse = GetFieldUse(strField);
    // FU_Off is refused silently, whereas FU_Forbidden also fails the VERIFY.
    return VERIFY(eUse != FU_Forbidden) && eUse == FU_Used;
}

} // namespace KVX
