/*
 * Turns one point into the texts of its columns. GetColumnValue takes each from the point itself,
 * from its position in the grid or from its first code; further codes are not used. The position
 * is converted when a coordinate is first asked for and then kept, so easting, northing and height
 * share one conversion, and a layout without them needs none. What is missing gives an empty text,
 * not an error.
 */
#include "SAE_PointValues.hpp"

#include "QAF_SurveyTexts.hpp"
#include "SDI_Conversion.hpp"
#include "UTL_Format.hpp"
#include "UTL_Quantity.hpp"

#include <cmath>

namespace SAE {
namespace {

// Relies on the four attributes being consecutive in PointDataT: 10 - 7 + 1 = 4.
constexpr int ATTRIBUTE_COLUMNS = PTD_Attribute4 - PTD_Attribute1 + 1;

StringC FormatCoordinate(double dValue)
{
    return IsUndefined(dValue) ? StringC() : UTL::FormatValue(UTL::Q_Distance, dValue);
}

/// An undefined number leaves its column empty, as a missing height does.
StringC FormatNumber(double dValue)
{
    return IsUndefined(dValue) || !std::isfinite(dValue) ? StringC() : UTL::Format("%f", dValue);
}

StringC GetSlotName(int iAttribute)
{
    // Indices start at 0 and the names at 1, so 3 gives the name of the fourth attribute.
    return UTL::Format(QAF::SurveyTexts::P_ATTRIBUTE, iAttribute + 1);
}

/// A survey stores only the attributes that were keyed, each named after its place on the code page, so that
/// "Attribute 4" keyed alone is the first in the list and still the fourth. Attributes named otherwise, as a code
/// list names them, are taken in their order.
const ODM::DbAttributeC* FindAttribute(const ODM::DbCodeInstanceC& oInstance, int iAttribute)
{
    const std::vector<ODM::DbAttributeC>& aoAttributes = oInstance.aoAttributes;
    const auto IsSlot = [](const ODM::DbAttributeC& oAttribute) {
        for (int i = 0; i < ATTRIBUTE_COLUMNS; ++i)
            if (oAttribute.strName == GetSlotName(i))
                return true;
        return false;
    };
    // One attribute with another name makes the whole list count by order. "Attribute 4" alone
    // fills the fourth column; followed by one named "Material", it fills the first and "Material"
    // the second.
    if (!aoAttributes.empty() && std::ranges::all_of(aoAttributes, IsSlot)) {
        const auto itSlot = std::ranges::find(aoAttributes, GetSlotName(iAttribute), &ODM::DbAttributeC::strName);
        // Points into oInstance, so it holds only as long as that list lives unchanged.
        return itSlot == aoAttributes.end() ? nullptr : &*itSlot;
    }
    return static_cast<std::size_t>(iAttribute) < aoAttributes.size() ? &aoAttributes[iAttribute] : nullptr;
}

} // namespace

StringC PointValuesC::GetColumnValue(PointDataT eContent)
{
    switch (eContent) {
    case PTD_PointID: return m_oPoint.strName;
    case PTD_Easting: return FormatCoordinate(ReadCoordinates().dEast);
    case PTD_Northing: return FormatCoordinate(ReadCoordinates().dNorth);
    case PTD_Elevation: return FormatCoordinate(ReadCoordinates().GetHeight());
    case PTD_Linework: return ODM::DbTechnicalPointGenResultAccessorC(m_oRef).GetLineworkFlag();
    case PTD_PointInfo: return m_oPoint.strInformation;
    // Nothing is put between the two: the code "TREE" and the information "old" give "TREEold".
    case PTD_CodeAndPointInfo: return ReadCodeData(PTD_Code) + m_oPoint.strInformation;
    default: return ReadCodeData(eContent);
    }
}

const SDI::PositionC& PointValuesC::ReadCoordinates()
{
    const SDI::PositionC& oStored = m_oPoint.oPosition;
    if (!m_oGrid) {
        // A grid position without plan or a height alone is still converted, since it may fill the
        // height column. Any other position without plan is not given to ToGrid, so it cannot make
        // the point count as failed.
        const bool bUsable =
            oStored.HasPlan() || oStored.eSystem == SDI::SK_Grid || oStored.eSystem == SDI::SK_Vertical;
        // If ToGrid throws, m_oGrid stays empty and the next call tries again.
        m_oGrid = bUsable ? SDI::ToGrid(oStored, m_oConverter) : SDI::PositionC();
    }
    return *m_oGrid;
}

StringC PointValuesC::ReadCodeData(PointDataT eContent) const
{
    if (m_oPoint.aoCodes.empty())
        return {};
    const ODM::DbCodeInstanceC& oFirst = m_oPoint.aoCodes.front();
    if (eContent == PTD_Code)
        return oFirst.oCode.strName;
    if (eContent == PTD_Description)
        return oFirst.oCode.strDescription;

    // PTD_None gets here through the default case of GetColumnValue and comes back empty. The
    // check also keeps the index below within 0 to 3.
    if (eContent < PTD_Attribute1 || eContent > PTD_Attribute4)
        return {};
    const ODM::DbAttributeC* poAttribute = FindAttribute(oFirst, static_cast<int>(eContent - PTD_Attribute1));
    return poAttribute ? FormatAttributeValue(poAttribute->oValue) : StringC();
}

StringC FormatAttributeValue(const ODM::DbValueC& oValue)
{
    switch (oValue.GetType()) {
    // Taken as a character and not as a number: 65 is written as "A".
    case ODM::VT_Int8: return StringC::FromLatin1(std::string(1, static_cast<char>(oValue.ToInteger())));
    case ODM::VT_Int16:
    case ODM::VT_UInt16:
    case ODM::VT_Int32:
    case ODM::VT_UInt32:
    case ODM::VT_Bool: return std::to_string(oValue.ToInteger());
    case ODM::VT_Float:
    case ODM::VT_Double: return FormatNumber(oValue.ToDouble());
    case ODM::VT_Text: return oValue.ToText();
    default: return {};
    }
}

} // namespace SAE
