// Uses: JobImport
//
// Converts the input in every kind. Whatever it is, the converter may only succeed or throw std::runtime_error, and
// what it stored must read back as sound geometry.
#include "GMP_Polycurve.hpp"
#include "KSN_Loader.hpp"
#include "LandXmlToKbz_Converter.hpp"
#include "NumberMutator.hpp"
#include "ODM_Feature.hpp"
#include "TST_Folders.hpp"

#include <cstdlib>

namespace {

using LandXmlToKbz::ConverterI;

void Convert(const StringC& strPath, const ODM::DbDatabaseC& oJob, ConverterI::KindE eKind)
{
    const ODM::DbTransactionC oNeverCommitted(ODM::DbTransactionC::TM_Write);
    const auto poConverter = LandXmlToKbz::CreateConverter();
    poConverter->SetInputFile(strPath);
    poConverter->SetTargetJob(oJob);
    poConverter->SetProgress(nullptr, eKind);
    try {
        poConverter->RunConversion();
    } catch (const ODM::DbErrorC&) {
        throw; // no input may make the job refuse a write
    } catch (const std::runtime_error&) {
        return;
    }
    for (const ODM::FeatureRefC oFeature : ODM::SelectFeatures(oJob)) {
        const GMP::GeometryPtrC spGeometry = oFeature.GetGeometry();
        const auto spLine = GMP::DynamicCast<GMP::PolycurveC>(spGeometry);
        if (!spGeometry || (spLine && !spLine->IsValid()))
            std::abort();
    }
    KSN::LoaderC().LoadLayers(oJob);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t ulSize)
{
    static const TST::DataDirectoryC s_oFolder;
    static const ODM::DbDatabaseC s_oJob(ODM::DbConnectionC(CPI::MD_Local).Create({"Fuzz"}));
    const StringC strPath = s_oFolder.Put("input.xml", {reinterpret_cast<const char*>(pData), ulSize});
    for (const ConverterI::KindE eKind : {ConverterI::CK_Road, ConverterI::CK_Tunnel, ConverterI::CK_Rail,
                                          ConverterI::CK_PointsAndLines, ConverterI::CK_Terrain})
        Convert(strPath, s_oJob, eKind);
    return 0;
}
