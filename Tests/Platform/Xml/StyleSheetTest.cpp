/*
 * Writes small XSLT sheets and XML documents into a folder of its own, runs them through Transform
 * and ReadSheetVariables, and compares status, output bytes and error text. PutSheet wraps a body
 * in the root element and saves it, and its path goes straight into the call under test. Unless a
 * test names another file, each sheet replaces the one before it, so a result has to be taken
 * before the next sheet is put. The cases cover the reading of includes, the refusal of anything
 * outside the sheet's folder, the bounds on steps and memory, and the listing of top-level
 * variables.
 */
#include "XML_StyleSheet.hpp"

#include "CPI_File.hpp"
#include "TST_Folders.hpp"

#include <filesystem>
#include <gtest/gtest.h>

namespace XML {
namespace {

class StyleSheetTest : public testing::Test {
protected:
    // The space and the percent sign in the folder's name have to be escaped in a URI, so every
    // sheet put here also checks the change between paths and URIs.
    StyleSheetTest() { CPI::CreateFolder(m_oFolder.GetPath("My 100% sheets")); }

    // The prolog goes in front of the root element, the only place where XML allows a DOCTYPE. The
    // body lands at the top level of the sheet, after an output element that selects plain text,
    // so results carry no XML declaration or markup. The prefix e is declared as an extension,
    // which makes e:document an instruction and not an element to copy.
    StringC PutSheet(const std::string& strBody, const char* szName = "sheet.xsl", const std::string& strProlog = "")
    {
        return m_oFolder.Put(StringC("My 100% sheets/") + szName,
                             strProlog +
                                 "<t:stylesheet version='1.0' xmlns:t='http://www.w3.org/1999/XSL/Transform' "
                                 "xmlns:d='urn:d' xmlns:e='http://exslt.org/common' "
                                 "extension-element-prefixes='e'><t:output method='text'/>" +
                                 strBody + "</t:stylesheet>");
    }

    // The root template runs once for the document. Includes and global variables may not stand
    // inside a template, so tests add them outside this call.
    static std::string AtRoot(const std::string& strBody)
    {
        return "<t:template match='/'>" + strBody + "</t:template>";
    }

