#include "CPI_File.hpp"
#include "GUI_Help.hpp"
#include "ScreenFixture.hpp"

namespace GUI {
namespace {

/// Two guides: one for applications 7 and 8, with numbered sections, and that of the home menu.
class HelpTest : public ScreenFixtureC {
protected:
    HelpTest()
    {
        m_oGuides.Put("levels.md", "# Levels\n"
                                   "<!-- applications 7 8 -->\n"
                                   "\n"
                                   "Runs a **line** of `levels` *with\n"
                                   "care*, 2 * 3 times, see [the map](map.md).\n"
                                   "![A picture](../Pictures/levels.png)\n"
                                   "\n"
                                   "## Settings\n"
                                   "<!-- help 41 42 -->\n"
                                   "\n"
                                   "- first\n"
                                   "  and more\n"
                                   "1. Set up\n"
                                   "   the station.\n"
                                   "2. Measure.\n"
                                   "10) Store.\n"
                                   "\n"
                                   "### Limits\n"
                                   "<!-- help 43 -->\n"
                                   "| Limit | Means |\n"
                                   "|---|---|\n"
                                   "| Height | 0.01 |\n"
                                   "\n"
                                   "```\n"
                                   "# not a heading\n"
                                   "```\n"
                                   "## Results\n"
                                   "<!-- help 9000 -->\n"
                                   "Stored.\n"
                                   "## Extras\n"
                                   "<!-- applications 5010 5011 -->\n"
                                   "Run on top.\n");
        m_oGuides.Put("home.md", "# The home menu\n\nJobs and points.\n");
        HelpC::SetGuideFolder(m_oGuides.GetPath(""));
    }

    ~HelpTest() override { HelpC::SetGuideFolder({}); }

