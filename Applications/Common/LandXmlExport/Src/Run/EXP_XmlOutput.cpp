/*
 * Writes an XML file one tag at a time, without a tree in memory. A TagC gathers its attributes in
 * one string and hands that to the file when Open, Empty or Content ends the tag. Open also puts
 * the element's name on the stack from which XmlOutputC::Close takes its end tags, so elements
 * close in the reverse order of opening.
 */
#include "Run/EXP_XmlOutput.hpp"

#include "CPI_File.hpp"
#include "UTL_Verify.hpp"
#include "XML_DocObject.hpp"

namespace EXP {

// m_strLine starts from m_strElement because strElement is moved from by then. Members are
// initialised in the order of their declaration, so m_strElement must be declared before
// m_strLine.
TagC::TagC(XmlOutputC& oOutput, std::string strElement)
    : m_oOutput(oOutput), m_strElement(std::move(strElement)), m_strLine('<' + m_strElement)
{
}

TagC& TagC::Text(std::string_view strName, const StringC& strValue)
{
    return Attribute(strName, strValue.Utf8());
}

TagC& TagC::Text(std::string_view strName, const char* szValue)
{
    return Attribute(strName, szValue ? szValue : "");
}

TagC& TagC::Attribute(std::string_view strName, std::string_view strValue)
{
    m_strLine.append(" ").append(strName).append("=\"");
    XML::AppendEscaped(m_strLine, strValue);
    m_strLine.append("\"");
    return *this;
}

TagC& TagC::TextIfAny(std::string_view strName, const StringC& strValue)
{
    return strValue.IsEmpty() ? *this : Text(strName, strValue);
}

TagC& TagC::Number(std::string_view strName, double dValue, NumberKindT eKind)
{
    m_strLine.append(" ").append(strName).append("=\"");
    m_oOutput.m_oUnits.AppendNumber(m_strLine, dValue, eKind);
    m_strLine.append("\"");
    return *this;
}

// The name moves to the stack, so the tag is spent after this call.
void TagC::Open()
{
    m_oOutput.m_oFile.Write(m_strLine.append(">\n"));
    m_oOutput.m_astrOpen.push_back(std::move(m_strElement));
}

void TagC::Empty()
{
    m_oOutput.m_oFile.Write(m_strLine.append("/>\n"));
}

void TagC::Content(const StringC& strText)
{
    m_strLine.append(">");
    XML::AppendEscaped(m_strLine, strText.Utf8());
    m_strLine.append("</").append(m_strElement).append(">\n");
    m_oOutput.m_oFile.Write(m_strLine);
}

XmlOutputC::XmlOutputC(CPI::FileWriterC& oFile, const UnitsC& oUnits) : m_oFile(oFile), m_oUnits(oUnits)
{
    m_oFile.Write("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n");
}

void XmlOutputC::Close()
{
    if (!VERIFY(!m_astrOpen.empty()))
        return;
    m_oFile.Write("</" + m_astrOpen.back() + ">\n");
    m_astrOpen.pop_back();
}

// The flag makes a second Open do nothing, and a Close without an Open writes no end tag.
void LazyElementC::Open()
{
    if (!std::exchange(m_bOpen, true))
        m_fnOpen();
}

void LazyElementC::Close()
{
    if (std::exchange(m_bOpen, false))
        m_oOutput.Close();
}

} // namespace EXP
