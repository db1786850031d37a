/*
 * Reads a LandXML file from front to back into a DocumentC: alignments with their plans, start
 * chainages and sections, the layers, and the positions of certain elements; the job's properties
 * are filled on the way. Walk and Visit call each other down the tree, and ReadAlignment,
 * ReadLayerFeatures and ReadHeader take out what is used. They share Next, which reports progress
 * and ends the loops over it on a cancel. Since a plan is converted as it is read, a unit other
 * than metres that is stated after the first alignment makes ReadDocument read the file again,
 * with that unit from the start.
 */
#include "LandXml/LXML_Document.hpp"

#include "CNV_Error.hpp"
#include "CNV_LogTexts.hpp"
#include "LandXml/LXML_CoordGeom.hpp"
#include "Model/CNV_Parser.hpp"
#include "Model/CNV_XmlReading.hpp"
#include "UTL_Log.hpp"
#include "UTL_Scanner.hpp"
#include "Writer/CNV_LandXmlElements.hpp"
#include "XML_Constants.hpp"

namespace LXML {
namespace {

using CNV::NextChild;
using XML::DocObjectC;
using XML::DocObjectRefT;

bool IsFeature(const DocObjectC& oElement, const char* szCode)
{
    return oElement.GetLocalName() == "Feature" && oElement.GetAttributeOrEmpty("code").EqualsNoCase(szCode);
}

// Pieces that are blank are dropped, so "a, ,b" gives a and b. NameVertices cannot use this, as
// there the place in the list counts.
std::vector<StringC> SplitNames(const StringC& strList)
{
    std::vector<StringC> astrNames;
    for (const StringC& strPiece : strList.Split(',')) {
        if (StringC strName = strPiece.Trimmed(); !strName.IsEmpty())
            astrNames.push_back(std::move(strName));
    }
    return astrNames;
}

LayerData ReadLayerElement(const DocObjectC& oElement)
{
    // A missing "sorted" means no here. ReadLayerFeature has it the other way round for a stated
    // value: anything but "NO" means yes.
    const StringC strSorted = oElement.GetAttributeOrEmpty("sorted");
    return {oElement.GetNameOrEmpty(),
            oElement.GetAttributeOrEmpty("centreLine").Trimmed(),
            strSorted.EqualsNoCase("true") || strSorted == "1",
            SplitNames(oElement.GetAttributeOrEmpty("inclStringlines")),
            SplitNames(oElement.GetAttributeOrEmpty("excluded")),
            oElement.GetPosition()};
}

LayerData ReadLayerFeature(const DocObjectC& oFeature)
{
    LayerData oLayer;
    oLayer.astrIncluded = SplitNames(oFeature.GetText());
    // Properties may come in any order, and of a repeated one the last value holds, save for
    // "excluded": each of those adds one name, which is not split at commas.
    for (const DocObjectRefT& rProperty : oFeature.GetChildren()) {
        const StringC strLabel = rProperty->GetAttributeOrEmpty("label").ToLower();
        const StringC strValue = rProperty->GetAttributeOrEmpty("value").Trimmed();
        if (strLabel == "name")
            oLayer.strName = strValue;
        else if (strLabel == "centerline" || strLabel == "centreline")
            oLayer.strCentreline = strValue;
        else if (strLabel == "sorted")
            oLayer.bSorted = !strValue.EqualsNoCase("NO");
        else if (strLabel == "excluded")
            oLayer.astrExcluded.push_back(strValue);
    }
    return oLayer;
}

void NameVertices(CNV::CrSection& oSection, const StringC& strList)
{
    // Names go to vertices by place, so pieces are neither trimmed nor dropped. Where the counts
    // differ, the smaller sets the limit: with 5 vertices and 3 names, the last 2 vertices stay as
    // they were.
    const std::vector<StringC> astrNames = strList.Split(',');
    if (astrNames.size() != oSection.aoVertices.size())
        UTL::Log::Instance().Warning(UTL::Format(CNV::LOG_VERTEX_NAMES_DIFFER, oSection.dChainage,
                                                 oSection.aoVertices.size(), astrNames.size()));
    for (std::size_t i = 0; i < std::min(astrNames.size(), oSection.aoVertices.size()); ++i)
        oSection.aoVertices[i].SetName(astrNames[i]);
}

/// 0 where the file states none; none where what it states is not wholly a number, as "12,5", which begins with 12.
std::optional<double> FindChainage(const DocObjectC& oElement, std::string_view strAttribute)
{
    const StringC* pstrValue = oElement.GetAttribute(strAttribute);
    if (!pstrValue)
        return 0.0;
    const std::string strValue = pstrValue->Utf8();
    UTL::ScannerC oScanner(strValue);
    const std::optional<double> oChainage = oScanner.Number();
    return oChainage && oScanner.Rest().empty() ? oChainage : std::nullopt;
}

/// Without its start, every chainage of the line would be wrong: the design is refused.
double ReadStartChainage(const DocObjectC& oAlignment, const StringC& strName)
{
    constexpr std::string_view ATTRIBUTE = "staStart";
    if (const std::optional<double> oChainage = FindChainage(oAlignment, ATTRIBUTE))
        return *oChainage;
    // Not null here: FindChainage gives 0 for a missing attribute, and nothing only for one that
    // it cannot read.
    const StringC* pstrValue = oAlignment.GetAttribute(ATTRIBUTE);
    const auto ulPosition = oAlignment.GetPosition();
    CNV::LogBadData(ulPosition);
    throw CNV::ErrorC::At(ulPosition, UTL::Format(CNV::M_BAD_ELEMENT, oAlignment.GetLocalName(), strName, ulPosition,
                                                  UTL::Format(CNV::M_BAD_CHAINAGE, ATTRIBUTE, *pstrValue)));
}

CNV::CrSection ReadSurface(const DocObjectC& oSurface, double dChainage)
{
    CNV::CrSection oSection{dChainage};
    for (const DocObjectRefT& rChild : oSurface.GetChildren()) {
        if (rChild->GetLocalName() == "PntList2D") {
            // A point left out would change the shape of the section: the design is refused, as for an element.
            const std::optional<std::vector<double>> oValues = ReadNumbers(rChild->GetText());
            if (!oValues || oValues->size() % 2 != 0) {
                CNV::LogBadData(rChild->GetPosition());
                throw CNV::ErrorC::At(rChild->GetPosition());
            }
            // Each pair is an offset and a height: "-3.5 0.1 0 0.2" makes two vertices, at -3.5
            // with height 0.1 and at 0 with height 0.2.
            for (std::size_t i = 0; i + 1 < oValues->size(); i += 2)
                oSection.aoVertices.emplace_back(StringC(), (*oValues)[i], (*oValues)[i + 1]);
        } else if (IsFeature(*rChild, CNV::FEATURE_VERTEX_NAME)) {
            // Names reach the vertices read so far, so the point list has to stand before this
            // feature.
            NameVertices(oSection, rChild->GetText());
        } else if (IsFeature(*rChild, CNV::FEATURE_VERTEX_CONNECTIONS)) {
            oSection.oConnections.bStatedByFile = true;
        }
    }
    return oSection;
}

// Serves for one Read, which moves the document out; a second pass takes a new reader.
class DocumentReaderC {
public:
    /// With the unit of a file read before, which holds from the start.
    DocumentReaderC(const StringC& strPath, CNV::JobPropertiesC& oProperties, CNV::ProgressI& oProgress,
                    std::optional<UTL::FileLengthUnitT> oUnit)
        : m_oController(strPath), m_oProperties(oProperties), m_oCounter(oProgress, m_oController.GetFileSize())
    {
        m_oController.SetDefaultCreator(XML::Create<CNV::BranchC>);
        // This marks the unit as taken, so SetUnit passes over those in the file and no late unit
        // can arise.
        if (oUnit)
            TakeUnit(*oUnit);
    }

