#pragma once

#include "CVT_Converter.hpp"
#include "ODM_Point.hpp"
#include "SAE_ConfigModel.hpp"

namespace SAE {

/// The texts that one point gives the columns.
class PointValuesC {
public:
    /// Throws ODM::DbErrorC. The converter must outlive this object.
    PointValuesC(const ODM::PointRefC& oPoint, const CVT::ConverterC& oConverter)
        : m_oRef(oPoint), m_oPoint(oPoint.Get()), m_oConverter(oConverter)
    {
    }

    /// Empty where the point has nothing. A coordinate that cannot be brought into the grid throws CVT::ErrorC.
    StringC GetColumnValue(PointDataT eContent);

private:
    const SDI::PositionC& ReadCoordinates();
    StringC ReadCodeData(PointDataT eContent) const;

    ODM::PointRefC m_oRef;
    ODM::DbPointC m_oPoint;
    const CVT::ConverterC& m_oConverter;
    std::optional<SDI::PositionC> m_oGrid;
};

StringC FormatAttributeValue(const ODM::DbValueC& oValue);

} // namespace SAE
