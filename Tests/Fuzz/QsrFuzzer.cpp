// Uses: RefGeometryMaths
//
// Reads the input as an alignment file and, on success, as a profile of it. Whatever it is, the readers may only
// succeed or name an error, and a reference they built must give finite points along its whole length.
#include "QPX_QsrFile.hpp"

#include <cmath>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t ulSize)
{
    const std::string strBytes(reinterpret_cast<const char*>(pData), ulSize);
    QPX::QpxReference3DC oReference(QPX::RK_Polyline3D);
    QPX::QpxQsrAlignmentFileC oAlignment;
    oAlignment.Take(strBytes, "fuzz.qsr");
    const QPX::QsrResultC oResult = oAlignment.ReadOpened(oReference);
    if (oResult.eError != QPX::QSR_OK && oResult.eError != QPX::QSR_Header && oResult.eError != QPX::QSR_Record &&
        oResult.eError != QPX::QSR_Geometry && oResult.eError != QPX::QSR_Range)
        std::abort();
    oReference.CreateExtensions();
    const double dLength = oReference.GetLength();
    if (!std::isfinite(dLength))
        std::abort();
    for (int nStep = 0; nStep <= 4 && dLength < 1e7; ++nStep) {
        GMP::Point3DC oPoint;
        if (oReference.ComputePoint(oReference.GetStartChainage() + dLength * nStep / 4, 1.0, oPoint) == 0 &&
            oPoint.HasPlanPosition() && !(std::isfinite(oPoint.GetX()) && std::isfinite(oPoint.GetY())))
            std::abort();
    }
    QPX::QpxQsrProfileFileC oProfile;
    oProfile.Take(strBytes, "fuzz.qsr");
    oProfile.ReadOpened(*oReference.GetVerticalAlignment(), oReference.GetStartChainage());
    double dHeight = 0;
    oReference.GetHeight(oReference.GetStartChainage(), oReference.GetStartChainage() + 1, &dHeight);
    return 0;
}
