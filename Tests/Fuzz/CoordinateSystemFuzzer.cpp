// Uses: Geometry
//
// Reads the input as the coordinate system that a job from outside stores as text. Whatever it holds, the text either
// reads as a system or is refused as damaged; a system read writes back as text that reads as the same system; and a
// position goes through it into WGS84 and back, or the conversion throws CVT::ErrorC.
#include "CVT_Converter.hpp"
#include "CVT_CoordinateSystem.hpp"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t ulSize)
{
    constexpr std::size_t LONGEST = 8192;
    if (ulSize > LONGEST)
        return 0;
    const std::optional<CVT::CoordinateSystemC> oSystem =
        CVT::CoordinateSystemC::FromText({reinterpret_cast<const char*>(pData), ulSize});
    if (!oSystem)
        return 0;
    const std::string strText = oSystem->ToText();
    const std::optional<CVT::CoordinateSystemC> oAgain = CVT::CoordinateSystemC::FromText(strText);
    if (!oAgain || oAgain->ToText() != strText)
        std::abort();
    try {
        const CVT::ConverterC oConverter(*oSystem);
        const CVT::PositionC oWgs84 = oConverter.ToWgs84(CVT::PositionC::Grid(500000.0, 5300000.0, 400.0));
        const CVT::PositionC oGrid = oConverter.ToGrid(oWgs84);
        if (oGrid.HasPlan() && !(std::isfinite(oGrid.dEast) && std::isfinite(oGrid.dNorth)))
            std::abort();
    } catch (const CVT::ErrorC&) {
    }
    return 0;
}
