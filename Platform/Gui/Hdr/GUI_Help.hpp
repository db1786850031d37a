#pragma once

#include "UTL_String.hpp"

#include <optional>
#include <vector>

namespace GUI {

/// The guides of the applications, which the help key shows. A guide is a Markdown file of the guide folder. A line
/// `<!-- applications 10051 10052 -->` names the applications that it describes, and a line `<!-- help 17 23 -->`
/// under a heading the help numbers of the screens that its section describes. A screen takes the first number that
/// the guide carries of its dialog, its tab frame and its controllers, from the inside out; with none, it opens its
/// application's guide at the top. An application without a guide, such as a road's extra, which runs as an
/// application of its own, takes that of the nearest application beneath it that has one; an `applications` line
/// under a section's heading names such applications, whose screens open that section unless a number of their own
/// names another. Numbers from `FIRST_SHARED_HELP` on belong to screens that the platform gives many applications,
/// such as a map page: they count only where neither the screen's own numbers nor its application name a section.
/// With no guide at all, that of the home menu, `home.md`, opens.
class HelpC {
public:
    /// What the help key shows: the section, with those below it, or the whole guide.
    struct PageC {
        StringC strGuide; ///< the file's name
        StringC strTitle;
        std::vector<StringC> astrLines; ///< Markdown, from the heading to the end of the section
        bool bSection = false;          ///< false: the guide from the top
    };

    static constexpr int FIRST_SHARED_HELP = 9000;

    /// By default `share/fieldstake/guides` beside the program's `bin` folder, where the build puts them.
    static StringC GetGuideFolder();
    /// For tests and for a program that keeps them elsewhere; an empty path restores the default.
    static void SetGuideFolder(const StringC& strFolder);

    /// The guide of the first of the applications that has one, front first, or none if the folder holds no guide for
    /// them nor that of the home menu; at the section that the help numbers, the nearest screen's first, and the
    /// application in front choose, as above.
    static std::optional<PageC> Find(const std::vector<int>& anApplications, const std::vector<int>& anHelpIds);
    /// Every help number that the guides carry, with the guide.
    static std::vector<std::pair<int, StringC>> ListHelpIds(int nApplication);

    /// Opens the page on top of the first application, or says which guide is missing.
    static void Show(const std::vector<int>& anApplications, const std::vector<int>& anHelpIds);
};

} // namespace GUI