    /// The unit that the file states after alignments already read in metres.
    std::optional<UTL::FileLengthUnitT> GetLateUnit() const { return m_bCancelled ? std::nullopt : m_oLateUnit; }

    DocumentC Read()
    {
        const DocObjectRefT rRoot = m_oController.GetRoot();
        // Walk visits the children of the root but not the root itself, so its tag is tested here.
        // Even for a maker root the walk starts as outside a maker block, or no alignment of such
        // a file would be read.
        m_oDocument.bIsOlvaneFile = rRoot->GetLocalName() == XML::MAKER_ROOT;
        Walk(*rRoot, false);
        if (!m_bCancelled)
            m_oController.ReadNext(); // a fault after the root's end is one too
        return std::move(m_oDocument);
    }

private:
    /// Also the place where progress is reported: after a cancel no element has further children.
    DocObjectRefT Next(const DocObjectC& oParent)
    {
        m_bCancelled = m_bCancelled || !m_oCounter.SetPosition(m_oController.GetPosition());
        return m_bCancelled ? DocObjectRefT() : NextChild(oParent);
    }

    void Walk(const DocObjectC& oParent, bool bInMakerBlock)
    {
        while (const DocObjectRefT rChild = Next(oParent)) {
            if (!bInMakerBlock && oParent.GetLocalName() == "Alignments" && rChild->GetLocalName() == "Alignment")
                ReadAlignment(*rChild);
            else
                Visit(*rChild, bInMakerBlock);
        }
    }