    TST::DataDirectoryC m_oGuides;
};

TEST_F(HelpTest, ANumberOpensItsSectionAndTheRestTheGuide)
{
    const std::optional<HelpC::PageC> oSettings = HelpC::Find({8}, {42});
    ASSERT_TRUE(oSettings);
    EXPECT_TRUE(oSettings->bSection);
    EXPECT_EQ(oSettings->strTitle, "Settings");
    EXPECT_EQ(oSettings->astrLines.front(), "## Settings");
    // The subsection belongs to it, the next section of its level does not, and a fenced line is no heading.
    EXPECT_EQ(oSettings->astrLines.back(), "```");

    const std::optional<HelpC::PageC> oLimits = HelpC::Find({7}, {43});
    ASSERT_TRUE(oLimits);
    EXPECT_EQ(oLimits->strTitle, "Limits");
    EXPECT_EQ(oLimits->astrLines.size(), 9u);

    for (const int nHelpId : {DialogC::NO_HELP, 99}) {
        const std::optional<HelpC::PageC> oGuide = HelpC::Find({7}, {nHelpId});
        ASSERT_TRUE(oGuide);
        EXPECT_FALSE(oGuide->bSection);
        EXPECT_EQ(oGuide->strTitle, "Levels");
        EXPECT_EQ(oGuide->strGuide, "levels.md");
    }
    EXPECT_EQ(HelpC::Find({9}, {41})->strGuide, "home.md");

    HelpC::SetGuideFolder(m_oGuides.GetPath("absent"));
    EXPECT_FALSE(HelpC::Find({7}, {41}));
}

TEST_F(HelpTest, TheHelpKeyShowsTheSectionOfTheDialogInFrontAsPlainText)
{
    m_poApp->SetApplicationNumber(7);
    m_poPage->SetHelpId(41);
    Send({InputC::IK_Help});
    const ScreenC oScreen = Screen();
    EXPECT_EQ(oScreen.strTitle, "Settings");
    std::vector<std::string> astrLabels;
    for (const ScreenControlC& oControl : oScreen.oControls)
        astrLabels.push_back(oControl.strLabel);
    EXPECT_EQ(astrLabels, (std::vector<std::string>{"• first and more", "1. Set up the station.", "2. Measure.",
                                                    "10) Store.", "Limits", "Height: 0.01", "# not a heading"}));
    Back();
    EXPECT_EQ(Screen().strTitle, "App");

    // Without a number, the guide from the top; markup and pictures are left out.
    m_poPage->SetHelpId(DialogC::NO_HELP);
    Send({InputC::IK_Help});
    EXPECT_EQ(Screen().strTitle, "Levels");
    EXPECT_EQ(Screen().oControls.at(0).strLabel, "Runs a line of levels with care, 2 * 3 times, see the map.");
    Back();

    HelpC::SetGuideFolder(m_oGuides.GetPath("absent"));
    m_aInputs = {{InputC::IK_Back}};
    Send({InputC::IK_Help});
    ASSERT_TRUE(m_aPresented.back().oMessage);
    EXPECT_THAT(m_aPresented.back().oMessage->strText, testing::HasSubstr("home.md cannot be found"));
    EXPECT_EQ(Screen().strTitle, "App");
}

TEST_F(HelpTest, ADialogWithoutANumberTakesThatOfTheNearestControllerWithOne)
{
    m_poApp->SetApplicationNumber(7);
    ProbeControllerC& oChild = RunChild(*m_poApp, 1, "Child");
    oChild.MakeDialog(0);
    m_poApp->SetHelpId(43);
    Send({InputC::IK_Help});
    EXPECT_EQ(Screen().strTitle, "Limits");
    Back();
    oChild.SetHelpId(41);
    Send({InputC::IK_Help});
    EXPECT_EQ(Screen().strTitle, "Settings");
    Back();
    EXPECT_EQ(Screen().strTitle, "Child");
}

TEST_F(HelpTest, AnApplicationWithoutAGuideOpensThatOfTheApplicationBeneath)
{
    // As a road's extras run on top of the road: their screens are described in the guide of the road.
    m_poApp->SetApplicationNumber(7);
    auto poExtra = std::make_unique<ProbeApplicationC>("Extra");
    poExtra->SetApplicationNumber(5020);
    DialogC& oExtraPage = poExtra->MakeDialog(0);
    StartApplication(std::move(poExtra));
    Settle();
    oExtraPage.SetHelpId(43);
    Send({InputC::IK_Help});
    EXPECT_EQ(Screen().strTitle, "Limits");
    Back();
    oExtraPage.SetHelpId(DialogC::NO_HELP);
    Send({InputC::IK_Help});
    EXPECT_EQ(Screen().strTitle, "Levels");
    Back();
    EXPECT_EQ(Screen().strTitle, "Extra");

    // An extra whose screen has no number of its own, or one that the guide does not carry, opens the section that
    // names it.
    auto poShift = std::make_unique<ProbeApplicationC>("Shift");
    poShift->SetApplicationNumber(5011);
    DialogC& oShiftPage = poShift->MakeDialog(0);
    oShiftPage.SetHelpId(99);
    StartApplication(std::move(poShift));
    Settle();
    Send({InputC::IK_Help});
    EXPECT_EQ(Screen().strTitle, "Extras");
    Back();
    EXPECT_EQ(Screen().strTitle, "Shift");

    // A guide of its own comes first, and one beneath only where there is none; the first number that the guide
    // carries counts, the screen's before its controllers'.
    EXPECT_EQ(HelpC::Find({9, 7}, {41})->strTitle, "Settings");
    EXPECT_EQ(HelpC::Find({8, 9}, {99, 43, 41})->strTitle, "Limits");
    EXPECT_EQ(HelpC::Find({9, 10}, {41})->strGuide, "home.md");
    EXPECT_EQ(HelpC::Find({5010, 8}, {})->strTitle, "Extras");
    EXPECT_EQ(HelpC::Find({5010, 8}, {41})->strTitle, "Settings");
    // A shared number, of a map page, counts after the application's section, and only the front one's: the map
    // setup, opened from an extra, is no extra.
    EXPECT_EQ(HelpC::Find({5010, 8}, {HelpC::FIRST_SHARED_HELP})->strTitle, "Extras");
    EXPECT_EQ(HelpC::Find({0, 5010, 8}, {HelpC::FIRST_SHARED_HELP})->strTitle, "Results");
    EXPECT_EQ(HelpC::Find({8}, {HelpC::FIRST_SHARED_HELP, 43})->strTitle, "Limits");
    EXPECT_EQ(HelpC::Find({0, 5010, 8}, {})->strTitle, "Levels");
    // The applications under a section's heading are not the guide's own: alone, such an extra has no guide.
    EXPECT_EQ(HelpC::Find({5010}, {})->strGuide, "home.md");
}

} // namespace
} // namespace GUI
