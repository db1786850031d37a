#include "XML_Constants.hpp"
#include "XML_Controller.hpp"

#include "TST_Folders.hpp"

#include <array>
#include <gmock/gmock.h>

namespace XML {
namespace {

class ControllerTest : public testing::Test {
protected:
    StringC Put(std::string_view strBytes) const { return m_oFolder.Put("Local/Data/test.xml", strBytes); }

    TST::DataDirectoryC m_oFolder;
};

/// Writes each hook into a shared log and keeps the attributes but "name", which it takes itself. "stop" stops, "throw"
/// makes its "Item" children plain and throws, "scope" makes them plain, and "twice" does so in two steps, with its
/// "Other" children made plain between them.
class LoggingC : public DocObjectC {
public:
    explicit LoggingC(std::string& strLog) : m_strLog(strLog) {}

protected:
    void OnAttribute(const StringC& strName, const StringC& strValue) override
    {
        Log("@" + strName + "=" + strValue);
        if (strName != "name")
            DocObjectC::OnAttribute(strName, strValue);
    }

    void OnElementBegin() override
    {
        Log("<" + GetTag());
        if (GetTag() == "scope" || GetTag() == "throw" || GetTag() == "twice")
            RegisterChildCreator("Item", CreateAnyXMLDocObject);
        if (GetTag() == "twice") {
            RegisterChildCreator("Other", CreateAnyXMLDocObject);
            RegisterChildCreator("Item", CreateAnyXMLDocObject);
        }
        if (GetTag() == "throw")
            throw std::logic_error("from the hook");
    }

    void OnElementEnd() override
    {
        Log(GetTag() + ">");
        if (GetTag() == "stop")
            Stop();
    }

    void OnChildBegin(const DocObjectRefT& rChild) override { Log("(" + rChild->GetTag()); }
    void OnChildEnd(const DocObjectRefT& rChild) override { Log(rChild->GetTag() + ")"); }

private:
    void Log(const StringC& strEntry) { m_strLog += strEntry.Utf8() + ' '; }