    void Visit(const DocObjectC& oElement, bool bInMakerBlock)
    {
        const std::string_view strTag = oElement.GetLocalName();
        // Returning before the Walk leaves out what is below these. The points of "CgPoints" are
        // thus not kept, and AppendSegment refuses a curve or spiral that gives its points only by
        // "pntRef".
        if (strTag == "Surface" || strTag == "Survey" || strTag == "CgPoints")
            return;
        if (IsFeature(oElement, CNV::FEATURE_LAYERS))
            return ReadLayerFeatures(oElement);

        // bInMakerBlock is a copy, so setting it holds for the branch below this element and not
        // for its siblings. Inside, headers are passed over, so that a project or a unit there
        // cannot replace the one of the file.
        if (strTag == "KVXStringLineLayer")
            m_oDocument.aoLayers.push_back(ReadLayerElement(oElement));
        else if (strTag == XML::MAKER_ROOT)
            m_oDocument.bIsOlvaneFile = bInMakerBlock = true;
        else if (!bInMakerBlock)
            ReadHeader(oElement);
        Walk(oElement, bInMakerBlock);
    }

    void ReadHeader(const DocObjectC& oElement)
    {
        const auto Take = [&](std::string_view strAttribute, StringC& strTarget) {
            if (const StringC* pstrValue = oElement.GetAttribute(strAttribute))
                strTarget = *pstrValue;
        };
        const std::string_view strTag = oElement.GetLocalName();
        if (strTag == "Project") {
            Take("name", m_oProperties.strName);
            Take("desc", m_oProperties.strDescription);
        } else if (strTag == "Author") {
            Take("createdBy", m_oProperties.strAuthor);
        } else if ((strTag == "Metric" || strTag == "Imperial") && oElement.GetAttribute("linearUnit")) {
            SetUnit(oElement, oElement.GetAttributeOrEmpty("linearUnit").Trimmed());
        } else if (strTag == "Alignments") {
            m_oDocument.alAlignmentGroups.push_back(oElement.GetPosition());
        }
    }

    /// The first unit holds, as it does for the job. One that is not known makes every figure unknown.
    void SetUnit(const DocObjectC& oElement, const StringC& strName)
    {
        if (m_bUnitTaken)
            return;
        const bool bMetre = strName.EqualsNoCase("meter") || strName.EqualsNoCase("metre");
        const std::optional<UTL::FileLengthUnitT> oUnit =
            bMetre ? std::optional(UTL::FLU_Metre) : UTL::FindLandXmlUnit(strName.Utf8());
        if (!oUnit) {
            CNV::LogBadData(oElement.GetPosition());
            throw CNV::ErrorC::At(oElement.GetPosition(), UTL::Format(CNV::M_UNKNOWN_UNIT, strName));
        }
        // Alignments read until now were taken at a factor of 1, as metres. If the file then
        // states feet, their plans are too large and the unit is kept for a second pass; if it
        // states metres, they hold as they are.
        if (!m_oDocument.aoAlignments.empty() && *oUnit != UTL::FLU_Metre)
            m_oLateUnit = *oUnit;
        TakeUnit(*oUnit);
    }

    void TakeUnit(UTL::FileLengthUnitT eUnit)
    {
        m_bUnitTaken = true;
        // The factor has to come from the file's unit and not from the job's, as the two differ
        // for miles: figures are converted from miles, while the job is set to feet.
        m_dUnitFactor = CNV::LinearUnitFactor(eUnit);
        m_oProperties.eLinearUnit = eUnit == UTL::FLU_Mile ? UTL::FLU_Foot : eUnit;
    }

    void ReadLayerFeatures(const DocObjectC& oCollection)
    {
        m_oDocument.alLayerFeatures.push_back(oCollection.GetPosition());
        while (const DocObjectRefT rFeature = Next(oCollection)) {
            // Process has to come before GetText, as it reads the branch that holds the text. A
            // layer feature whose text is blank makes no layer.
            if (IsFeature(*rFeature, CNV::FEATURE_LAYER) && rFeature->Process() &&
                !rFeature->GetText().Trimmed().IsEmpty())
                m_oDocument.aoLayers.push_back(ReadLayerFeature(*rFeature));
        }
    }