    TST::DataDirectoryC m_oFolder;
    // Has to follow m_oFolder, which its initializer uses. The elements are in the namespace
    // urn:d, so sheets must select them as d:r and d:p; a plain r would match nothing.
    StringC m_strDocument = m_oFolder.Put("job.xml", "<r xmlns='urn:d'><p name='Süd'/></r>");
};

TEST_F(StyleSheetTest, TransformsWithIncludesInTheEncodingAsked)
{
    // The entity is declared inside the part itself, so the semicolon in the output shows that
    // internal entities are expanded in included files too.
    PutSheet(AtRoot("<t:value-of select='d:r/d:p/@name'/>&end;"), "part.xsl", "<!DOCTYPE s [<!ENTITY end ';'>]>");
    EXPECT_EQ(Transform(m_strDocument, PutSheet("<t:include href='part.xsl'/>")).strOutput, "Süd;");
    // The letter ü is the two bytes C3 BC in UTF-8 and the single byte FC in ISO-8859-1. The
    // expected literal is split because a hex escape takes in every hex digit that follows, and d
    // is one.
    EXPECT_EQ(
        Transform(m_strDocument, PutSheet("<t:include href='part.xsl'/><t:output encoding='ISO-8859-1'/>")).strOutput,
        "S\xFC"
        "d;");

    // Through a linked folder the files beside the sheet are still its own.
    std::filesystem::create_directory_symlink(m_oFolder.GetPath("My 100% sheets").Utf8(),
                                              m_oFolder.GetPath("Linked").Utf8());
    // Puts back a sheet without the ISO-8859-1 output, since the link shows the same sheet.xsl
    // that was just written over.
    PutSheet("<t:include href='part.xsl'/>");
    EXPECT_EQ(Transform(m_strDocument, m_oFolder.GetPath("Linked/sheet.xsl")).strOutput, "Süd;");
    // So they are in a folder whose name a URI would read as holding a fragment and an escape.
    std::filesystem::copy(m_oFolder.GetPath("My 100% sheets").Utf8(), m_oFolder.GetPath("Sheets#2%41").Utf8());
    // Read as a URI, the name would end at the # and %41 would turn into A, and neither sheet.xsl
    // nor part.xsl would be found.
    EXPECT_EQ(Transform(m_strDocument, m_oFolder.GetPath("Sheets#2%41/sheet.xsl")).strOutput, "Süd;");

    // An empty result is still a success, so callers have to go by the status and not by the
    // length of the output.
    const TransformResultC oEmpty = Transform(m_strDocument, PutSheet(AtRoot("")));
    EXPECT_EQ(oEmpty.eStatus, TS_Done);
    EXPECT_EQ(oEmpty.strOutput, "");
}

TEST_F(StyleSheetTest, FailuresAreToldApartAndASheetStaysInItsFolder)
{
    const std::string strSecret = m_oFolder.Put("secret.xml", "<s>secret</s>").Utf8();
    const std::string strVictim = m_oFolder.GetPath("victim.txt").Utf8();
    // A folder beside the sheet's whose name begins the same is still outside it.
    CPI::CreateFolder(m_oFolder.GetPath("My 100% sheets2"));
    // This is a valid sheet, so the include that names it can be refused only for where it lies.
    // Comparing paths as bare text would let it in, because "My 100% sheets2" begins with "My 100%
    // sheets".
    m_oFolder.Put("My 100% sheets2/part.xsl", "<t:stylesheet version='1.0' "
                                              "xmlns:t='http://www.w3.org/1999/XSL/Transform'/>");
    // Nor is a file that a link inside the folder points to.
    std::filesystem::create_symlink(strSecret, m_oFolder.GetPath("My 100% sheets/leak.xml").Utf8());
    // Faults that show while the sheet is read or compiled, includes among them, give
    // TS_SheetNotLoaded; those met only while templates run give TS_TransformFailed. The template
    // 'twice' calls itself two times at each level: from 60 that makes 2^61 - 1 calls but a depth
    // of only 61, so a limit on depth would not end it and the number of steps has to be bounded.
    const std::pair<std::string, TransformStatusE> CASES[] = {
        {"<t:template>", TS_SheetNotLoaded},
        {AtRoot("<t:value-of select='1 +'/>"), TS_SheetNotLoaded},
        {AtRoot("<t:value-of/>"), TS_SheetNotLoaded},
        {AtRoot("<t:if>x</t:if>"), TS_SheetNotLoaded},
        {"<t:include href='../My%20100%25%20sheets2/part.xsl'/>", TS_SheetNotLoaded},
        {"<t:include href='../secret.xml'/>", TS_SheetNotLoaded},
        {"<t:include href='http://localhost:1/a.xsl'/>", TS_SheetNotLoaded},
        {AtRoot("<t:value-of select=\"document('" + strSecret + "')\"/>"), TS_TransformFailed},
        {AtRoot("<t:value-of select=\"document('leak.xml')\"/>"), TS_TransformFailed},
        {AtRoot("<e:document href='" + strVictim + "'>x</e:document>"), TS_TransformFailed},
        {AtRoot("<t:message terminate='yes'>no</t:message>"), TS_TransformFailed},
        {AtRoot("<t:apply-templates select='/'/>"), TS_TransformFailed},
        {AtRoot("<t:call-template name='twice'><t:with-param name='n' select='60'/></t:call-template>") +
             "<t:template name='twice'><t:param name='n'/><t:if test='$n &gt; 0'>"
             "<t:call-template name='twice'><t:with-param name='n' select='$n - 1'/></t:call-template>"
             "<t:call-template name='twice'><t:with-param name='n' select='$n - 1'/></t:call-template>"
             "</t:if></t:template>",
         TS_TransformFailed},
        // Doubling a text 35 times would take 32 GB: the sheet may take a bounded share of the device's memory.
        {AtRoot("<t:call-template name='double'><t:with-param name='s' select=\"'x'\"/>"
                "<t:with-param name='n' select='35'/></t:call-template>") +
             "<t:template name='double'><t:param name='s'/><t:param name='n'/><t:choose><t:when test='$n &gt; 0'>"
             "<t:call-template name='double'><t:with-param name='s' select='concat($s, $s)'/>"
             "<t:with-param name='n' select='$n - 1'/></t:call-template></t:when>"
             "<t:otherwise><t:value-of select='string-length($s)'/></t:otherwise></t:choose></t:template>",
         TS_TransformFailed},
    };
    // From here until the text is fetched near the end, anything printed to stderr fails the test:
    // reasons have to arrive in strError alone.
    testing::internal::CaptureStderr();
    for (const auto& [strBody, eStatus] : CASES) {
        const TransformResultC oResult = Transform(m_strDocument, PutSheet(strBody));
        EXPECT_EQ(oResult.eStatus, eStatus) << strBody;
        EXPECT_FALSE(oResult.strError.IsEmpty()) << strBody;
        // The reason has to fit on one line, without even a line break at its end.
        EXPECT_EQ(oResult.strError.Utf8().find('\n'), std::string::npos) << oResult.strError.Utf8();
    }
    // Of two reasons to refuse a sheet, the first is told.
    const TransformResultC oTwice = Transform(
        m_strDocument, PutSheet("<t:include href='../secret.xml'/><t:include href='http://localhost:1/a.xsl'/>"));
    // Either include alone would be refused, so the text shows which of the two was reported.
    EXPECT_NE(oTwice.strError.Utf8().find("secret.xml"), std::string::npos) << oTwice.strError.Utf8();
    // An external entity would copy the secret file into whatever refers to it. The same
    // declaration is tried in the sheet and then in the document, and the status tells which of
    // the two was turned down.
    const std::string strEntity = "<!DOCTYPE s [<!ENTITY x SYSTEM '" + strSecret + "'>]>";
    EXPECT_EQ(Transform(m_strDocument, PutSheet(AtRoot("&x;"), "sheet.xsl", strEntity)).eStatus, TS_SheetNotLoaded);
    EXPECT_EQ(Transform(m_oFolder.Put("bad.xml", strEntity + "<s>&x;</s>"), PutSheet("")).eStatus,
              TS_DocumentNotLoaded);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    // A failed status alone would not show that e:document was stopped before it created its file.
    EXPECT_FALSE(CPI::FileExists(strVictim));
}

// Guards the other side of the step limit: it has to grow with the document, or honest work on a
// large job would be cut off like the endless templates.
TEST_F(StyleSheetTest, ALargeDocumentMayTakeStepsInProportion)
{
    // 1,100 counts of 100,000 points are 110 million steps of XPath, 1,100 for each point: as many as a sheet that
    // does something for each point takes on a large job, more than a small document may take in all.
    std::string strPoints;
    for (int k = 0; k < 100'000; ++k)
        strPoints += "<p/>";
    const StringC strDocument = m_oFolder.Put("large.xml", "<r xmlns='urn:d'>" + strPoints + "</r>");
    const TransformResultC oResult =
        Transform(strDocument, PutSheet(AtRoot("<t:for-each select='d:r/d:p[position() &lt;= 1100]'><t:value-of "
                                               "select='count(/d:r/d:p)'/>,</t:for-each>")));
    EXPECT_EQ(oResult.eStatus, TS_Done) << oResult.strError;
    // The first count and its comma are seven characters, enough to show that the whole document
    // was counted.
    EXPECT_EQ(oResult.strOutput.substr(0, 7), "100000,");
}

// The memory limit has to follow what is held at one time. If it added up everything ever
// allocated, this sheet would fail although each text can be dropped before the next is made.
TEST_F(StyleSheetTest, WhatASheetGivesBackCountsNoLongerAgainstIt)
{
    // A text of 4,000 bytes made afresh for each of 100,000 points: 400 MB in all, little at any one time.
    std::string strPoints;
    for (int k = 0; k < 100'000; ++k)
        strPoints += "<p/>";
    const StringC strDocument = m_oFolder.Put("large.xml", "<r xmlns='urn:d'>" + strPoints + "</r>");
    // The text is 4,000 characters and the position is joined to it, so the length less 4,000 is
    // the number of digits in the position: 1 for the first nine points, 5 for point 99,999 and 6
    // for point 100,000. That gives the "1,1,1," and ",5,5,6," checked below.
    const TransformResultC oResult = Transform(
        strDocument, PutSheet("<t:variable name='text' select=\"'" + std::string(4000, 'x') + "'\"/>" +
                              AtRoot("<t:for-each select='d:r/d:p'><t:value-of select='string-length(concat($text, "
                                     "position())) - 4000'/>,</t:for-each>")));
    EXPECT_EQ(oResult.eStatus, TS_Done) << oResult.strError;
    EXPECT_EQ(oResult.strOutput.substr(0, 6), "1,1,1,");
    EXPECT_EQ(oResult.strOutput.substr(oResult.strOutput.size() - 7), ",5,5,6,");
}

TEST_F(StyleSheetTest, ReadsTopLevelVariablesByNamespace)
{
    // One of the four variables qualifies: 'other' is in a foreign namespace, 'fileDesc' has
    // content in place of a select attribute, and 'inner' is inside a template.
    const std::vector<SheetVariableC> aoVariables =
        ReadSheetVariables(PutSheet("<t:variable name='fileExt' select=\"'csv'\"/><d:variable name='other' select='1'/>"
                                    "<t:variable name='fileDesc'>by its content</t:variable>" +
                                    AtRoot("<t:variable name='inner' select='2'/>")));
    ASSERT_EQ(aoVariables.size(), 1u);
    EXPECT_EQ(aoVariables[0].strName, "fileExt");
    // The expression comes back as written, with its XPath quotes; it is not evaluated.
    EXPECT_EQ(aoVariables[0].strSelect, "'csv'");
    // A sheet that does not exist gives an empty list and no exception.
    EXPECT_TRUE(ReadSheetVariables(m_oFolder.GetPath("absent.xsl")).empty());
    // xsl:transform is the other name of the root.
    const std::vector<SheetVariableC> aoOfTransform = ReadSheetVariables(
        m_oFolder.Put("My 100% sheets/transform.xsl", "<t:transform version='1.0' "
                                                      "xmlns:t='http://www.w3.org/1999/XSL/Transform'><t:variable "
                                                      "name='fileExt' select=\"'txt'\"/></t:transform>"));
    ASSERT_EQ(aoOfTransform.size(), 1u);
    EXPECT_EQ(aoOfTransform[0].strSelect, "'txt'");
}

} // namespace
} // namespace XML