    std::string& m_strLog;
};

CreatorT Logging(std::string& strLog)
{
    return [&strLog] { return new LoggingC(strLog); };
}

/// Keeps the children it reads.
class KeeperC : public DocObjectC {
public:
    KeeperC() { KeepChildren(); }
};

StringC TagOf(const DocObjectRefT& rElement)
{
    return rElement ? rElement->GetTag() : "none";
}

// An element that stopped reads on from where it stood when it is processed again.
TEST_F(ControllerTest, HooksRunInOrderAndAStopLeavesTheReaderUsable)
{
    std::string strLog;
    ControllerC oController(Put("<r><a name='n' k='1&amp;2'><stop/><unseen><x/></unseen></a><b/><throw/><Item/></r>"));
    oController.SetDefaultCreator(Logging(strLog));
    oController.GetRoot();
    const DocObjectRefT rFirst = oController.GetFirstChild();
    EXPECT_FALSE(rFirst->Process());
    EXPECT_EQ(strLog, "@name=n @k=1&2 <a (stop <stop stop> stop) a> ");
    EXPECT_EQ(rFirst->GetNameOrEmpty(), "n");
    EXPECT_EQ(rFirst->GetAttributes().size(), 1u);
    EXPECT_EQ(rFirst->GetBranchDepth(), 2);
    strLog.clear();
    EXPECT_TRUE(rFirst->Process());
    EXPECT_EQ(strLog, "<a (unseen <unseen (x <x x> x) unseen> unseen) a> ");
    EXPECT_EQ(TagOf(oController.GetNextChild()), "b");
    EXPECT_THROW(oController.GetNextChild()->Process(), std::logic_error);
    // What the element that threw had registered is gone with it.
    const DocObjectRefT rAfter = oController.GetNextChild();
    EXPECT_EQ(TagOf(rAfter), "Item");
    EXPECT_NE(dynamic_cast<LoggingC*>(rAfter.get()), nullptr);
    EXPECT_EQ(TagOf(oController.GetNextChild()), "none");

    // Walked on from instead, an element whose child stopped it gives way to its next sibling.
    ControllerC oWalker(Put("<r><a><stop/><x/></a><b/></r>"));
    oWalker.SetDefaultCreator(Logging(strLog));
    oWalker.GetRoot();
    EXPECT_FALSE(oWalker.GetFirstChild()->Process());
    EXPECT_EQ(TagOf(oWalker.GetNextChild()), "b");
}

TEST_F(ControllerTest, CreatorsHoldAtAnyDepthThroughPrefixesAndComeBackAfterAScope)
{
    std::string strLog;
    ControllerC oController(
        Put("<r><p><Item/></p><scope><Item/></scope><twice><Item/></twice><Other/><lx:Item/><other:Item/>"
            "<mk:Item/><S><Item/></S><lx:S><Item/></lx:S></r>"));
    EXPECT_FALSE(oController.RegisterCreator("Item", Logging(strLog)));
    oController.RegisterCreator("scope", Logging(strLog));
    oController.RegisterCreator("twice", Logging(strLog));
    oController.RegisterCreator("Other", Logging(strLog));
    oController.RegisterNamespacePrefix("lx", NS_LandXml);
    oController.RegisterNamespacePrefix("mk", NS_Maker);
    oController.SetSpecialElements({"S", "r"});
    oController.EnableSpecialElements();
    EXPECT_TRUE(oController.GetRoot()->Process());
    // Each tag that "twice" made plain, not only the first, has its own creator back when it ends; each of two
    // prefixes finds the creator of the tag without it.
    EXPECT_EQ(strLog, "<Item Item> <scope (Item Item) scope> <twice (Item Item) twice> <Other Other> <lx:Item lx:Item> "
                      "<mk:Item mk:Item> ");

    strLog.clear();
    EXPECT_TRUE(oController.RegisterCreator("Item", nullptr));
    oController.RegisterCreator("scope", nullptr);
    oController.RegisterCreator("twice", nullptr);
    oController.RegisterCreator("Other", nullptr);
    oController.GetRoot()->Process();
    EXPECT_EQ(strLog, "");
}

// Elements of one tag in a row each get the creator that holds when they begin, whichever way it changed between them:
// "+" marks those made by the logging creator, "-" the plain ones.
TEST_F(ControllerTest, EachOfARunOfOneTagGetsTheCreatorThatHoldsWhenItBegins)
{
    std::string strLog;
    std::string strMade;
    const auto fnMade = [&](const DocObjectRefT& rElement) {
        strMade += TagOf(rElement).Utf8() + (dynamic_cast<LoggingC*>(rElement.get()) ? "+ " : "- ");
    };
    ControllerC oController(
        Put("<r><Item/><Item/><scope><Item/><Item/></scope><Item/><Item/><Item/><Item/><lx:Item/><lx:Item/></r>"));
    oController.RegisterCreator("scope", Logging(strLog));
    oController.SetDefaultCreator(Logging(strLog));
    fnMade(oController.GetRoot());
    fnMade(oController.GetFirstChild());
    oController.SetDefaultCreator(nullptr);
    fnMade(oController.GetNextChild());
    oController.RegisterCreator("Item", Logging(strLog));
    const DocObjectRefT rScope = oController.GetNextChild();
    fnMade(rScope);
    EXPECT_TRUE(rScope->Process());
    fnMade(oController.GetNextChild());
    oController.RegisterCreator("Item", nullptr);
    fnMade(oController.GetNextChild());
    oController.SetDefaultCreator(Logging(strLog));
    fnMade(oController.GetNextChild());
    oController.SetDefaultCreator(nullptr);
    fnMade(oController.GetNextChild());
    oController.RegisterCreator("Item", Logging(strLog));
    fnMade(oController.GetNextChild());
    oController.RegisterNamespacePrefix("lx", NS_LandXml);
    fnMade(oController.GetNextChild());
    EXPECT_EQ(strMade, "r+ Item+ Item- scope+ Item+ Item- Item+ Item- lx:Item- lx:Item+ ");
    EXPECT_EQ(strLog, "<scope (Item Item) (Item Item) scope> ");
}

// A read that stopped inside the root starts again from the root, and an element that has closed has no next child.
TEST_F(ControllerTest, TheRootAgainAfterAReadStoppedInsideIt)
{
    ControllerC oController(Put("<r><a><b/></a><c><d/></c></r>"));
    EXPECT_EQ(TagOf(oController.GetRoot()), "r");
    const DocObjectRefT rFirst = oController.GetFirstChild();
    EXPECT_EQ(TagOf(rFirst), "a");
    EXPECT_EQ(TagOf(oController.GetFirstChild()), "b");
    const DocObjectRefT rRoot = oController.GetRoot();
    EXPECT_EQ(rRoot->GetBranchDepth(), 1);
    EXPECT_EQ(TagOf(oController.GetFirstChild()), "a");
    EXPECT_EQ(TagOf(oController.GetNextChild()), "c");
    EXPECT_EQ(TagOf(oController.GetNextChild(*rFirst)), "none");
    EXPECT_EQ(TagOf(oController.GetNextChild(*rRoot)), "none");
    // Back at the start, the first element to come is the root, asked for as a child or as a sibling.
    oController.Reset();
    EXPECT_EQ(TagOf(oController.GetFirstChild()), "r");
    EXPECT_EQ(TagOf(oController.GetFirstChild()), "a");
    oController.Reset();
    EXPECT_EQ(TagOf(oController.GetNextChild()), "r");
    EXPECT_EQ(TagOf(oController.GetFirstChild()), "a");
    EXPECT_EQ(TagOf(ControllerC(Put("<r><a/></r>")).GetNextChild()), "r");
}

/// Counts the elements it has begun since its last Reset.
class CountingC : public ControllerC {
public:
    using ControllerC::ControllerC;

