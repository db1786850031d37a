/*
 * Reads a design from up to three files into one alignment. The centreline comes first, and
 * without it nothing is added; profile and sections are optional. The profile is read before the
 * sections, because these supply the heights only where it gave none.
 */
#include "Formats/CAR_CarlsonParser.hpp"

#include "Formats/CAR_Files.hpp"

namespace CAR {

void CarlsonParser::Read(CNV::JobPropertiesC& oProperties, CNV::ProgressI& oProgress)
{
    oProgress.SetStatus(CNV::PS_ReadingAlignment);
    const auto spAlignment = GMP::MakeCounted<CNV::AlignmentElmC>(CNV::GetNameFromPath(GetFileName()));
    ReadCentrelineFile(GetFileName(), oProperties.eLinearUnit, *spAlignment);
    if (spAlignment->IsEmpty())
        return;

    Alignments().push_back(spAlignment);
    if (!m_strProfileFile.IsEmpty())
        ReadProfileFile(m_strProfileFile, oProperties.eLinearUnit, *spAlignment);
    if (!m_strSectionFile.IsEmpty())
        AddSections(spAlignment, oProperties.eLinearUnit, oProgress);
}

void CarlsonParser::AddSections(const CNV::AlignmentPtrC& spAlignment, UTL::FileLengthUnitT eUnit,
                                CNV::ProgressI& oProgress)
{
    CNV::CrLayerCollection& oSections = spAlignment->CrossSections();
    CNV::CrLayer oRead = ReadSectionFile(m_strSectionFile, eUnit, oProgress);
    // Asked before the move below, which takes the sections out of oRead.
    SetSectionFileEmpty(oRead.aoSections.empty());
    oSections.AddCrossSectionLayer(std::move(oRead));
    if (oSections.IsEmpty())
        return;

    oSections.LinkVertices(oProgress);
    const CNV::CrLayer& oSurface = oSections.GetLayers().front();
    // True without a profile file, and also when that file held no usable profile.
    if (spAlignment->GetVerticalAlignment().IsEmpty()) {
        CNV::ProgressC oUnwatched;
        spAlignment->CreateVerticalFromCrossSections(oSurface, oUnwatched);
    }
    AddCrossSectionLayer(oSurface.strName);
    // AddCrossSectionLayer has just put the new layer at the back, so nothing may come between the
    // two calls.
    Layers().back().SetCenterline(spAlignment);
}

} // namespace CAR
