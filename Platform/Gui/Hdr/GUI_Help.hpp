#pragma once

#include "UTL_String.hpp"

#include <optional>
#include <vector>

namespace GUI {

/// The guides of the applications, which the help key shows. A guide is a Markdown file of the guide folder. A line
/// `<!-- applications 10051 10052 -->` names the applications that it describes, and a line `<!-- help 17 23 -->`
/// under a heading the help numbers of the screens that its section describes. A screen without a number, or with one
/// that no section carries, opens its application's guide at the top; an application without a guide opens the guide
/// of the home menu, `home.md`.
class HelpC {
public:
    /// What the help key shows: the section, with those below it, or the whole guide.
    struct PageC {
        StringC strGuide; ///< the file's name
        StringC strTitle;
        std::vector<StringC> astrLines; ///< Markdown, from the heading to the end of the section
        bool bSection = false;          ///< false: the guide from the top
    };

    /// By default `share/fieldstake/guides` beside the program's `bin` folder, where the build puts them.
    static StringC GetGuideFolder();
    /// For tests and for a program that keeps them elsewhere; an empty path restores the default.
    static void SetGuideFolder(const StringC& strFolder);

    /// The guide of the application, or none if the folder holds no guide for it nor that of the home menu.
    static std::optional<PageC> Find(int nApplication, int nHelpId);
    /// Every help number that the guides carry, with the guide.
    static std::vector<std::pair<int, StringC>> ListHelpIds(int nApplication);

    /// Opens the page on top of the application, or says which guide is missing.
    static void Show(int nApplication, int nHelpId);
};

} // namespace GUI