    void Reset() override
    {
        ControllerC::Reset();
        m_nBegun = 0;
    }

    int m_nBegun = 0;

protected:
    void BeginElement(const DocObjectRefT&) override { ++m_nBegun; }
};

// What a controller gathers is its own to clear: reading the root again for a second pass keeps it, a Reset does not.
TEST_F(ControllerTest, TheRootAgainKeepsWhatTheControllerGathered)
{
    CountingC oController(Put("<r><a><b/></a><c/></r>"));
    oController.GetRoot()->Process();
    EXPECT_EQ(oController.m_nBegun, 4);
    oController.GetRoot()->Process();
    EXPECT_EQ(oController.m_nBegun, 8);
    oController.Reset();
    EXPECT_EQ(oController.m_nBegun, 0);
    EXPECT_EQ(TagOf(oController.GetRoot()), "r");
    EXPECT_EQ(oController.m_nBegun, 1);
}

TEST_F(ControllerTest, DocumentOrderMixesWithChildrenAndPositionsAgree)
{
    const StringC strPath = Put("<r><a><b><c/></b><d/></a><e/></r>");
    ControllerC oWalker(strPath);
    std::map<StringC, std::int64_t> oPositions;
    while (const DocObjectRefT rElement = oWalker.ReadNext()) {
        oPositions[rElement->GetTag()] = oWalker.GetPosition();
        EXPECT_EQ(rElement->GetPosition(), oWalker.GetPosition()) << rElement->GetTag();
    }
    EXPECT_EQ(oPositions.size(), 6u);
    EXPECT_EQ(oPositions["d"], 19);

    ControllerC oSearch(strPath);
    oSearch.ReadNext();
    EXPECT_EQ(TagOf(oSearch.ReadNext()), "a");
    EXPECT_EQ(TagOf(oSearch.GetFirstChild()), "b");
    EXPECT_EQ(TagOf(oSearch.GetNextChild()), "d");
    EXPECT_EQ(oSearch.GetPosition(), oPositions["d"]);
    EXPECT_EQ(TagOf(oSearch.GetFirstChild()), "none");
    EXPECT_EQ(TagOf(oSearch.GetNextChild()), "none");
    EXPECT_EQ(TagOf(oSearch.ReadNext()), "e");

    // Once a parent has given its last child, the next child without a parent is that parent's sibling.
    ControllerC oByParent(strPath);
    oByParent.GetRoot();
    const DocObjectRefT rA = oByParent.GetFirstChild();
    EXPECT_EQ(TagOf(oByParent.GetNextChild(*rA)), "b");
    EXPECT_EQ(TagOf(oByParent.GetNextChild(*rA)), "d");
    EXPECT_EQ(TagOf(oByParent.GetNextChild(*rA)), "none");
    EXPECT_EQ(TagOf(oByParent.GetNextChild()), "e");

    // The root has no sibling to give.
    ControllerC oRoot(strPath);
    EXPECT_EQ(TagOf(oRoot.GetRoot()), "r");
    EXPECT_EQ(TagOf(oRoot.GetNextChild()), "none");
}

// Far beyond the first block of the read, each position still lies within its element's start tag.
TEST_F(ControllerTest, PositionsFollowTheBytesThroughALargeFile)
{
    std::string strFile = "<r>";
    for (int i = 0; i < 20'000; ++i)
        strFile += "<p i='" + std::to_string(i) + "'/>";
    ControllerC oController(Put(strFile + "</r>"));
    oController.GetRoot();
    std::size_t ulStart = 0;
    while (const DocObjectRefT rElement = oController.ReadNext()) {
        const std::string strTag = "<p i='" + rElement->GetAttributeOrEmpty("i").Utf8() + "'/>";
        ulStart = strFile.find(strTag, ulStart);
        ASSERT_NE(ulStart, std::string::npos);
        const auto lStart = static_cast<std::int64_t>(ulStart);
        ASSERT_GT(oController.GetPosition(), lStart) << strTag;
        ASSERT_LE(oController.GetPosition(), lStart + static_cast<std::int64_t>(strTag.size())) << strTag;
    }
    EXPECT_GT(ulStart, 200'000u);

    // Latin-1 letters take two bytes once decoded; the file's bytes count, beyond the blocks that held them.
    const std::string strLatin1 = "<?xml version='1.0' encoding='ISO-8859-1'?><r>" + std::string(50'000, '\xE4') +
                                  std::string(20'000, 'a') + "<p/></r>";
    ControllerC oLatin1(Put(strLatin1));
    oLatin1.GetRoot();
    ASSERT_TRUE(oLatin1.GetFirstChild());
    const auto lTag = static_cast<std::int64_t>(strLatin1.find("<p/>"));
    EXPECT_GT(oLatin1.GetPosition(), lTag);
    EXPECT_LE(oLatin1.GetPosition(), lTag + 4);

    // Elements among runs of such letters, decoded longer than their bytes: each position comes after the last.
    std::string strRuns = "<?xml version='1.0' encoding='ISO-8859-1'?><r>";
    for (int i = 0; i < 2'000; ++i)
        strRuns += "<p/>" + std::string(100, '\xE4');
    ControllerC oRuns(Put(strRuns + "</r>"));
    oRuns.GetRoot();
    std::int64_t lLast = oRuns.GetPosition();
    for (DocObjectRefT rElement = oRuns.GetFirstChild(); rElement; rElement = oRuns.GetNextChild()) {
        ASSERT_GT(oRuns.GetPosition(), lLast);
        lLast = oRuns.GetPosition();
    }
}

/// The root, with so many elements nested inside it; the text comes right after the root's start tag.
std::string Nested(int nInside, const std::string& strRootAndText)
{
    std::string strFile = strRootAndText;
    for (int i = 0; i < nInside; ++i)
        strFile += "<a>";
    for (int i = 0; i < nInside; ++i)
        strFile += "</a>";
    return strFile + "</r>";
}

TEST_F(ControllerTest, TextsAreDecodedKeptWholeAndOutliveTheController)
{
    const std::string strLong(3'000'000, '7');
    const std::string strNine(9'000'000, '9');
    // A list of 150,000 entries in one attribute: longer than a tag of many attributes may be, with few of them.
    std::string strList;
    for (int i = 0; i < 150'000; ++i)
        strList += "1 ";
    const std::pair<std::string, std::string> CASES[] = {
        {"\xEF\xBB\xBF<r>S\xC3\xBC"
         "d</r>",
         "Süd"},
        {"<?xml version='1.0' encoding='ISO-8859-1'?><r>S\xFC"
         "d</r>",
         "Süd"},
        // Bytes of each range of Latin-1, the first of them beyond the first block of the read.
        {"<?xml version=\"1.0\" encoding=\"iso-8859-1\"?><r>" + std::string(16'400, 'a') +
             "\x80\xA0\xB0\xC4\xFC\xFF</r>",
         std::string(16'400, 'a') + "\u0080\u00A0°Äüÿ"},
        // The only accent among the last few bytes, past the file's last whole eight.
        {"<?xml version='1.0' encoding='ISO-8859-1'?><r>aa\xFC</r>", "aaü"},
        // Accents in two blocks of the read, each converted on its own.
        {"<?xml version='1.0' encoding='ISO-8859-1'?><r>\xE4" + std::string(16'400, 'a') + "\xF6</r>",
         "ä" + std::string(16'400, 'a') + "ö"},
        // ISO-8859-15 is not Latin-1: its 0xA4 is the euro.
        {"<?xml version='1.0' encoding='ISO-8859-15'?><r>\xA4</r>", "€"},
        {"<?xml version='1.0' encoding='windows-1252'?><r>\x80</r>", "€"},
        // What the parser only warns about is no error: a version it does not know, a tag of one long attribute, and
        // elements nested to the greatest depth taken.
        {"<?xml version='1.1'?><r>x</r>", "x"},
        {"<r a='" + std::string(300'000, 'x') + "'>t</r>", "t"},
        {"<r a='" + strList + "' b='2 3'>t</r>", "t"},
        {Nested(255, "<r>d"), "d"},
        {std::string("\xFF\xFE<\0r\0>\0\xFC\0<\0/\0r\0>\0", 18), "ü"},
        {"<!DOCTYPE r SYSTEM 'http://localhost:1/r.dtd'><r> </r>", " "},
        {"<r>a,<x>no</x><![CDATA[<b>]]><!-- no -->&#65;\n<x/>\n<x/>\n</r>", "a,<b>A\n"},
        // A carriage return between children is white space too.
        {"<r>A&#13;<x/>&#13;<x/>&#13;</r>", "A\r"},
        // Only white space after a child is dropped, not a text that holds a blank.
        {"<r>one <x/>two three</r>", "one two three"},
        {"<r>" + strLong + "</r>", strLong},
        // Each of two texts is within the limit, though the two together are not: around a start tag, and around an
        // end tag.
        {"<r>" + strNine + "<a>" + strNine + "</a></r>", strNine},
        {"<r><a>" + strNine + "</a>" + strNine + "</r>", strNine},
    };
    for (const auto& [strFile, strText] : CASES) {
        DocObjectRefT rRoot;
        {
            ControllerC oController(Put(strFile));
            rRoot = oController.GetRoot();
            rRoot->Process();
        }
        EXPECT_TRUE(rRoot->GetText().Utf8() == strText) << strFile.substr(0, 80);
        EXPECT_EQ(rRoot->GetController(), nullptr);
        EXPECT_THROW(rRoot->Process(), std::runtime_error);
    }
}

TEST_F(ControllerTest, HostileFilesGiveAnErrorAndPrintNothing)
{
    std::string strDeep, strWide = "<r";
    for (int i = 0; i < 100'000; ++i) {
        strDeep += "<a>";
        strWide += " a" + std::to_string(i) + "=''";
    }
    const std::pair<std::string, const char*> CASES[] = {
        {"<!DOCTYPE r [<!ENTITY e SYSTEM 'file:///etc/hostname'>]><r>&e;</r>", "entities"},
        {"<!DOCTYPE r [<!ENTITY % p SYSTEM 'http://localhost:1/p'>%p;]><r/>", "entities"},
        {"<!DOCTYPE r [<!ENTITY a 'aaaa'><!ENTITY b '&a;&a;&a;'><!ENTITY c '&b;&b;&b;'>]><r>&c;</r>", "entities"},
        {"<!DOCTYPE r SYSTEM 'r.dtd'><r>&e;</r>", "not defined"},
        {strDeep, "nested too deeply"},
        {Nested(256, "<r>"), "nested too deeply"},
        {strWide + "/>", "too long"},
        {"<r>\n<CgPoint>" + std::string(17 * 1024 * 1024, '1') + "</CgPoint></r>", "Line 2: A text is too long"},
        {"<r><a>1 2", "ends before"},
        {"<r><a/>", "ends before"},
        {"<r>\n<a></b></r>", "Line 2"},
        {"<r><a></b></r>", "Line 1: "},
        {"<r>\xFC\xFC\xFC\xFC</r>", "UTF-8"},
        {"<?xml version='1.0' encoding='EUC-JP'?><r>\xFF\xFF\xFF\xFF</r>", ""},
        {"", "no XML"},
    };
    testing::internal::CaptureStderr();
    for (const auto& [strFile, szMessage] : CASES) {
        EXPECT_THAT([&] { ControllerC(Put(strFile)).GetRoot()->Process(); },
                    testing::ThrowsMessage<XmlErrorC>(
                        testing::AllOf(testing::HasSubstr(szMessage), testing::Not(testing::HasSubstr("\n")))));
    }
    EXPECT_THROW(ControllerC(m_oFolder.GetPath("absent.xml")), XmlErrorC);
    EXPECT_THROW(ControllerC(m_oFolder.GetPath("Local")), XmlErrorC);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST_F(ControllerTest, EachElementKeepsItsTagAndNameBeyondThousandsOfTagsAndInCopies)
{
    // Beyond the first few thousand kinds of tag, elements no longer share theirs.
    constexpr int KINDS = 5000;
    std::string strFile = "<r>";
    for (int i = 0; i < KINDS; ++i)
        strFile += "<t" + std::to_string(i) + (i % 3 == 0 ? " name='n" + std::to_string(i) + "'" : "") + "/><same/>";
    strFile += "</r>";

    std::vector<DocObjectRefT> arRead;
    {
        ControllerC oController(Put(strFile));
        oController.GetRoot();
        while (const DocObjectRefT rElement = oController.ReadNext())
            arRead.push_back(rElement);
    }
    ASSERT_EQ(arRead.size(), 2u * KINDS);
    for (int i = 0; i < KINDS; ++i) {
        const DocObjectC& oOwn = *arRead[2 * static_cast<std::size_t>(i)];
        ASSERT_EQ(oOwn.GetTag(), "t" + std::to_string(i));
        EXPECT_EQ(arRead[2 * static_cast<std::size_t>(i) + 1]->GetTag(), "same");
        if (i % 3 == 0)
            EXPECT_EQ(oOwn.GetAttributeOrEmpty("name"), "n" + std::to_string(i));
        else
            EXPECT_EQ(oOwn.GetName(), nullptr);
    }

    arRead[0]->SetText("kept");
    DocObjectC oCopy(*arRead[0]);
    EXPECT_EQ(oCopy.GetNameOrEmpty(), "n0");
    EXPECT_EQ(oCopy.GetText(), "kept");
    oCopy.SetName("other");
    oCopy.SetAttribute("k", "v");
    EXPECT_EQ(oCopy.GetTag(), "t0");
    EXPECT_EQ(arRead[0]->GetNameOrEmpty(), "n0");
    EXPECT_EQ(arRead[0]->GetAttribute("k"), nullptr);
    oCopy.SetText("own");
    oCopy = *arRead[2];
    EXPECT_EQ(oCopy.GetTag(), "t1");
    EXPECT_EQ(oCopy.GetText(), "");
    EXPECT_EQ(oCopy.GetName(), nullptr);
    EXPECT_EQ(oCopy.GetAttribute("k"), nullptr);
    // Where the element it was given lies, in its start tag.
    const auto lTag = static_cast<std::int64_t>(strFile.find("<t1"));
    EXPECT_GT(oCopy.GetPosition(), lTag);
    EXPECT_LE(oCopy.GetPosition(), lTag + 4);

    // An element that keeps its children still does once given a copy of itself.
    ControllerC oKept(Put("<r><a><x/><y/></a></r>"));
    oKept.RegisterCreator("a", [] { return new KeeperC; });
    oKept.GetRoot();
    const DocObjectRefT rKeeper = oKept.GetFirstChild();
    *rKeeper = DocObjectC(*rKeeper);
    EXPECT_TRUE(rKeeper->Process());
    EXPECT_EQ(rKeeper->GetChildren().size(), 2u);
}

/// An element that checks, when asked, that it is as it was when it ended.
class CheckedC : public DocObjectC {
public:
    virtual bool IsWhole() const = 0;
};

/// One of a given size, whose fill and text are checked against what it had when it ended.
template <std::size_t BYTES>
class SizedC : public CheckedC {
public:
    bool IsWhole() const override
    {
        return m_acFill[0] == 'f' && m_acFill[BYTES - 1] == 'f' && GetText() == m_strExpected;
    }

protected:
    void OnElementEnd() override
    {
        m_acFill.fill('f');
        m_strExpected = "t" + GetAttributeOrEmpty("i");
    }

private:
    std::array<char, BYTES> m_acFill{};
    StringC m_strExpected;
};

/// Just too large for the memory that dropped elements leave.
constexpr std::size_t JUST_ABOVE = 520 - (sizeof(SizedC<8>) - 8);
static_assert(sizeof(SizedC<JUST_ABOVE>) > 512 && sizeof(SizedC<JUST_ABOVE>) <= 528);

// Elements are made and dropped by the thousand, of sizes that share memory and of two too large to: those kept
// are untouched by those made after them.
TEST_F(ControllerTest, KeptElementsOfEverySizeStayWholeWhileOthersAreMadeAndDropped)
{
    std::string strFile = "<r>";
    for (int i = 0; i < 6000; ++i) {
        const std::string strTag = "e" + std::to_string(i % 4);
        strFile += "<" + strTag + " i='" + std::to_string(i) + "'>t" + std::to_string(i) + "</" + strTag + ">";
    }
    ControllerC oController(Put(strFile + "</r>"));
    oController.RegisterCreator("e0", Create<SizedC<8>>);
    oController.RegisterCreator("e1", Create<SizedC<200>>);
    oController.RegisterCreator("e2", Create<SizedC<JUST_ABOVE>>);
    oController.RegisterCreator("e3", Create<SizedC<2000>>);
    std::vector<RGCRefC<CheckedC>> arKept;
    for (int nRound = 0; nRound < 2; ++nRound) {
        oController.GetRoot();
        int i = 0;
        for (DocObjectRefT rElement = oController.GetFirstChild(); rElement;
             rElement = oController.GetNextChild(), ++i) {
            rElement->Process();
            if (i % 7 == 0)
                arKept.push_back(rElement);
        }
    }
    ASSERT_EQ(arKept.size(), 2 * 858u);
    for (const RGCRefC<CheckedC>& rElement : arKept)
        ASSERT_TRUE(rElement && rElement->IsWhole()) << rElement->GetTag() << " " << rElement->GetText();
}

TEST_F(ControllerTest, WrittenObjectsReadBack)
{
    const StringC strAwkward = "a<b>]]>&\"c\"\tü\r\n";
    DocObjectC oRoot("r");
    const DocObjectRefT rChild = new DocObjectC("c");
    rChild->SetAttribute("k", "first");
    rChild->SetAttribute("k", strAwkward);
    rChild->SetName(strAwkward);
    // A text and a child as well: the child adds nothing to the text.
    rChild->AddChild(new DocObjectC("g"));
    EXPECT_EQ(rChild->GetAttributes().size(), 1u);
    rChild->SetText(strAwkward);
    oRoot.AddChild(rChild);
    // The two non-characters and the control characters but tab, line feed and carriage return have no place in a
    // file: each is written as a blank.
    const DocObjectRefT rOdd = new DocObjectC("d");
    rOdd->SetText("\uFFFE|\uFFFF|\x1D|\x1B|\x01|");
    oRoot.AddChild(rOdd);
    ASSERT_TRUE(oRoot.Write(m_oFolder.GetPath("out.xml")));
    EXPECT_FALSE(oRoot.Write(m_oFolder.GetPath("absent/out.xml")));

    ControllerC oController(m_oFolder.GetPath("out.xml"));
    oController.GetRoot();
    const DocObjectRefT rRead = oController.GetFirstChild();
    rRead->Process();
    EXPECT_EQ(rRead->GetAttributeOrEmpty("k"), strAwkward);
    EXPECT_EQ(rRead->GetText(), strAwkward);
    EXPECT_EQ(rRead->GetNameOrEmpty(), strAwkward);
    const DocObjectRefT rReadOdd = oController.GetNextChild();
    ASSERT_TRUE(rReadOdd);
    rReadOdd->Process();
    EXPECT_EQ(rReadOdd->GetText(), " | | | | |");
}

// Each level is written one tab further in than its parent, down to the deepest.
TEST(DocObjectTest, EachLevelIsIndentedOneTabBeyondItsParent)
{
    DocObjectC oRoot("r");
    const DocObjectRefT rChild = new DocObjectC("c");
    const DocObjectRefT rGrandchild = new DocObjectC("g");
    rGrandchild->AddChild(new DocObjectC("e"));
    rChild->AddChild(rGrandchild);
    oRoot.AddChild(rChild);
    EXPECT_EQ(oRoot.ToDocument(), "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
                                  "<r>\n\t<c>\n\t\t<g>\n\t\t\t<e/>\n\t\t</g>\n\t</c>\n</r>\n");
}

// A file names the schema of its version, which lies in the folder of that version's namespace.
TEST(SchemaTest, EachVersionOfLandXmlNamesItsOwnSchemaFile)
{
    for (const SchemaC& oSchema : {LANDXML_1_0, LANDXML_1_1, LANDXML_1_2}) {
        const std::string strNamespace = "http://www.landxml.org/schema/LandXML-" + std::string(oSchema.szVersion);
        EXPECT_EQ(oSchema.szNamespace, strNamespace);
        EXPECT_EQ(oSchema.szLocation, strNamespace + " " + strNamespace + "/LandXML-" + oSchema.szVersion + ".xsd");
    }
}

} // namespace
} // namespace XML
