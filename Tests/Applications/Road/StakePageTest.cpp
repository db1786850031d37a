/*
 * Checks the stake page's rows, upright and in landscape, by building the page for a setout method
 * and turning its controls into a list of strings. Each test compares such lists, so a changed
 * label, order or gap shows as a differing row.
 */
#include "RoadFixture.hpp"

#include "GUI_Screen.hpp"
#include "Measure/KVX_StakeMeasDialog.hpp"

namespace KVX {
namespace {

class StakePageTest : public RoadFixtureC {
protected:
    // The orientation is set globally and would otherwise carry over into the next test.
    void TearDown() override { GUI::SetPortrait(false); }

    /// The page's lines from the top, a gap as "gap" and half of one as "half".
    std::vector<std::string> LayOut(int nMethodId, bool bPortrait)
    {
        // Method and orientation must be set before the controls are made, as both decide which
        // rows appear.
        Begin(nMethodId);
        GUI::SetPortrait(bPortrait);
        RoadStakeMeasDialogC oPage;
        oPage.EnsureCtrls();
        // The test's road model has no bull's-eye to give.
        TakeAssertions();
        std::vector<std::string> astrRows;
        for (GUI::BaseCtrlC* poCtrl : oPage.GetCtrls()) {
            GUI::ScreenControlC oRow;
            poCtrl->Describe(oRow);
            if (oRow.eKind == GUI::ScreenControlC::CK_Spacer)
                astrRows.push_back(oRow.nHeight == GUI::SpacerCtrlC::GAP ? "gap" : "half");
            else
                astrRows.push_back(poCtrl->GetLabel().Utf8());
        }
        return astrRows;
    }
};

TEST_F(StakePageTest, UprightTheLinesHaveTheirGapsAndInLandscapeNone)
{
    using RowsT = std::vector<std::string>;
    EXPECT_EQ(LayOut(SO_StakeStringline, true),
              (RowsT{"Chainage", "gap", "Centreline offset", "gap", "gap", "gap", "To tangent point"}));
    EXPECT_EQ(LayOut(SO_StakeStringline, false), (RowsT{"Chainage", "Centreline offset", "To tangent point"}));

    const RowsT astrCrown = LayOut(SO_StakeCrown, true);
    ASSERT_EQ(astrCrown.size(), 8u);
    // Three of the eight upright rows are spacers, which leaves the five rows of the landscape
    // page.
    EXPECT_EQ((RowsT{astrCrown[1], astrCrown[3], astrCrown[6]}), (RowsT{"gap", "half", "half"}));
    EXPECT_EQ(LayOut(SO_StakeCrown, false).size(), 5u);
}

} // namespace
} // namespace KVX
