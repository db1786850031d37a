/*
 * Keeps the settings of the import in numbered archive sets and prepares the model for an import.
 * One visitor lists the values of each set, so loading and storing run through the same values in
 * the same order. Reset drops the layers and lines of an earlier import and takes unit and job
 * type from the settings. SortCollections and PrepareActiveElements then work on what has been
 * read, and the latter derives the active lines from the state of the layers.
 */
#include "KVI_ImporterModel.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "CPI_File.hpp"
#include "KVI_Texts.hpp"
#include "KVI_UnitLinearCtrl.hpp"
#include "Settings/QAF_AppConfigModel.hpp"

namespace KVI {
namespace {

/// The number, the version and the values of each set, in the order of the archive.
void VisitSets(auto& oConfig, const auto& fnVisit)
{
    // The values are read and written in exactly this order, so adding, removing or moving one
    // changes the layout of the stored set.
    fnVisit(1, 5U, oConfig.eImporterType, oConfig.eJobType, oConfig.eFileDevice, oConfig.eFileVtDevice,
            oConfig.eFileSectionDevice, oConfig.eRoadJobDevice);
    fnVisit(2, 3U, oConfig.eMxGenioUnit);
    fnVisit(3, 3U, oConfig.eDxfUnit, oConfig.strDxfLineText);
    // The number is the key of the stored set. The gap at 4 must stay, or this unit would be
    // looked for under another number.
    fnVisit(5, 3U, oConfig.eCarlsonUnit);
}

/// A unit that the settings page does not offer, as from a damaged entry, counts as missing.
void TakeOfferedUnit(UTL::FileLengthUnitT& eUnit)
{
    if (!UnitLinearComboLineCtrlC::IsOffered(eUnit))
        eUnit = ImporterConfigModelC{}.eMxGenioUnit;
}

StringC GetWorkFile(const StringC& strName)
{
    return CPI::JoinPath(CPI::Sensor()->GetPath(CPI::MD_Local, CPI::ftTemporary), strName);
}

} // namespace

// The pointer leads into this object, so the unit can be changed through it. Null means that the
// format has no unit, and callers must test for it.
UTL::FileLengthUnitT* ImporterConfigModelC::FindUnit()
{
    switch (eImporterType) {
    case IT_MxGenio: return &eMxGenioUnit;
    case IT_Dxf: return &eDxfUnit;
    case IT_Carlson: return &eCarlsonUnit;
    default: return nullptr;
    }
}

void ImporterConfigModelC::LoadSets()
{
    VisitSets(*this, [](int nSet, std::uint32_t ulVersion, auto&... aValues) {
        CPI::ConfigSetArchiveC oArchive(APPLICATION, nSet);
        // A set that fails to load or is too old is not read, and its members keep their values.
        // For set 1 a stored version 4 is skipped, while 5 and 6 are read.
        if (oArchive.Load() && oArchive.GetVersionNumber() >= ulVersion)
            (oArchive.Read(aValues), ...);
    });
    for (UTL::FileLengthUnitT* peUnit : {&eMxGenioUnit, &eDxfUnit, &eCarlsonUnit})
        TakeOfferedUnit(*peUnit);
}

bool ImporterConfigModelC::StoreSets() const
{
    bool bStored = true;
    VisitSets(*this, [&](int nSet, std::uint32_t ulVersion, const auto&... aValues) {
        CPI::ConfigSetArchiveC oArchive(APPLICATION, nSet, ulVersion);
        (oArchive.Write(aValues), ...);
        // Store stands before the && so that a set is still written after an earlier one has
        // failed.
        bStored = oArchive.Store() && bStored;
    });
    return bStored;
}

StringC ImporterModelC::GetTempFile()
{
    return GetWorkFile("KVI_temp.xml");
}

StringC ImporterModelC::GetLogFile()
{
    return GetWorkFile("KVI.txt");
}

bool ImporterModelC::IsCrossSectionImport() const
{
    // The first layer speaks for the whole design. The test for an empty list must come before
    // front().
    return !IsRailJob() && !aoLayers.empty() && aoLayers.front().IsCrossSectionLayer();
}

ODM::DbJobC ImporterModelC::GetNewJobDefaults() const
{
    // Trimming after the cut also removes a blank that the cut has left at the end.
    const StringC strName = oJobProperties.strName.Left(ODM::DbJobC::MAX_NAME_SIZE).Trimmed();
    return {.strName = strName.IsEmpty() ? strName : CPI::MakeValidFileName(strName),
            .strDescription = "v" + QAF::AppVersionC().ToText(),
            .strCreator = "KVXImporters"};
}

void ImporterModelC::Reset()
{
    aoLayers.clear();
    aspAlignments.clear();
    const UTL::FileLengthUnitT* peUnit = oConfig.FindUnit();
    oJobProperties = {.eLinearUnit = peUnit ? *peUnit : UTL::FLU_Metre, .eJobType = oConfig.eJobType};
}

void ImporterModelC::SortCollections()
{
    CNV::SortByName(aspAlignments);
    // Stable, so layers of the same name keep their order.
    std::ranges::stable_sort(aoLayers, {}, &CNV::ElementC::GetName);
    for (CNV::LayerElmC& oLayer : aoLayers)
        oLayer.SortAlignments();
}

/// Of a design made of cross sections, every line goes in with its sections, unless only string-line layers offer it
/// and the surveyor uses none of them: which layer comes first by name must not decide that.
void ImporterModelC::PrepareActiveElements()
{
    // Without layers there is nothing to decide by, and the lines keep their state.
    if (aoLayers.empty())
        return;

    std::unordered_set<StringC> oNeeded;
    std::unordered_set<StringC> oOffered;
    bool bSectionsUsed = false;
    for (const CNV::LayerElmC& oLayer : aoLayers) {
        // Names are gathered from unused layers too, so this must come before the skip below.
        for (const CNV::AlignmentPtrC& spLine : oLayer.GetAlignments())
            oOffered.insert(spLine->GetName());
        if (!oLayer.IsActive())
            continue;
        bSectionsUsed = bSectionsUsed || oLayer.IsCrossSectionLayer();
        // Excluded names count as well: a line that a used layer leaves out is still made active.
        for (const std::vector<StringC>& astrNames : {oLayer.GetIncludedNames(), oLayer.GetExcludedNames()})
            oNeeded.insert(astrNames.begin(), astrNames.end());
    }
    const bool bOfSections = IsCrossSectionImport();
    for (const CNV::AlignmentPtrC& spLine : aspAlignments) {
        const bool bHasSections = !spLine->CrossSections().IsEmpty();
        // If the first layer holds string lines and is unused, but a later cross-section layer is
        // used, bSectionsUsed is true and each line with sections goes in, even if no used layer
        // names it.
        const bool bAsSection =
            bOfSections ? bHasSections || !oOffered.contains(spLine->GetName()) : bSectionsUsed && bHasSections;
        spLine->SetActive(oNeeded.contains(spLine->GetName()) || bAsSection);
    }
}

} // namespace KVI
