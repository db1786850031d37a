// Uses: JobImport
//
// Converts the input in every kind. Whatever it is, the converter may only succeed or throw std::runtime_error, and
// what it stored must read back as sound geometry.
#include "GMP_Polycurve.hpp"
#include "KSN_Loader.hpp"
#include "LandXmlToKbz_Converter.hpp"
#include "ODM_Feature.hpp"
#include "TST_Folders.hpp"

#include <cstdlib>
#include <random>

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* pData, std::size_t ulSize, std::size_t ulMaxSize);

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

/// Random bytes nearly always break the XML, so most mutations replace a number and reach the geometry.
extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* pData, std::size_t ulSize, std::size_t ulMaxSize,
                                               unsigned ulSeed)
{
    static constexpr const char* NUMBERS[] = {"0",    "1",    "-1",  "50",     "100", "0.001", "100.0001", "1e-7",
                                              "-1e9", "9e10", "1e5", "1e-300", "INF", "NaN",   "99.99999", ""};
    std::minstd_rand oRandom(ulSeed);
    std::string strInput(pData, pData + ulSize);
    const std::size_t ulFirst = strInput.find_first_of("0123456789", oRandom() % (ulSize + 1));
    if (oRandom() % 4 == 0 || ulFirst == std::string::npos)
        return LLVMFuzzerMutate(pData, ulSize, ulMaxSize);

    strInput.replace(ulFirst, strInput.find_first_not_of("0123456789.", ulFirst) - ulFirst,
                     NUMBERS[oRandom() % std::size(NUMBERS)]);
    return strInput.copy(reinterpret_cast<char*>(pData), ulMaxSize);
}
