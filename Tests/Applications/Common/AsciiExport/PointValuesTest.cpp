#include "SAE_PointValues.hpp"

#include "UTL_Undefined.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace SAE {
namespace {

TEST(PointValues, WriteAttributesAsTheirTypesAndLeaveUndefinedNumbersOut)
{
    const std::pair<ODM::DbValueC, const char*> CASES[] = {
        {ODM::DbValueC::Integer(ODM::VT_Int8, 'K'), "K"},
        {ODM::DbValueC::Integer(ODM::VT_UInt16, 65535), "65535"},
        {ODM::DbValueC(-7), "-7"},
        {ODM::DbValueC(true), "1"},
        {ODM::DbValueC(2.5), "2.500000"},
        {ODM::DbValueC::Float(0.25F), "0.250000"},
        {ODM::DbValueC(UNDEFINED), ""},
        {ODM::DbValueC(INFINITY), ""},
        {ODM::DbValueC::Float(NAN), ""},
        {ODM::DbValueC("Oak, old"), "Oak, old"},
        {ODM::DbValueC(), ""},
    };
    for (const auto& [oValue, szText] : CASES)
        EXPECT_EQ(FormatAttributeValue(oValue), szText) << szText;
}

} // namespace
} // namespace SAE
