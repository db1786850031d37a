#include "IMP_LxmlModel.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "IMP_Texts.hpp"

namespace IMP {
namespace {

constexpr int SET_NUMBER = 1;
constexpr std::uint32_t VERSION = 1;

/// In the order of the archive.
void VisitValues(auto& oConfig, const auto& fnVisit)
{
    fnVisit(oConfig.eFromDevice);
    fnVisit(oConfig.bImportPoints);
    fnVisit(oConfig.bImportAlignments);
    fnVisit(oConfig.bImportSurfaces);
    fnVisit(oConfig.eAlignmentKind);
    fnVisit(oConfig.eToDevice);
}

} // namespace

void LxmlConfigModelC::LoadCfgSetData()
{
    CPI::ConfigSetArchiveC oArchive(APPLICATION, SET_NUMBER);
    if (oArchive.Load() && oArchive.GetVersionNumber() != 0U)
        VisitValues(*this, [&](auto& oValue) { oArchive.Read(oValue); });
}

bool LxmlConfigModelC::StoreCfgSetData() const
{
    CPI::ConfigSetArchiveC oArchive(APPLICATION, SET_NUMBER, VERSION);
    VisitValues(*this, [&](const auto& oValue) { oArchive.Write(oValue); });
    return oArchive.Store();
}

} // namespace IMP
