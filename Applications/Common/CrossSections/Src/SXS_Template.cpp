/*
 * Keeps a job's templates as attachments: one record for the collection, with the count and the
 * name last chosen, and one for each template with its elements. ReadTemplates builds a new list
 * beside the held one and replaces that at the end, while WriteTemplates deletes the stored
 * records and adds them all again. The field names carry the indexes of template and element, so
 * both directions must build them with the same helpers. The position in the list decides the
 * numbers, on reading as on writing.
 */
#include "SXS_Template.hpp"

#include "ODM_Accessor.hpp"
#include "ODM_Application.hpp"
#include "ODM_Code.hpp"
#include "UTL_Clock.hpp"
#include "UTL_Format.hpp"
#include "UTL_Verify.hpp"

namespace SXS {
namespace {

constexpr const char* COLLECTION_NAME = "SxsTemplates";
constexpr const char* TEMPLATE_NAME = "SxsTemplate";

/// Reads and writes the fields of one attachment. The names of its fields are made at run time.
class TemplateAccessorC : public ODM::DbGenericResultAccessorC {
public:
    using DbGenericResultAccessorC::DbGenericResultAccessorC;

    const char* GetTableName() const override { return "TemplateAccessor"; }
    bool HasDefaults() const override { return false; }

    // An absent field and an empty one both give nMissing, so the caller decides what a gap in the
    // record means.
    std::int64_t ReadInteger(const std::string& strField, std::int64_t nMissing) const
    {
        const auto oValue = ReadValue(strField);
        return oValue && !oValue->IsEmpty() ? oValue->ToInteger() : nMissing;
    }
    bool ReadBool(const std::string& strField, bool bMissing) const
    {
        const auto oValue = ReadValue(strField);
        return oValue && !oValue->IsEmpty() ? oValue->ToBool() : bMissing;
    }
    StringC ReadText(const std::string& strField) const
    {
        const auto oValue = ReadValue(strField);
        return oValue && !oValue->IsEmpty() ? oValue->ToText() : StringC();
    }
    // The value is stored with 32 bits; the counts, numbers and types written here lie far below
    // that limit.
    void WriteInteger(const std::string& strField, std::int64_t nValue)
    {
        WriteValue(strField, ODM::DbValueC(static_cast<std::int32_t>(nValue)));
    }
};

// Index 3 with "_AttrNum" gives "03_AttrNum".
std::string TemplateField(unsigned nTemplate, const char* szSuffix)
{
    return UTL::Format("%02u%s", nTemplate, szSuffix).Utf8();
}

// Template index 3 and element index 11 with "_CodeType" give "0311_CodeType". Both are 0-based,
// so this is the element that carries number 12.
std::string ElementField(unsigned nTemplate, unsigned nElement, const char* szSuffix)
{
    return UTL::Format("%02u%02u%s", nTemplate, nElement, szSuffix).Utf8();
}

StringC TemplateAttachmentName(unsigned nTemplate)
{
    return UTL::Format("%s%02u", TEMPLATE_NAME, nTemplate);
}

// Types other than 2 and 4 are looked up as point codes, 0 and 5 included.
ODM::DbCodeC::TypeT ToJobCodeType(int nStored)
{
    return nStored == ECT_Free         ? ODM::DbCodeC::CT_Free
           : nStored == ECT_LineOrArea ? ODM::DbCodeC::CT_LineOrArea
                                       : ODM::DbCodeC::CT_Point;
}

/// A thematic code that the job does not know is read as none; a free code is free text.
void CheckCode(const ODM::DbDatabaseC& oJob, TemplateElementC& oElement)
{
    // Just the name is cleared; the code type, the timing and the attribute of the element stay as
    // they were read.
    if (oElement.HasCode() && oElement.m_eCodeType != ECT_Free &&
        !ODM::FindCode(oJob, ToJobCodeType(oElement.m_eCodeType), oElement.m_strCodeName))
        oElement.m_strCodeName.Clear();
}

TemplateElementC ReadElement(const TemplateAccessorC& oRecord, unsigned nTemplate, unsigned nElement)
{
    TemplateElementC oElement;
    oElement.m_ucNumber =
        static_cast<unsigned>(oRecord.ReadInteger(ElementField(nTemplate, nElement, "_ElementNo"), 255));
    // The stored number is checked but not used: an element stored as 7 at index 2 becomes number
    // 3, and a missing number, read as 255, is replaced in the same way.
    VERIFY(oElement.m_ucNumber == nElement + 1);
    oElement.m_ucNumber = nElement + 1;
    oElement.m_eCodeType = static_cast<int>(oRecord.ReadInteger(ElementField(nTemplate, nElement, "_CodeType"), 0));
    oElement.m_eCodingRecCode =
        static_cast<int>(oRecord.ReadInteger(ElementField(nTemplate, nElement, "_RecFreeCode"), 0));
    oElement.m_strAttribute = oRecord.ReadText(ElementField(nTemplate, nElement, "_AttrValue"));
    // A missing field reads as fixed.
    oElement.m_bAttributeFixed = oRecord.ReadBool(ElementField(nTemplate, nElement, "_AttrFixed"), true);
    oElement.m_strCodeName = oRecord.ReadText(ElementField(nTemplate, nElement, "_CodeName"));
    return oElement;
}

void WriteElement(TemplateAccessorC& oRecord, unsigned nTemplate, unsigned nElement, const TemplateElementC& oElement)
{
    oRecord.WriteInteger(ElementField(nTemplate, nElement, "_ElementNo"), oElement.m_ucNumber);
    oRecord.WriteInteger(ElementField(nTemplate, nElement, "_CodeType"), oElement.m_eCodeType & 0xFF);
    oRecord.WriteInteger(ElementField(nTemplate, nElement, "_RecFreeCode"), oElement.m_eCodingRecCode & 0xFF);
    oRecord.WriteValue(ElementField(nTemplate, nElement, "_CodeName"), oElement.m_strCodeName);
    // An empty attribute is left out. The record is newly added, so no former value can remain in
    // it, and ReadText gives an empty text for the missing field.
    if (!oElement.m_strAttribute.IsEmpty())
        oRecord.WriteValue(ElementField(nTemplate, nElement, "_AttrValue"), oElement.m_strAttribute);
    oRecord.WriteValue(ElementField(nTemplate, nElement, "_AttrFixed"), ODM::DbValueC(oElement.m_bAttributeFixed));
}

ODM::AttachmentRefC AddAttachment(const ODM::DbDatabaseC& oJob, const StringC& strName)
{
    return oJob.Add(ODM::DbAttachmentC{.strName = strName});
}

} // namespace

SxsCodeTypeE GetCodeType(int nStoredType)
{
    if (nStoredType == ECT_Free)
        return SCT_FreeCode;
    // Other numbers, such as 0, are undefined; the element editor then offers the thematic codes.
    return nStoredType >= 3 && nStoredType <= 5 ? SCT_ThematicCodes : SCT_Undefined;
}

void TemplateC::Renumber()
{
    // Needed after elements are inserted or erased, because the editors find an element's place
    // again from its number.
    for (std::size_t ulIndex = 0; ulIndex < m_vecElements.size(); ++ulIndex)
        m_vecElements[ulIndex].m_ucNumber = static_cast<unsigned>(ulIndex + 1);
}

// The comparison is exact. The caller gets a copy, so changes to it do not reach the list, and
// oTemplate is left untouched when nothing is found.
SxsStatusE TemplateCollectionC::FindTemplate(const StringC& strName, TemplateC& oTemplate, unsigned* pucIndex) const
{
    if (pucIndex)
        *pucIndex = 255;
    if (strName.IsEmpty())
        return Sxs_NotFound;
    const auto itFound = std::ranges::find(m_vecTemplates, strName, &TemplateC::m_strName);
    if (itFound == m_vecTemplates.end())
        return Sxs_NotFound;
    oTemplate = *itFound;
    if (pucIndex)
        *pucIndex = static_cast<unsigned>(itFound - m_vecTemplates.begin());
    return Sxs_Ok;
}

SxsStatusE TemplateCollectionC::ReadTemplates()
{
    if (!m_oJob.IsOpen())
        return Sxs_NoDatabase;
    // Filled apart from m_vecTemplates, so an exception on the way leaves the held templates, the
    // last name and the count as they were.
    std::vector<TemplateC> vecRead;
    const ODM::AttachmentRefC oCollection = ODM::FindAttachment(m_oJob, COLLECTION_NAME);
    const TemplateAccessorC oRecord(oCollection);
    // A job without the collection record has no templates, which is a successful read. A negative
    // count becomes a huge unsigned one and is cut to 50 below.
    unsigned nCount = oCollection ? static_cast<unsigned>(oRecord.ReadInteger("_NumOfTemplates", 0)) : 0;
    if (!VERIFY(nCount <= MAX_NUM_OF_TEMPLATES))
        nCount = MAX_NUM_OF_TEMPLATES;
    for (unsigned nTemplate = 0; nTemplate < nCount; ++nTemplate) {
        const ODM::AttachmentRefC oAttachment = ODM::FindAttachment(m_oJob, TemplateAttachmentName(nTemplate));
        const TemplateAccessorC oTemplateRecord(oAttachment);
        TemplateC oTemplate;
        oTemplate.m_strName = oTemplateRecord.ReadText(TemplateField(nTemplate, "_TemplateName"));
        oTemplate.m_ucAttributeNum =
            static_cast<unsigned>(oTemplateRecord.ReadInteger(TemplateField(nTemplate, "_AttrNum"), 0));
        oTemplate.m_bShowAttribute = oTemplateRecord.ReadBool(TemplateField(nTemplate, "_ShowAttr"), false);
        auto nElements =
            static_cast<unsigned>(oTemplateRecord.ReadInteger(TemplateField(nTemplate, "_NumOfElements"), 0));
        if (!VERIFY(nElements <= MAX_NUM_OF_ELEMENTS_IN_TEMPLATE))
            nElements = MAX_NUM_OF_ELEMENTS_IN_TEMPLATE;
        for (unsigned nElement = 0; nElement < nElements; ++nElement) {
            TemplateElementC oElement = ReadElement(oTemplateRecord, nTemplate, nElement);
            oElement.m_ucAttributeNum = oTemplate.m_ucAttributeNum;
            oElement.m_bShowAttribute = oTemplate.m_bShowAttribute;
            CheckCode(m_oJob, oElement);
            oTemplate.m_vecElements.push_back(oElement);
        }
        // A template without elements is no template.
        if (!oTemplate.m_vecElements.empty())
            vecRead.push_back(std::move(oTemplate));
    }
    // Templates without elements were dropped, so indexes can move up: of three stored templates
    // with an empty second one, two remain, and the third gets index 1.
    m_vecTemplates = std::move(vecRead);
    m_strTemplateNameLast = oCollection ? oRecord.ReadText("TemplateNameLast") : StringC();
    m_ucNumOfTemplatesRead = static_cast<unsigned>(m_vecTemplates.size());
    return Sxs_Ok;
}

SxsStatusE TemplateCollectionC::WriteTemplates()
{
    if (!m_oJob.IsOpen())
        return Sxs_NoDatabase;
    // Checked before anything is deleted, so a list that is too long leaves the job's records
    // alone.
    if (!VERIFY(m_vecTemplates.size() <= MAX_NUM_OF_TEMPLATES))
        return Sxs_Failed;
    // All 50 possible names are tried, not just those in the list: when 10 templates have shrunk
    // to 7, "SxsTemplate07" to "SxsTemplate09" must go too.
    for (unsigned nTemplate = 0; nTemplate < MAX_NUM_OF_TEMPLATES; ++nTemplate)
        if (const ODM::AttachmentRefC oOld = ODM::FindAttachment(m_oJob, TemplateAttachmentName(nTemplate)))
            oOld.Delete();
    if (const ODM::AttachmentRefC oOld = ODM::FindAttachment(m_oJob, COLLECTION_NAME))
        oOld.Delete();

    for (unsigned nTemplate = 0; nTemplate < m_vecTemplates.size(); ++nTemplate) {
        TemplateC& oTemplate = m_vecTemplates[nTemplate];
        // Here the old records are already deleted, so the caller's transaction has to bring them
        // back.
        if (!VERIFY(oTemplate.m_vecElements.size() <= MAX_NUM_OF_ELEMENTS_IN_TEMPLATE))
            return Sxs_Failed;
        // Numbers and attribute copies are brought into line in memory as well, so the held list
        // equals what a later read gives for them.
        oTemplate.Renumber();
        TemplateAccessorC oRecord(AddAttachment(m_oJob, TemplateAttachmentName(nTemplate)));
        for (unsigned nElement = 0; nElement < oTemplate.m_vecElements.size(); ++nElement) {
            TemplateElementC& oElement = oTemplate.m_vecElements[nElement];
            oElement.m_ucAttributeNum = oTemplate.m_ucAttributeNum;
            oElement.m_bShowAttribute = oTemplate.m_bShowAttribute;
            WriteElement(oRecord, nTemplate, nElement, oElement);
        }
        oRecord.WriteInteger(TemplateField(nTemplate, "_NumOfElements"),
                             static_cast<std::int64_t>(oTemplate.m_vecElements.size()));
        oRecord.WriteValue(TemplateField(nTemplate, "_TemplateName"), oTemplate.m_strName);
        oRecord.WriteInteger(TemplateField(nTemplate, "_AttrNum"), oTemplate.m_ucAttributeNum);
        oRecord.WriteValue(TemplateField(nTemplate, "_ShowAttr"), ODM::DbValueC(oTemplate.m_bShowAttribute));
    }
    // The former record was deleted above, so the name last chosen has to be written again along
    // with the count, or it would be lost.
    TemplateAccessorC oCollection(AddAttachment(m_oJob, COLLECTION_NAME));
    oCollection.WriteInteger("_NumOfTemplates", static_cast<std::int64_t>(m_vecTemplates.size()));
    oCollection.WriteValue("TemplateNameLast", m_strTemplateNameLast);
    m_ucNumOfTemplatesRead = static_cast<unsigned>(m_vecTemplates.size());
    return Sxs_Ok;
}

void TemplateCollectionC::WriteTemplateNameLastUsed()
{
    // The templates and their count are left alone. A record that is added here holds no count,
    // which ReadTemplates takes as 0 templates.
    ODM::AttachmentRefC oCollection = ODM::FindAttachment(m_oJob, COLLECTION_NAME);
    if (!oCollection)
        oCollection = AddAttachment(m_oJob, COLLECTION_NAME);
    TemplateAccessorC(oCollection).WriteValue("TemplateNameLast", m_strTemplateNameLast);
}

double TemplateElementC::GetFreeCodeTime(double dPointTime) const
{
    // Times are in days, so a tenth of a second is 0.1 / 86400, about 0.00000116.
    constexpr double FREE_CODE_OFFSET = 0.1 / UTL::SECONDS_PER_DAY;
    VERIFY(CRC_Undefined != m_eCodingRecCode);
    return m_eCodingRecCode == CRC_BeforeMeas ? dPointTime - FREE_CODE_OFFSET : dPointTime + FREE_CODE_OFFSET;
}

} // namespace SXS
