#include "IMP_LxmlModel.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "IMP_Texts.hpp"

#include <cstdint>
#include <cstring>
#include <type_traits>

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
    if (!oArchive.Load() || oArchive.GetVersionNumber() == 0U)
        return;
    VisitValues(*this, [&](auto& oValue) { oArchive.Read(oValue); });
    // A kind of job that the page does not offer takes its default, and the start names it.
    using JobT = ODM::DbJobC;
    // A damaged entry may hold a number that no kind names: it is looked at as the number it is.
    std::underlying_type_t<JobT::SubKindT> nStoredKind{};
    std::memcpy(&nStoredKind, &eAlignmentKind, sizeof nStoredKind);
    eAlignmentKind = oArchive.Check(
        static_cast<std::int64_t>(nStoredKind), LxmlConfigModelC{}.eAlignmentKind,
        {.anChoices = {JobT::JSK_Corvane_Road, JobT::JSK_Corvane_Rail, JobT::JSK_Corvane_Tunnel}}, P_JOB_KIND);
}

bool LxmlConfigModelC::StoreCfgSetData() const
{
    CPI::ConfigSetArchiveC oArchive(APPLICATION, SET_NUMBER, VERSION);
    VisitValues(*this, [&](const auto& oValue) { oArchive.Write(oValue); });
    return oArchive.Store();
}

} // namespace IMP
