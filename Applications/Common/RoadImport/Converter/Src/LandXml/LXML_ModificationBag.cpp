/*
 * Records changes to an XML file, then streams a copy of the file with those changes applied. The
 * adding, removing and renaming methods only fill two maps, one by element position and one by tag
 * and name; during Write, CopierC walks the source and consults both to copy, rename, drop or
 * replace an element. Positions must come from a read of the same source. Queued content functions
 * run inside Write, so whatever they refer to must live until then.
 */
#include "LandXml/LXML_ModificationBag.hpp"

#include "CNV_Error.hpp"
#include "CNV_LogTexts.hpp"
#include "UTL_Format.hpp"
#include "XML_Controller.hpp"

namespace LXML {

class ModificationBagC::CopierC {
public:
    CopierC(const ModificationBagC& oBag, const StringC& strPath, CNV::ProgressI& oProgress)
        : m_oBag(oBag), m_oController(oBag.m_strSource), m_oCounter(oProgress, m_oController.GetFileSize()),
          m_oWriter(strPath)
    {
    }

    void Run()
    {
        try {
            if (Copy(*m_oController.GetRoot()))
                m_oWriter.Close();
        } catch (const XML::XmlErrorC& oError) {
            throw CNV::ErrorC(CNV::ErrorC::EC_General,
                              UTL::Format(CNV::LOG_COPY_FAILED, oError.what(), m_oController.GetPosition()));
        }
    }

private:
    /// False if the surveyor cancelled.
    bool Copy(const XML::DocObjectC& oElement)
    {
        if (!m_oCounter.SetPosition(oElement.GetPosition()))
            return false;
        const ChangeC& oByName = FindByName(oElement);
        const ChangeC& oHere = Find(m_oBag.m_oAtPosition, oElement.GetPosition());
        // A dropped element is not descended into, so changes queued for elements inside it never
        // run. Its replacement is written whichever of the two lookups asked for the removal.
        if (oByName.bRemove || oHere.bRemove) {
            if (oHere.fnReplacement)
                oHere.fnReplacement(m_oWriter);
            return true;
        }

        m_oWriter.StartElement(oElement.GetTag().Utf8());
        if (const StringC* pstrName = oByName.oNewName ? &*oByName.oNewName : oElement.GetName())
            m_oWriter.AddAttribute("name", *pstrName);
        for (const XML::AttributeC& oAttribute : oElement.GetAttributes())
            m_oWriter.AddAttribute(oAttribute.strName.Utf8(), oAttribute.strValue);
        if (!CopyContent(oElement))
            return false;
        // Added content follows the element's own, in the order in which it was queued.
        for (const ContentT& fnChild : oHere.afnChildren)
            fnChild(m_oWriter);
        m_oWriter.EndElement();
        return true;
    }

    bool CopyContent(const XML::DocObjectC& oElement)
    {
        // The element's text grows as the read passes its children.
        for (std::size_t ulWritten = 0;;) {
            const XML::DocObjectRefT rChild = m_oController.GetNextChild(oElement);
            const std::string& strText = oElement.GetText().Utf8();
            // Only the new part of the text counts: with "ab" before a child and "ab cd" after it,
            // the second round starts at 2 and writes " cd". A stretch of mere white space is
            // dropped.
            if (strText.find_first_not_of(" \t\r\n", ulWritten) != std::string::npos)
                m_oWriter.WriteText(strText.substr(ulWritten));
            ulWritten = strText.size();
            if (!rChild)
                return true;
            if (!Copy(*rChild))
                return false;
        }
    }

    const ChangeC& FindByName(const XML::DocObjectC& oElement) const
    {
        const auto it = m_oBag.m_oByTagAndName.find(oElement.GetLocalName());
        return it == m_oBag.m_oByTagAndName.end() ? m_oNoChange : Find(it->second, oElement.GetNameOrEmpty());
    }

    template <class KeyT>
    const ChangeC& Find(const std::map<KeyT, ChangeC>& oChanges, const KeyT& oKey) const
    {
        const auto it = oChanges.find(oKey);
        return it == oChanges.end() ? m_oNoChange : it->second;
    }

    const ModificationBagC& m_oBag;
    const ChangeC m_oNoChange;
    // Must be declared before the counter, whose construction asks it for the file size.
    XML::ControllerC m_oController;
    CNV::ProgressCounterC m_oCounter;
    IO::XmlStreamWriterC m_oWriter;
};

// Marks the element as removed too, because the copier looks for a replacement only at a removed
// element.
void ModificationBagC::AddReplace(std::int64_t lPosition, ContentT fnContent)
{
    AddRemove(lPosition);
    m_oAtPosition[lPosition].fnReplacement = std::move(fnContent);
}

void ModificationBagC::AddChildElement(std::int64_t lPosition, ContentT fnContent)
{
    m_oAtPosition[lPosition].afnChildren.push_back(std::move(fnContent));
}

// With alOld {120, 480} both elements go and the content is written once, at 120; with no old
// element it is added to lParent instead.
void ModificationBagC::AddInPlaceOf(const std::vector<std::int64_t>& alOld, std::int64_t lParent, ContentT fnContent)
{
    if (alOld.empty())
        return AddChildElement(lParent, std::move(fnContent));
    for (const std::int64_t lPosition : alOld)
        AddRemove(lPosition);
    AddReplace(alOld.front(), std::move(fnContent));
}

void ModificationBagC::RemoveElements(const std::string& strTag, const StringC& strName)
{
    m_oByTagAndName[strTag][strName].bRemove = true;
}

// The lookup uses the name in the source, so renames do not chain: A to B and B to A swap the two
// names.
void ModificationBagC::RenameElements(const std::string& strTag, const StringC& strOldName, const StringC& strNewName)
{
    m_oByTagAndName[strTag][strOldName].oNewName = strNewName;
}

void ModificationBagC::Write(const StringC& strPath, CNV::ProgressI& oProgress) const
{
    // Where the plain copy fails, the other way finds out why.
    if (m_oAtPosition.empty() && m_oByTagAndName.empty() && CPI::CopyFile(m_strSource, strPath))
        return;
    try {
        CopierC(*this, strPath, oProgress).Run();
    } catch (const XML::XmlErrorC& oError) {
        // Run reports errors of the copy with their position; those raised while CopierC is being
        // built end up here.
        throw CNV::ErrorC(CNV::ErrorC::EC_General, oError.what());
    }
}

} // namespace LXML
