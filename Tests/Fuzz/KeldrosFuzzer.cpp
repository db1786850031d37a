// Uses: KeldrosReader ImportCommon
//
// Reads the input as a drawing of 3D faces. Whatever it is, the reader may only succeed or throw CNV::ErrorC, and each
// model that it stored must read back whole, with a height in the middle of each face of earthly size.
#include "CNV_Error.hpp"
#include "DTM_DxfParser.hpp"
#include "NumberMutator.hpp"
#include "ODM_Feature.hpp"
#include "TST_Folders.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

/// Beyond this a height may overflow on the way, which no real drawing asks of it.
constexpr double EARTHLY = 1e9;

bool IsEarthly(const GMP::TriangleC& oFace)
{
    return std::ranges::all_of(oFace.aoCorners, [](const GMP::CoordC& oCorner) {
        return std::abs(oCorner.dX) < EARTHLY && std::abs(oCorner.dY) < EARTHLY && std::abs(oCorner.dZ) < EARTHLY;
    });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t ulSize)
{
    static const TST::DataDirectoryC s_oFolder;
    static const ODM::DbDatabaseC s_oJob(ODM::DbConnectionC(CPI::MD_Local).Create({"Fuzz", ODM::DbJobC::JSK_Terrain}));
    const StringC strPath = s_oFolder.Put("input.dxf", {reinterpret_cast<const char*>(pData), ulSize});

    const ODM::DbTransactionC oNeverCommitted(ODM::DbTransactionC::TM_Write);
    DTM::DxfParserC oParser(strPath, s_oJob);
    CNV::ProgressC oProgress;
    try {
        if (oParser.Parse(UTL::FLU_Metre, oProgress) != DTM::DxfParserC::DONE)
            return 0;
    } catch (const CNV::ErrorC&) {
        return 0;
    }
    std::size_t ulTriangles = 0;
    for (const ODM::FeatureRefC oFeature : s_oJob.SelectAll<ODM::FeatureRefC>()) {
        const auto spModel = oFeature.GetGeometry<GMP::TerrainModelC>();
        if (!spModel || spModel->IsEmpty())
            std::abort();
        ulTriangles += spModel->GetTriangleCount();
        for (const GMP::TriangleC& oFace : spModel->GetTriangles()) {
            const auto& [oA, oB, oC] = oFace.aoCorners;
            const double dX = (oA.dX + oB.dX + oC.dX) / 3.0, dY = (oA.dY + oB.dY + oC.dY) / 3.0;
            if (IsEarthly(oFace) && oFace.Contains(dX, dY) && !std::isfinite(spModel->GetHeight(dX, dY)))
                std::abort();
        }
    }
    if (ulTriangles != static_cast<std::size_t>(oParser.GetFaceCount()))
        std::abort();
    return 0;
}
