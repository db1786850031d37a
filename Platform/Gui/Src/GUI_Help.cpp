/*
 * Finds the help for a screen in a folder of Markdown guides and shows it as a dialog. ReadGuide
 * cuts a guide into sections at its headings and gathers numbers from marker comments. Find picks
 * the guide by application, then the section by help number, and copies its lines into a page,
 * which HelpControllerC turns into texts and separators. Guides are read anew for each search, so
 * the folder setting is the only state kept.
 */
#include "GUI_Help.hpp"

#include "CPI_File.hpp"
#include "GUI_Application.hpp"
#include "GUI_Controller.hpp"
#include "GUI_Dialog.hpp"
#include "GUI_Message.hpp"
#include "GUI_Texts.hpp"
#include "UTL_Format.hpp"

#include <charconv>
#include <filesystem>
#include <regex>

namespace GUI {
namespace {

// The guide used when none names any of the applications asked for.
constexpr const char* HOME_GUIDE = "home.md";

// Empty until SetGuideFolder is called, which means the default folder.
StringC& GuideFolderSetting()
{
    static StringC s_strFolder;
    return s_strFolder;
}

// A stretch of lines from its heading up to, but not including, ulEnd. It takes in the deeper
// sections below it.
struct SectionC {
    std::size_t ulFirst = 0; ///< the heading's line
    std::size_t ulEnd = 0;
    int nLevel = 0;
    std::vector<int> anHelpIds;
    /// Applications that run on top of the guide's own, whose screens without a number of their own it describes.
    std::vector<int> anApplications;
};

// A guide as read. Its sections point into astrLines by index, so the lines must not be changed
// afterwards.
struct GuideC {
    StringC strName;
    std::vector<StringC> astrLines;
    std::vector<int> anApplications;
    std::vector<SectionC> aoSections;
};

// Picks out runs of digits and skips whatever stands between them: "12, x7" gives 12 and 7. A
// minus sign is skipped too.
std::vector<int> ParseNumbers(std::string_view strText)
{
    std::vector<int> anNumbers;
    while (!strText.empty()) {
        const std::size_t ulStart = strText.find_first_of("0123456789");
        if (ulStart == std::string_view::npos)
            break;
        strText.remove_prefix(ulStart);
        int nNumber = 0;
        const auto [pEnd, eError] = std::from_chars(strText.data(), strText.data() + strText.size(), nNumber);
        if (eError == std::errc())
            anNumbers.push_back(nNumber);
        // A number too large for an int is left out, but pEnd still lies behind all its digits, so
        // the rest of it is not read as another number.
        strText.remove_prefix(static_cast<std::size_t>(pEnd - strText.data()));
    }
    return anNumbers;
}

/// The numbers of a marker line "<!-- WORD 1 2 3 -->"; none if the line is no such marker.
std::optional<std::vector<int>> ParseMarker(const StringC& strLine, std::string_view strWord)
{
    std::string_view strText = strLine.Utf8();
    const std::string strOpen = "<!-- " + std::string(strWord) + " ";
    // The blank after the word is part of the match, so a longer word that begins the same does
    // not pass.
    if (!strText.starts_with(strOpen) || !strText.ends_with("-->"))
        return std::nullopt;
    // The 3 is the length of the closing "-->". In "<!-- help 12 -->", 16 characters less 10 and 3
    // leave "12 ". A marker without numbers gives an empty list, not nullopt.
    return ParseNumbers(strText.substr(strOpen.size(), strText.size() - strOpen.size() - 3));
}

int GetHeadingLevel(const StringC& strLine)
{
    const std::string& strText = strLine.Utf8();
    const std::size_t ulHashes = strText.find_first_not_of('#');
    // The hashes must be followed by a blank: "## Keys" is level 2, while "##Keys" and a line of
    // hashes alone are 0.
    return ulHashes > 0 && ulHashes != std::string::npos && strText[ulHashes] == ' ' ? static_cast<int>(ulHashes) : 0;
}

GuideC ReadGuide(const CPI::FileInfoC& oFile)
{
    GuideC oGuide{oFile.strName};
    // A file that cannot be read becomes a guide without sections.
    const StringC strText = StringC::FromUtf8OrLatin1(CPI::ReadFile(oFile.strPath).value_or(""));
    oGuide.astrLines = strText.Replaced("\r", "").Split('\n');
    bool bInCode = false;
    for (std::size_t i = 0; i < oGuide.astrLines.size(); ++i) {
        const StringC& strLine = oGuide.astrLines[i];
        // Between fences, a line that starts with a hash is code and must not open a section.
        if (strLine.StartsWith("```"))
            bInCode = !bInCode;
        if (bInCode)
            continue;
        if (const int nLevel = GetHeadingLevel(strLine); nLevel > 0) {
            for (SectionC& oOpen : oGuide.aoSections)
                if (oOpen.ulEnd == 0 && oOpen.nLevel >= nLevel)
                    oOpen.ulEnd = i;
            oGuide.aoSections.push_back({i, 0, nLevel, {}});
        } else if (const auto anApplications = ParseMarker(strLine, "applications")) {
            // Under the title, the guide's own; under a section's heading, those that the section describes.
            const bool bOwn = oGuide.aoSections.empty() || oGuide.aoSections.back().nLevel == 1;
            auto& anList = bOwn ? oGuide.anApplications : oGuide.aoSections.back().anApplications;
            anList.insert(anList.end(), anApplications->begin(), anApplications->end());
        } else if (const auto anHelpIds = ParseMarker(strLine, "help"); anHelpIds && !oGuide.aoSections.empty()) {
            // Several help markers under one heading add up. One before the first heading has no
            // section and is dropped.
            auto& anSection = oGuide.aoSections.back().anHelpIds;
            anSection.insert(anSection.end(), anHelpIds->begin(), anHelpIds->end());
        }
    }
    // What no later heading has closed runs to the end of the guide.
    for (SectionC& oSection : oGuide.aoSections)
        if (oSection.ulEnd == 0)
            oSection.ulEnd = oGuide.astrLines.size();
    return oGuide;
}

std::vector<GuideC> ReadGuides()
{
    std::vector<GuideC> aoGuides;
    for (const CPI::FileInfoC& oFile : CPI::FileIteratorC(HelpC::GetGuideFolder(), "*.md"))
        if (!oFile.bIsFolder)
            aoGuides.push_back(ReadGuide(oFile));
    return aoGuides;
}

const GuideC* FindGuide(const std::vector<GuideC>& aoGuides, const std::vector<int>& anApplications)
{
    // The order of the applications counts before that of the guides: a guide for the first one
    // wins wherever it stands. The result points into aoGuides, which must outlive it.
    for (const int nApplication : anApplications)
        for (const GuideC& oGuide : aoGuides)
            if (std::ranges::count(oGuide.anApplications, nApplication) > 0)
                return &oGuide;
    const auto itHome =
        std::ranges::find_if(aoGuides, [](const GuideC& oGuide) { return oGuide.strName.EqualsNoCase(HOME_GUIDE); });
    return itHome == aoGuides.end() ? nullptr : &*itHome;
}

StringC GetHeadingText(const StringC& strLine)
{
    return strLine.Mid(GetHeadingLevel(strLine)).Trimmed();
}

/// Markdown made plain: no emphasis, code marks or link targets, and no pictures. An asterisk that stands alone, as
/// in "2 * 3", stays.
StringC MakePlain(const StringC& strLine)
{
    static const std::regex PICTURE(R"(!\[[^\]]*\]\([^)]*\))");
    static const std::regex LINK(R"(\[([^\]]*)\]\([^)]*\))");
    static const std::regex STRONG(R"(\*\*([^*]+)\*\*)");
    static const std::regex EMPHASIS(R"(\*([^*\s][^*]*)\*)");
    static const std::regex CODE(R"(`([^`]*)`)");
    // Pictures go before links: the link pattern would match the end of "![x](y)" and leave "!x"
    // behind.
    std::string strText = std::regex_replace(strLine.Utf8(), PICTURE, "");
    strText = std::regex_replace(strText, LINK, "$1");
    // Strong goes before emphasis, which would take only the inner asterisks of "**a**" and leave
    // "*a*".
    strText = std::regex_replace(strText, STRONG, "$1");
    strText = std::regex_replace(strText, EMPHASIS, "$1");
    strText = std::regex_replace(strText, CODE, "$1");
    return StringC(strText).Trimmed();
}

/// The start of a list's item, as the help view shows it: a bullet for "- " or "* ", and its number for "1. " or
/// "12) ", so that numbered steps stay steps. None for any other line.
std::optional<StringC> GetListItem(const StringC& strLine)
{
    // The blank after the dot or bracket is needed, so a line that starts with "3.5" is no item.
    static const std::regex NUMBERED(R"(^[0-9]+[.)] .*)");
    if (strLine.StartsWith("- ") || strLine.StartsWith("* "))
        return "• " + strLine.Mid(2);
    if (std::regex_match(strLine.Utf8(), NUMBERED))
        return strLine;
    return std::nullopt;
}

bool IsTableRule(const StringC& strLine)
{
    // The line under a table's header, such as "|---|:-:|". One letter or digit makes it an
    // ordinary row.
    return strLine.StartsWith("|") && strLine.Utf8().find_first_not_of("|-: ") == std::string::npos;
}

/// Shows a page of a guide as headings and paragraphs.
class HelpControllerC : public ControllerC {
public:
    explicit HelpControllerC(const HelpC::PageC& oPage)
    {
        DialogC& oDialog = MakeDialog(0, oPage.strTitle);
        // A paragraph is made plain once it is whole, so that emphasis may run over a line break of the source.
        StringC strParagraph;
        // Ends the paragraph gathered so far. With nothing gathered, or only a picture, it adds no
        // text, so it can be called before each new block.
        const auto Flush = [&] {
            const StringC strPlain = MakePlain(strParagraph);
            if (!strPlain.IsEmpty())
                oDialog.AddText(strPlain);
            strParagraph.Clear();
        };
        bool bInCode = false;
        bool bFirst = true;
        const std::vector<StringC>& astrLines = oPage.astrLines;
        for (std::size_t nLine = 0; nLine < astrLines.size(); ++nLine) {
            const StringC& strLine = astrLines[nLine];
            const StringC strTrimmed = strLine.Trimmed();
            // A table's header row names its columns; the rows say enough without it.
            const bool bHeader = nLine + 1 < astrLines.size() && IsTableRule(astrLines[nLine + 1].Trimmed());
            // Asked first, so that a fence ends the code as well as starting it.
            if (strTrimmed.StartsWith("```")) {
                Flush();
                bInCode = !bInCode;
            } else if (bInCode) {
                // Each line of code becomes a text of its own, untrimmed and with its marks, which
                // keeps its indentation.
                oDialog.AddText(strLine);
            } else if (GetHeadingLevel(strTrimmed) > 0) {
                Flush();
                // The first heading is the title already.
                if (!std::exchange(bFirst, false))
                    oDialog.AddSeparator(MakePlain(GetHeadingText(strTrimmed)));
            } else if (strTrimmed.IsEmpty() || strTrimmed.StartsWith("<!--") || IsTableRule(strTrimmed) ||
                       (strTrimmed.StartsWith("|") && bHeader)) {
                // Lines that are not shown, such as markers, still end the paragraph before them.
                Flush();
            } else if (strTrimmed.StartsWith("|")) {
                Flush();
                std::vector<StringC> astrCells;
                // The bars at both ends of a row give empty cells, which are dropped like any
                // other empty one. "| F1 | Help |" becomes "F1: Help".
                for (const StringC& strCell : strTrimmed.Split('|'))
                    if (!MakePlain(strCell).IsEmpty())
                        astrCells.push_back(MakePlain(strCell));
                oDialog.AddText(UTL::Join(astrCells, ": "));
            } else if (const std::optional<StringC> strItem = GetListItem(strTrimmed)) {
                Flush();
                // Held back rather than added, so that lines which follow can join the item: "-
                // one" and then "two" give "• one two".
                strParagraph = *strItem;
            } else {
                strParagraph = strParagraph.IsEmpty() ? strTrimmed : strParagraph + " " + strTrimmed;
            }
        }
        // The last paragraph has no line after it that would end it.
        Flush();
        SetKey(FK_F1, K_OK_TOK);
    }
};

} // namespace

StringC HelpC::GetGuideFolder()
{
    if (!GuideFolderSetting().IsEmpty())
        return GuideFolderSetting();
    std::error_code oError;
    // Linux names the running program here. For a program in /usr/bin the guides are then looked
    // for below /usr/share. If the link cannot be read, the path is empty and the folder becomes
    // relative to the working directory.
    const std::filesystem::path oProgram = std::filesystem::read_symlink("/proc/self/exe", oError);
    return (oProgram.parent_path().parent_path() / "share" / "fieldstake" / "guides").string();
}

void HelpC::SetGuideFolder(const StringC& strFolder)
{
    GuideFolderSetting() = strFolder;
}

namespace {

const SectionC* FindSection(const GuideC& oGuide, int nHelpId)
{
    // If several sections carry the number, the first in the guide wins.
    const auto itSection = std::ranges::find_if(oGuide.aoSections, [nHelpId](const SectionC& oSection) {
        return std::ranges::count(oSection.anHelpIds, nHelpId);
    });
    return itSection == oGuide.aoSections.end() ? nullptr : &*itSection;
}

/// The section of the first of the screen's own numbers that the guide carries; else the one that names the
/// application in front; else that of the first shared number.
const SectionC* FindSection(const GuideC& oGuide, const std::vector<int>& anHelpIds, int nApplication)
{
    // Runs twice over the same numbers, first for the screen's own and then for the shared ones.
    // An own number thus wins even if a shared one stands before it in the list.
    for (const bool bShared : {false, true}) {
        for (const int nHelpId : anHelpIds)
            if (const SectionC* poSection = FindSection(oGuide, nHelpId);
                poSection && (nHelpId >= HelpC::FIRST_SHARED_HELP) == bShared)
                return poSection;
        // The application has been tried already, between the two rounds.
        if (bShared)
            break;
        for (const SectionC& oSection : oGuide.aoSections)
            if (std::ranges::count(oSection.anApplications, nApplication) > 0)
                return &oSection;
    }
    return nullptr;
}

} // namespace

std::optional<HelpC::PageC> HelpC::Find(const std::vector<int>& anApplications, const std::vector<int>& anHelpIds)
{
    // The guides live only as long as this call, so the page takes copies of their lines.
    const std::vector<GuideC> aoGuides = ReadGuides();
    const GuideC* poGuide = FindGuide(aoGuides, anApplications);
    if (!poGuide)
        return std::nullopt;
    PageC oPage{poGuide->strName};
    const SectionC* poSection =
        FindSection(*poGuide, anHelpIds, anApplications.empty() ? DialogC::NO_HELP : anApplications.front());
    const auto& astrLines = poGuide->astrLines;
    if (poSection) {
        oPage.bSection = true;
        oPage.strTitle = MakePlain(GetHeadingText(astrLines[poSection->ulFirst]));
        // The heading goes along as the first line; HelpControllerC leaves it out, since it is the
        // title.
        oPage.astrLines.assign(astrLines.begin() + static_cast<std::ptrdiff_t>(poSection->ulFirst),
                               astrLines.begin() + static_cast<std::ptrdiff_t>(poSection->ulEnd));
        return oPage;
    }
    // Without a fitting section the whole guide is the page, titled by its first heading of level
    // 1 or else by its file name.
    const auto itTitle =
        std::ranges::find_if(astrLines, [](const StringC& strLine) { return GetHeadingLevel(strLine) == 1; });
    oPage.strTitle = itTitle == astrLines.end() ? poGuide->strName : MakePlain(GetHeadingText(*itTitle));
    oPage.astrLines = astrLines;
    return oPage;
}

std::vector<std::pair<int, StringC>> HelpC::ListHelpIds(int nApplication)
{
    std::vector<std::pair<int, StringC>> aoIds;
    // Only guides that name the application count; the home guide does not stand in here. A number
    // found in two sections is listed twice.
    for (const GuideC& oGuide : ReadGuides())
        if (std::ranges::count(oGuide.anApplications, nApplication) > 0)
            for (const SectionC& oSection : oGuide.aoSections)
                for (const int nHelpId : oSection.anHelpIds)
                    aoIds.emplace_back(nHelpId, oGuide.strName);
    return aoIds;
}

void HelpC::Show(const std::vector<int>& anApplications, const std::vector<int>& anHelpIds)
{
    const std::optional<PageC> oPage = Find(anApplications, anHelpIds);
    // Reached when no guide names an application and there is no home guide either.
    if (!oPage)
        return ShowError(UTL::Format(M_NO_GUIDE, HOME_GUIDE, GetGuideFolder()));
    // Help runs as an application of its own, under the number of the one in front, or 0 if there
    // is none.
    const int nApplication = anApplications.empty() ? 0 : anApplications.front();
    StartApplication(std::make_unique<SingleControllerAppC>(std::make_unique<HelpControllerC>(*oPage), nApplication));
}

} // namespace GUI
