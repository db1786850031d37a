#pragma once

#include "Run/EXP_Units.hpp"

namespace CPI {
class FileWriterC;
}

namespace EXP {

class XmlOutputC;

/// A start tag that is being put together. Nothing is written until `Open`, `Empty` or `Content` ends it. Every value
/// is escaped here, and nowhere else.
///
///     Tag("Curve").Length("length", dLength).Text("rot", "cw").Open();
class TagC {
public:
    TagC(XmlOutputC& oOutput, std::string strElement);

    TagC& Text(std::string_view strName, const StringC& strValue);
    /// A text of UTF-8, such as a name from a table.
    TagC& Text(std::string_view strName, const char* szValue);
    /// Leaves the attribute out if the text is empty.
    TagC& TextIfAny(std::string_view strName, const StringC& strValue);
    TagC& Number(std::string_view strName, double dValue, NumberKindT eKind = NK_Plain);
    TagC& Length(std::string_view strName, double dMetres) { return Number(strName, dMetres, NK_Length); }
    TagC& Angle(std::string_view strName, double dRadians) { return Number(strName, dRadians, NK_Angle); }
    TagC& Integer(std::string_view strName, long long nValue) { return Text(strName, std::to_string(nValue)); }
    TagC& Flag(std::string_view strName, bool bValue) { return Text(strName, bValue ? "true" : "false"); }

    /// Children follow, until `XmlOutputC::Close`.
    void Open();
    void Empty();
    /// The whole element, with this text in it.
    void Content(const StringC& strText);

private:
    TagC& Attribute(std::string_view strName, std::string_view strValue);

    XmlOutputC& m_oOutput;
    std::string m_strElement;
    std::string m_strLine;
};

/// Streams an XML document into a file, one tag a line and without indentation. It remembers only the open elements.
/// Whether the writes succeeded is for the file to tell.
class XmlOutputC {
public:
    /// Writes the XML declaration.
    XmlOutputC(CPI::FileWriterC& oFile, const UnitsC& oUnits);

    TagC Tag(std::string strElement) { return {*this, std::move(strElement)}; }
    /// Ends the element that was opened last.
    void Close();

private:
    friend class TagC;

    CPI::FileWriterC& m_oFile;
    UnitsC m_oUnits;
    std::vector<std::string> m_astrOpen;
};

/// An element that is left out unless something is written into it.
class LazyElementC {
public:
    /// The function writes the start of the element and leaves it open.
    LazyElementC(XmlOutputC& oOutput, std::function<void()> fnOpen) : m_oOutput(oOutput), m_fnOpen(std::move(fnOpen)) {}

    /// Call it before each child.
    void Open();
    void Close();

private:
    XmlOutputC& m_oOutput;
    std::function<void()> m_fnOpen;
    bool m_bOpen = false;
};

} // namespace EXP
