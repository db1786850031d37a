#include "SAE_PointValues.hpp"

#include "SDI_Conversion.hpp"
#include "UTL_Format.hpp"
#include "UTL_Quantity.hpp"

#include <cmath>

namespace SAE {
namespace {

StringC FormatCoordinate(double dValue)
{
    return IsUndefined(dValue) ? StringC() : UTL::FormatValue(UTL::Q_Distance, dValue);
}

/// An undefined number leaves its column empty, as a missing height does.
StringC FormatNumber(double dValue)
{
    return IsUndefined(dValue) || !std::isfinite(dValue) ? StringC() : UTL::Format("%f", dValue);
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
    case PTD_CodeAndPointInfo: return ReadCodeData(PTD_Code) + m_oPoint.strInformation;
    default: return ReadCodeData(eContent);
    }
}

const SDI::PositionC& PointValuesC::ReadCoordinates()
{
    const SDI::PositionC& oStored = m_oPoint.oPosition;
    if (!m_oGrid) {
        const bool bUsable =
            oStored.HasPlan() || oStored.eSystem == SDI::SK_Grid || oStored.eSystem == SDI::SK_Vertical;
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

    const auto iAttribute = static_cast<std::size_t>(eContent - PTD_Attribute1);
    const bool bHeld = eContent <= PTD_Attribute4 && iAttribute < oFirst.aoAttributes.size();
    return bHeld ? FormatAttributeValue(oFirst.aoAttributes[iAttribute].oValue) : StringC();
}

StringC FormatAttributeValue(const ODM::DbValueC& oValue)
{
    switch (oValue.GetType()) {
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