    void ReadAlignment(const DocObjectC& oElement)
    {
        AlignmentSourceC oSource{GMP::MakeCounted<CNV::AlignmentElmC>(oElement.GetNameOrEmpty()),
                                 oElement.GetNameOrEmpty(), oElement.GetPosition()};
        CNV::AlignmentElmC& oAlignment = *oSource.spAlignment;
        // The line begins at distance 0 with its start chainage, converted like the plan:
        // "staStart" 1000 at a factor of 0.3048 gives 304.8.
        oAlignment.AddStation({0, ReadStartChainage(oElement, oSource.strXmlName) * m_dUnitFactor});
        while (const DocObjectRefT rChild = Next(oElement)) {
            if (rChild->GetLocalName() == "CoordGeom") {
                ReadPlan(*rChild, oAlignment);
            } else if (rChild->GetLocalName() == "CrossSects") {
                oSource.alCrossSects.push_back(rChild->GetPosition());
                ReadCrossSections(*rChild, oAlignment.CrossSections());
            } else if (rChild->GetLocalName() == "Profile") {
                // Heights are not read here: the place of the profile is noted, and one profile
                // with a design among several is enough for the flag.
                oSource.alProfiles.push_back(rChild->GetPosition());
                oSource.bHasDesignProfile = HoldsDesignProfile(*rChild) || oSource.bHasDesignProfile;
            } else {
                Visit(*rChild, false);
            }
        }
        oSource.bLinked = oAlignment.CrossSections().IsLinked();

        UTL::Log::Instance().Info(UTL::Format(CNV::LOG_ALIGNMENT_READ, oSource.strXmlName));
        // The first alignment of a name is kept. A later one has been read in full all the same,
        // but only its position is noted.
        if (m_oXmlNames.insert(oSource.strXmlName).second) {
            m_oDocument.aoAlignments.push_back(std::move(oSource));
        } else {
            UTL::Log::Instance().Warning(UTL::Format(CNV::LOG_SECOND_ALIGNMENT, oSource.strXmlName));
            m_oDocument.alRepeatedAlignments.push_back(oSource.lPosition);
        }
    }

    /// A profile of the ground alone (ProfSurf) gives the design no heights.
    bool HoldsDesignProfile(const DocObjectC& oProfile)
    {
        bool bHolds = false;
        while (const DocObjectRefT rChild = Next(oProfile))
            bHolds = bHolds || rChild->GetLocalName() == "ProfAlign";
        return bHolds;
    }

    void ReadPlan(const DocObjectC& oCoordGeom, CNV::AlignmentElmC& oAlignment)
    {
        while (const DocObjectRefT rSegment = Next(oCoordGeom)) {
            // AppendSegment needs the children of the element, which Process reads. Segments join
            // the plan in file order, and one that is refused ends the whole read.
            rSegment->Process();
            AppendSegment(*rSegment, m_dUnitFactor, oAlignment);
        }
    }

    void ReadCrossSections(const DocObjectC& oCrossSects, CNV::CrLayerCollection& oLayers)
    {
        while (const DocObjectRefT rStation = Next(oCrossSects)) {
            // A station without "sta" counts as 0. One that cannot be read costs just its own
            // sections, whereas a bad "staStart" ends the read.
            const double dChainage = FindChainage(*rStation, "sta").value_or(UNDEFINED);
            if (IsUndefined(dChainage))
                CNV::LogBadData(rStation->GetPosition());
            // With NextChild in place of Next, a cancel takes effect between stations, and a
            // station once begun is read to its end.
            while (const DocObjectRefT rSurface = NextChild(*rStation)) {
                if (!IsUndefined(dChainage) && rSurface->GetLocalName() == "CrossSectSurf" && rSurface->Process())
                    oLayers.AddCrossSection(ReadSurface(*rSurface, dChainage), rSurface->GetNameOrEmpty());
            }
        }
    }

    // Stands before m_oCounter, whose initialiser asks it for the file size.
    XML::ControllerC m_oController;
    CNV::JobPropertiesC& m_oProperties;
    CNV::ProgressCounterC m_oCounter;
    DocumentC m_oDocument;
    std::unordered_set<StringC> m_oXmlNames;
    double m_dUnitFactor = 1.0;
    bool m_bUnitTaken = false;
    std::optional<UTL::FileLengthUnitT> m_oLateUnit;
    bool m_bCancelled = false;
};

} // namespace

DocumentC ReadDocument(const StringC& strPath, CNV::JobPropertiesC& oProperties, CNV::ProgressI& oProgress)
{
    try {
        DocumentReaderC oReader(strPath, oProperties, oProgress, std::nullopt);
        DocumentC oDocument = oReader.Read();
        // After a cancel there is no late unit, so the file is not read again.
        if (const std::optional<UTL::FileLengthUnitT> oUnit = oReader.GetLateUnit()) {
            // Rare enough that reading twice costs less than holding every figure of the file until its end.
            UTL::Log::Instance().Info(CNV::LOG_LATE_UNIT);
            // The document is replaced whole, so that nothing of the first pass, taken as metres,
            // is left in it.
            oDocument = DocumentReaderC(strPath, oProperties, oProgress, oUnit).Read();
        }
        return oDocument;
    } catch (const XML::XmlErrorC& oError) {
        throw CNV::ErrorC(CNV::ErrorC::EC_General, oError.what());
    }
}

} // namespace LXML
