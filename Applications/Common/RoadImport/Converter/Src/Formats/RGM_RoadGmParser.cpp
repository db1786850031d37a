/*
 * Reads a RoadGM file into the parser's alignments, cross sections and layers. RoadGmParserC::Read
 * takes DocumentReaderC through two passes whose order is fixed: ReadAlignments builds plans and
 * profiles and keeps them by name, and ReadSections looks those names up to place the sections.
 * Both passes move through the file by Next, which also reports progress and ends them on a
 * cancel. After that the names are made usable, and either the sections are linked or, where there
 * are none, one default layer takes all alignments.
 */
#include "Formats/RGM_RoadGmParser.hpp"

#include "CNV_Error.hpp"
#include "CNV_LogTexts.hpp"
#include "Formats/RGM_Elements.hpp"
#include "Model/CNV_XmlReading.hpp"
#include "UTL_Log.hpp"

namespace RGM {
namespace {

using CNV::AlignmentPtrC;
using XML::DocObjectC;
using XML::DocObjectRefT;

/// Reads the file twice, since its sections need the alignments, wherever those stand.
class DocumentReaderC {
public:
    DocumentReaderC(const StringC& strPath, CNV::JobPropertiesC& oProperties, CNV::ProgressI& oProgress,
                    CNV::AlignmentCollectionT& aspAlignments)
        : m_oController(strPath), m_oProperties(oProperties), m_oCounter(oProgress, m_oController.GetFileSize()),
          m_aspAlignments(aspAlignments)
    {
        m_oController.SetDefaultCreator(XML::Create<CNV::BranchC>);
    }

    // Fills the maps that AddVt and ReadSections search. Without "rgm:RoadGm" it adds no
    // alignment, and Read then ends without a second pass.
    void ReadAlignments()
    {
        const DocObjectRefT rRoot = m_oController.GetRoot();
        const DocObjectRefT rRoadGm = Next(*rRoot, "rgm:RoadGm");
        if (!rRoadGm)
            return;
        if (const StringC* pstrName = rRoadGm->GetAttribute("RouteName"))
            m_oProperties.strName = *pstrName;
        while (const DocObjectRefT rGroup = Next(*rRoadGm, "rgm:Alignments")) {
            while (const DocObjectRefT rAlignment = Next(*rGroup, "rgm:Alignment"))
                ReadAlignment(*rAlignment);
        }
    }

    /// Reports the name of each build form.
    void ReadSections(const std::function<void(const StringC&)>& fnOnForm)
    {
        const DocObjectRefT rRoot = m_oController.GetRoot();
        while (const DocObjectRefT rXSections = Next(*rRoot, "tsf:XSections")) {
            const StringC strAlignment = rXSections->GetAttributeOrEmpty("refAlign");
            const AlignmentPtrC spAlignment = CNV::FindAlignment(strAlignment, m_aspAlignments);
            const auto itVertical = m_oVerticals.find(rXSections->GetAttributeOrEmpty("refVertical"));
            // The exchange stands first, so the flag is set even where this element is then left
            // out: at most one "tsf:XSections" gives sections. They go to the alignment of
            // "refAlign", while their heights come from the profile of "refVertical".
            if (std::exchange(m_bSectionsRead, true) || !spAlignment || itVertical == m_oVerticals.end()) {
                UTL::Log::Instance().Warning(UTL::Format(CNV::LOG_SECTIONS_LEFT_OUT, strAlignment));
                continue;
            }
            SectionBuilderC oBuilder(spAlignment->CrossSections(), itVertical->second->GetVerticalAlignment(),
                                     m_oProperties.eLinearUnit);
            while (const DocObjectRefT rXSection = Next(*rXSections, "tsf:XSection")) {
                rXSection->Process();
                std::ranges::for_each(oBuilder.Add(*rXSection), fnOnForm);
            }
            // SectionBuilderC holds back the last form of each name, which would be lost without
            // this call.
            oBuilder.Finish();
        }
    }

private:
    /// The next child of that tag, or of any; none after a cancel.
    DocObjectRefT Next(const DocObjectC& oParent, const char* szTag = nullptr)
    {
        // To the caller a cancel looks like the end of the children, so the loops over Next run
        // out and what was read so far stays.
        while (m_oCounter.SetPosition(m_oController.GetPosition())) {
            const DocObjectRefT rChild = CNV::NextChild(oParent);
            if (!rChild || !szTag || rChild->GetTag() == szTag)
                return rChild;
        }
        return {};
    }

    void ReadAlignment(const DocObjectC& oAlignment)
    {
        while (const DocObjectRefT rChild = Next(oAlignment)) {
            if (rChild->GetTag() == "rgm:Horizontal" && rChild->Process())
                AddHz(*rChild, oAlignment.GetAttributeOrEmpty("Name"));
            else if (rChild->GetTag() == "rgm:Vertical" && rChild->Process())
                AddVt(*rChild);
        }
    }

