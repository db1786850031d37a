// The tracking screen that machine guidance and the combined operation share.
#include "AppBaseFixture.hpp"
#include "PLK_TrackingView.hpp"

namespace PLK {
namespace {

// A source whose answers are plain members: a test sets one and then calls Notify on oChanges to
// announce it. The measurement stays empty unless a test fills it. The getters hand out references
// into this object.
struct SourceC : TrackingSourceI {
    const OBS::SubjectC& GetChanges() const override { return oChanges; }
    const ComLinkC* GetPeerLink() const override { return nullptr; }
    StringC DescribeState() const override { return strState; }
    const std::optional<SDI::TPSMeasDataC>& GetLastMeasurement() const override { return oMeasurement; }
    const SDI::PositionC& GetLastPoint() const override { return oPoint; }

    OBS::SubjectC oChanges;
    StringC strState = "Tracking";
    std::optional<SDI::TPSMeasDataC> oMeasurement;
    SDI::PositionC oPoint;
};

class ViewC : public TrackingDialogC {
public:
    explicit ViewC(SourceC& oSource) : TrackingDialogC(oSource, "Machine") {}
    bool bRate = false;

protected:
    // Adds its line only while bRate is set, so a change of the flag shows up at the next Refresh.
    void AddStatusLines() override
    {
        if (bRate)
            AddOutput(GUI::IC_String, "Rate").Value("20 Hz");
    }
};

using TrackingView = AppBaseFixtureC;

/// The labels of the lines on show.
std::vector<std::string> Labels(const ViewC& oView)
{
    std::vector<std::string> astrLabels;
    for (const GUI::BaseCtrlC* poCtrl : oView.GetCtrls())
        astrLabels.push_back(poCtrl->GetLabel().Utf8());
    return astrLabels;
}

TEST_F(TrackingView, EachMessageChangesTheValuesOfOneSetOfLines)
{
    // Declared before the view, so it is destroyed after the view that refers to it.
    SourceC oSource;
    ViewC oView(oSource);
    oView.Refresh();
    // A copy of the pointers, so the later comparisons are about the identity of the controls and
    // not about their text.
    const std::vector<GUI::BaseCtrlC*> apLines = oView.GetCtrls();
    ASSERT_EQ(apLines.size(), 8U);
    // No Refresh is called here: the notification alone has to update the view. The last round, n
    // = 999, is odd and leaves "Tracking".
    for (int n = 0; n < 1000; ++n) {
        oSource.strState = n % 2 == 0 ? "Lost" : "Tracking";
        oSource.oChanges.Notify();
    }
    EXPECT_EQ(oView.GetCtrls(), apLines);
    EXPECT_EQ(dynamic_cast<GUI::ComboLineCtrlC&>(*apLines[1]).GetString(), "Tracking");

    // A line that comes and goes is put in its place and taken away; the others stay.
    oView.bRate = true;
    oView.Refresh();
    const std::vector<GUI::BaseCtrlC*> apWithRate = oView.GetCtrls();
    ASSERT_EQ(apWithRate.size(), 9U);
    // The added line stands at index 2, behind "Machine" and "State", and moves the six lines
    // after it down by one. That is why only the first two pointers are compared by position.
    EXPECT_EQ(dynamic_cast<GUI::ComboLineCtrlC&>(*apWithRate[2]).GetString(), "20 Hz");
    EXPECT_EQ(std::vector(apWithRate.begin(), apWithRate.begin() + 2),
              std::vector(apLines.begin(), apLines.begin() + 2));
    oView.bRate = false;
    oView.Refresh();
    EXPECT_EQ(Labels(oView), (std::vector<std::string>{"Machine", "State", "Hz", "V", "Slope distance", "Easting",
                                                       "Northing", "Height"}));
    const std::vector<GUI::BaseCtrlC*> apWithout = oView.GetCtrls();
    EXPECT_EQ(std::vector(apWithout.begin(), apWithout.begin() + 2), std::vector(apLines.begin(), apLines.begin() + 2));
}

} // namespace
} // namespace PLK