    void AddHz(const DocObjectC& oHorizontal, const StringC& strAlignment)
    {
        const StringC strName = oHorizontal.GetAttributeOrEmpty("Name");
        const auto spAlignment = GMP::MakeCounted<CNV::AlignmentElmC>(strAlignment.IsEmpty() ? strName : strAlignment);
        if (m_oHorizontals.contains(strName))
            return UTL::Log::Instance().Warning(UTL::Format(CNV::LOG_SECOND_HORIZONTAL, strAlignment, strName));
        const bool bBuilt = BuildHorizontal(oHorizontal, m_oProperties.eLinearUnit, *spAlignment);
        // A plan that failed is kept as null. A vertical that refers to it then finds the entry
        // and is dropped, whereas a name not in the map makes it an alignment of its own.
        m_oHorizontals.emplace(strName, bBuilt ? spAlignment : nullptr);
        if (bBuilt)
            m_aspAlignments.push_back(spAlignment);
    }

    /// A profile without a plan is an alignment of its own; one whose plan was dropped goes with it.
    void AddVt(const DocObjectC& oVertical)
    {
        const StringC strName = oVertical.GetAttributeOrEmpty("Name");
        const StringC strHorizontal = oVertical.GetAttributeOrEmpty("RefHorizontalName");
        if (strHorizontal.IsEmpty())
            return CNV::LogBadData(oVertical.GetPosition());
        const auto it = m_oHorizontals.find(strHorizontal);
        const AlignmentPtrC spAlignment =
            it != m_oHorizontals.end() ? it->second : GMP::MakeCounted<CNV::AlignmentElmC>(strName);
        if (!spAlignment)
            return;
        if (!spAlignment->GetVerticalAlignment().IsEmpty())
            return UTL::Log::Instance().Warning(UTL::Format(CNV::LOG_SECOND_PROFILE, strName));
        // A profile that fails to build is not entered in m_oVerticals, and a new alignment joins
        // the collection only if its name was free there. One found through its plan is in the
        // collection already.
        if (BuildVertical(oVertical, m_oProperties.eLinearUnit, *spAlignment) &&
            m_oVerticals.emplace(strName, spAlignment).second && it == m_oHorizontals.end())
            m_aspAlignments.push_back(spAlignment);
    }

    XML::ControllerC m_oController;
    CNV::JobPropertiesC& m_oProperties;
    CNV::ProgressCounterC m_oCounter;
    CNV::AlignmentCollectionT& m_aspAlignments;
    std::unordered_map<StringC, AlignmentPtrC> m_oHorizontals; ///< null for one that was dropped
    // By the name of the vertical, the alignment that holds its profile; never null, so
    // ReadSections can dereference it.
    std::unordered_map<StringC, AlignmentPtrC> m_oVerticals;
    bool m_bSectionsRead = false;
};

} // namespace

void RoadGmParserC::Read(CNV::JobPropertiesC& oProperties, CNV::ProgressI& oProgress)
{
    try {
        DocumentReaderC oReader(GetFileName(), oProperties, oProgress, Alignments());
        oReader.ReadAlignments();
        if (Alignments().empty())
            return;
        // A name comes once for each section that has the form, so AddCrossSectionLayer can get
        // the same name again.
        oReader.ReadSections([this](const StringC& strForm) { AddCrossSectionLayer(strForm); });
    } catch (const XML::XmlErrorC& oError) {
        throw CNV::ErrorC(CNV::ErrorC::EC_General, oError.what());
    }

    // A route without a name is called after the file, for the job that is proposed as for its layer.
    if (oProperties.strName.Trimmed().IsEmpty())
        oProperties.strName = CNV::GetNameFromPath(GetFileName());
    // This waits until the sections are read, as "refAlign" is matched against the names that the
    // file gives.
    CNV::GiveUsableNames(Alignments());
    if (!HasCrossSections())
        return CreateDefaultLayer(oProperties.strName);
    for (const AlignmentPtrC& spAlignment : Alignments())
        spAlignment->CrossSections().LinkVertices(oProgress);
}

/// Named after the route, as a layer of the other formats is.
void RoadGmParserC::CreateDefaultLayer(const StringC& strRoute)
{
    // Read has returned already if there is no alignment, so the layer gets at least one and
    // GetFirstAlignment has one to give.
    CNV::LayerElmC& oLayer = Layers().emplace_back(strRoute);
    for (const AlignmentPtrC& spAlignment : Alignments())
        oLayer.AddAlignment(spAlignment);
    oLayer.SetCenterline(oLayer.GetFirstAlignment());
}

} // namespace RGM
