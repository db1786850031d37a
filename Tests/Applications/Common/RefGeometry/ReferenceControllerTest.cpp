#include "AppBaseFixture.hpp"
#include "GMP_Parabola2.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "QPX_DataManager.hpp"
#include "QPX_ReferenceController.hpp"
#include "QPX_ReferencesList.hpp"
#include "QPX_Texts.hpp"
#include "UTL_Undefined.hpp"

#include <numbers>

namespace QPX {
namespace {

/// Lines north from (0, 0) to (0, 100), east to (100, 100), north to (100, 200); the profile, where there is one,
/// rises 10 m over the first 100 m, then falls 5 m over the next 100 m, from chainage 1000. A profile that begins
/// later rises from there to the same point.
class ReferenceControllerTest : public AppBaseFixtureC {
protected:
    ReferenceControllerTest() : m_poModel(new QpxModelC) { m_poModel->SetDatabase(QAF::GetMeasJob()); }

    void MakeReference(bool bWithProfile, int eKind = RK_Polyline3D, double dProfileFrom = 0)
    {
        auto poReference = bWithProfile ? std::make_unique<QpxReference3DC>(eKind)
                                        : std::make_unique<QpxReference2DC>(RK_Polyline2D, false);
        for (const auto& [dX1, dY1, dX2, dY2] :
             {std::tuple{0.0, 0.0, 0.0, 100.0}, {0.0, 100.0, 100.0, 100.0}, {100.0, 100.0, 100.0, 200.0}}) {
            const GMP::LineC oLine({dX1, dY1}, {dX2, dY2});
            poReference->AddSegment(&oLine);
        }
        if (auto* poReference3D = dynamic_cast<QpxReference3DC*>(poReference.get())) {
            const GMP::LineC oRise({dProfileFrom, 100}, {100, 110});
            const GMP::LineC oFall({100, 110}, {200, 105});
            poReference3D->GetVerticalAlignment()->AddSegment(&oRise);
            poReference3D->GetVerticalAlignment()->AddSegment(&oFall);
        }
        poReference->SetStartChainage(1000);
        poReference->SetReferenceName("R1");
        m_poModel->SetReferenceGeometry(std::move(poReference));
    }

    QpxReference2DC& Plan() const { return dynamic_cast<QpxReference2DC&>(*m_poModel->GetReferenceGeometry()); }
    QpxReference2DC& Profile() const
    {
        return *dynamic_cast<QpxReference3DC&>(*m_poModel->GetReferenceGeometry()).GetVerticalAlignment();
    }

    static std::vector<std::string> Column(int nColumn)
    {
        const GUI::ScreenListC oList = Desktop().BuildScreen().oControls.front().oList;
        std::vector<std::string> astrCells;
        for (const GUI::ScreenRowC& oRow : oList.fnFetchRows(0, oList.nCount))
            astrCells.push_back(oRow.oCells.at(nColumn));
        return astrCells;
    }

    /// The deletion, which no key of the screen offers.
    static void Delete()
    {
        auto* poController = dynamic_cast<QpxReferenceControllerC*>(GUI::GetFrontController());
        ASSERT_NE(poController, nullptr);
        poController->OnF4Pressed();
    }

    UTL::RefPtrC<QpxModelC> m_poModel;
};

TEST_F(ReferenceControllerTest, DeletesAnElementAfterTheQuestionsAndOnlyThere)
{
    MakeReference(false);
    Start<QpxHzReferenceControllerC>(m_poModel);
    Send({.eKind = GUI::InputC::IK_Page, .nIndex = 1});
    // What the elements page would change is not stored with the line, so it offers no key to delete.
    EXPECT_EQ(Desktop().BuildScreen().oKeys.at(GUI::FK_F4).strLabel, "");
    EXPECT_EQ(Column(0), (std::vector<std::string>{"1000.000", "1000.000", "1100.000", "1200.000", "1300.000"}));

    // The start and end rows have no element.
    for (const int nRow : {0, 4}) {
        SelectRow(nRow);
        Delete();
        EXPECT_EQ(Plan().GetSegmentCount(), 3);
    }
    EXPECT_TRUE(TakeMessages().empty());

    SelectRow(1);
    m_astrAnswers = {"No"};
    Delete();
    m_astrAnswers = {"Yes", "Abort"};
    Delete();
    EXPECT_EQ(Plan().GetSegmentCount(), 3);
    EXPECT_EQ(TakeMessages(), (std::vector<int>{MSG_DeleteElement, MSG_DeleteElement, MSG_AdjustFollowing}));

    // Only the next re-made: it now runs from the start to its own end.
    m_astrAnswers = {"Yes", "Next only"};
    Delete();
    ASSERT_EQ(Plan().GetSegmentCount(), 2);
    EXPECT_NEAR(Plan().GetSegment(0)->GetFromPoint().GetX(), 0, 1e-9);
    EXPECT_NEAR(Plan().GetSegment(0)->GetToPoint().GetX(), 100, 1e-9);
    EXPECT_NEAR(Plan().GetLength(), std::hypot(100, 100) + 100, 1e-9);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"1000.000", "1000.000", "1141.421", "1241.421"}));

    // The last element is deleted without the question of how the rest should follow.
    SelectRow(2);
    m_astrAnswers = {"Yes"};
    Delete();
    EXPECT_EQ(Plan().GetSegmentCount(), 1);
    EXPECT_EQ(TakeMessages(), (std::vector<int>{MSG_DeleteElement, MSG_AdjustFollowing, MSG_DeleteElement}));
}

TEST_F(ReferenceControllerTest, ALowerStartOrEndMovesTheElementsChainagesAtOnce)
{
    MakeReference(false);
    Start<QpxHzReferenceControllerC>(m_poModel);
    Set("Start chainage", "900");
    Send({.eKind = GUI::InputC::IK_Page, .nIndex = 1});
    EXPECT_EQ(Column(0), (std::vector<std::string>{"900.000", "900.000", "1000.000", "1100.000", "1200.000"}));
    // The end 50 lower: the start of 300 m before it is 850.
    Send({.eKind = GUI::InputC::IK_Page, .nIndex = 0});
    Set("End chainage", "1150");
    Send({.eKind = GUI::InputC::IK_Page, .nIndex = 1});
    EXPECT_EQ(Column(0), (std::vector<std::string>{"850.000", "850.000", "950.000", "1050.000", "1150.000"}));
}

TEST_F(ReferenceControllerTest, MovingTheRestKeepsItsShape)
{
    MakeReference(false);
    Start<QpxHzReferenceControllerC>(m_poModel);
    Send({.eKind = GUI::InputC::IK_Page, .nIndex = 1});
    SelectRow(1);
    m_astrAnswers = {"Yes", "All"};
    Delete();
    ASSERT_EQ(Plan().GetSegmentCount(), 2);
    // The east line, turned with the rest onto the old start direction: it now runs from (0, 0).
    EXPECT_NEAR(Plan().GetSegment(0)->GetFromPoint().GetX(), 0, 1e-9);
    EXPECT_NEAR(Plan().GetSegment(0)->GetFromPoint().GetY(), 0, 1e-9);
    EXPECT_NEAR(Plan().GetLength(), 200, 1e-9);
}

TEST_F(ReferenceControllerTest, AChangedElementReplacesTheSelectedOne)
{
    MakeReference(false);
    Start<QpxHzReferenceControllerC>(m_poModel);
    Send({.eKind = GUI::InputC::IK_Page, .nIndex = 1});
    auto* poController = dynamic_cast<QpxHzReferenceControllerC*>(GUI::GetFrontController());
    ASSERT_NE(poController, nullptr);
    // Row 2 is the east line; it now ends 20 m further north, and only the next one is re-made to follow it.
    SelectRow(2);
    m_poModel->m_pSegmentCopy = GMP::MakeCounted<GMP::LineC>(GMP::Point3DC(0, 100), GMP::Point3DC(100, 120));
    m_astrAnswers = {"Next only"};
    poController->ApplyElement(GUI::EC_KEY_CONT);
    EXPECT_EQ(TakeMessages(), std::vector<int>{MSG_AdjustFollowing});
    ASSERT_EQ(Plan().GetSegmentCount(), 3);
    EXPECT_NEAR(Plan().GetSegment(0)->GetToPoint().GetY(), 100, 1e-9);
    EXPECT_NEAR(Plan().GetSegment(1)->GetFromPoint().GetX(), 0, 1e-9);
    EXPECT_NEAR(Plan().GetSegment(1)->GetToPoint().GetY(), 120, 1e-9);
    EXPECT_NEAR(Plan().GetSegment(2)->GetFromPoint().GetY(), 120, 1e-9);
    EXPECT_NEAR(Plan().GetSegment(2)->GetToPoint().GetX(), 100, 1e-9);
    EXPECT_NEAR(Plan().GetSegment(2)->GetToPoint().GetY(), 200, 1e-9);
    EXPECT_NEAR(Plan().GetLength(), 100 + std::hypot(100, 20) + 80, 1e-9);
    EXPECT_FALSE(m_poModel->m_pSegmentCopy);

    // The last element, now 50 m longer to the north: its row stays selected, not the one before it.
    SelectRow(3);
    m_poModel->m_pSegmentCopy = GMP::MakeCounted<GMP::LineC>(GMP::Point3DC(100, 120), GMP::Point3DC(100, 250));
    m_astrAnswers = {"All"};
    poController->ApplyElement(GUI::EC_KEY_CONT);
    EXPECT_EQ(TakeMessages(), std::vector<int>{MSG_AdjustFollowing});
    EXPECT_NEAR(Plan().GetLength(), 100 + std::hypot(100, 20) + 130, 1e-9);
    EXPECT_EQ(Column(0), (std::vector<std::string>{"1000.000", "1000.000", "1100.000", "1201.980", "1331.980"}));
    EXPECT_EQ(poController->GetSegments()->GetSelectedId(), 3);
    EXPECT_EQ(Desktop().BuildScreen().oControls.front().oList.nSelected, 3);
}

/// North 100 m, a transition of 50 m into a radius of 200 m to the right, and a straight of 100 m on from its end.
template <class TransitionT>
UTL::RefPtrC<QpxModelC> MakeTransitionPlan(double dLength)
{
    auto spSpiral = GMP::MakeCounted<TransitionT>();
    if (spSpiral->Create({0, 100}, std::numbers::pi / 2, UNDEFINED, 200, dLength, true) != GMP::GMP_OK)
        return {};
    UTL::RefPtrC<QpxModelC> poModel(new QpxModelC);
    auto poReference = std::make_unique<QpxReference2DC>(RK_Polyline2D, false);
    const GMP::LineC oNorth({0, 0}, {0, 100});
    const double dOut = spSpiral->GetLocalDirection(dLength);
    const GMP::Point3DC oJoint = spSpiral->GetToPoint();
    const GMP::LineC oOn(oJoint, {oJoint.GetX() + 100 * std::cos(dOut), oJoint.GetY() + 100 * std::sin(dOut)});
    for (const GMP::SegmentC* poSegment : std::initializer_list<const GMP::SegmentC*>{&oNorth, spSpiral.get(), &oOn})
        if (poReference->AddSegment(poSegment) != 0)
            return {};
    poReference->SetReferenceName("S1");
    poModel->SetReferenceGeometry(std::move(poReference));
    return poModel;
}

TEST_F(ReferenceControllerTest, OnlyTheNextElementIsNotOfferedWhereItIsATransition)
{
    // A clothoid and a cubic parabola alike.
    using MakerT = UTL::RefPtrC<QpxModelC> (*)(double);
    for (const MakerT fnMake : {&MakeTransitionPlan<GMP::ClothoidC>, &MakeTransitionPlan<GMP::Parabola3C>}) {
        m_poModel = fnMake(50);
        ASSERT_TRUE(m_poModel);
        Start<QpxHzReferenceControllerC>(m_poModel);
        Send({.eKind = GUI::InputC::IK_Page, .nIndex = 1});
        auto* poController = dynamic_cast<QpxHzReferenceControllerC*>(GUI::GetFrontController());
        ASSERT_NE(poController, nullptr);
        const auto fnOffered = [this](const std::string& strLabel) {
            return std::ranges::count(m_astrLastKeys, strLabel) == 1;
        };
        const GMP::GeometryBaseC::GeometryTypeE eKind = Plan().GetSegment(1)->GetGeometryType();
        SCOPED_TRACE(eKind);

        // The straight before the transition, 20 m longer: the transition can only move with the rest.
        SelectRow(1);
        m_poModel->m_pSegmentCopy = GMP::MakeCounted<GMP::LineC>(GMP::Point3DC(0, 0), GMP::Point3DC(0, 120));
        m_astrAnswers = {"Abort"};
        poController->ApplyElement(GUI::EC_KEY_CONT);
        EXPECT_EQ(TakeMessages(), std::vector<int>{MSG_AdjustFollowing});
        EXPECT_TRUE(fnOffered("All"));
        EXPECT_FALSE(fnOffered("Next only"));

        // The transition 10 m longer, before the straight, which can be re-made on its own.
        SelectRow(2);
        const UTL::RefPtrC<QpxModelC> poLonger = fnMake(60);
        ASSERT_TRUE(poLonger);
        m_poModel->m_pSegmentCopy =
            dynamic_cast<QpxReference2DC&>(*poLonger->GetReferenceGeometry()).GetSegment(1)->Clone();
        ASSERT_EQ(m_poModel->m_pSegmentCopy->GetGeometryType(), eKind);
        m_astrAnswers = {"Abort"};
        poController->ApplyElement(GUI::EC_KEY_CONT);
        EXPECT_EQ(TakeMessages(), std::vector<int>{MSG_AdjustFollowing});
        EXPECT_TRUE(fnOffered("All"));
        EXPECT_TRUE(fnOffered("Next only"));
        // Aborted both times: the plan is as it was.
        ASSERT_EQ(Plan().GetSegmentCount(), 3);
        EXPECT_NEAR(Plan().GetLength(), 250, 1e-9);
        Back();
    }
}

TEST_F(ReferenceControllerTest, ProfileElementsAdvanceByTheirRunAndNewOnesGoAfterTheSelection)
{
    MakeReference(true);
    Start<QpxHzReferenceControllerC>(m_poModel);
    EXPECT_TRUE(Desktop().BuildScreen().oKeys.at(GUI::FK_F5).bEnabled);
    Press("Profile");
    EXPECT_EQ(Desktop().BuildScreen().strTitle, "Profile");
    EXPECT_EQ(m_poModel->m_eDesignState, DES_Vertical);
    // A grade that rises 10 m over 100 m advances by 100, not by its length of 100.499.
    EXPECT_EQ(Column(0), (std::vector<std::string>{"1000.000", "1000.000", "1100.000", "1200.000"}));
    EXPECT_EQ(Column(1), (std::vector<std::string>{"Start", "Grade", "Grade", "End"}));

    auto* poProfile = dynamic_cast<QpxVertReferenceControllerC*>(GUI::GetFrontController());
    ASSERT_NE(poProfile, nullptr);
    // A crest after the first grade, where the second grade is re-made to start at its end.
    SelectRow(1);
    ASSERT_TRUE(poProfile->PrepareNewElement());
    auto spCrest = GMP::MakeCounted<GMP::Parabola2C>();
    ASSERT_EQ(spCrest->Create({100, 110}, {150, 110}, -2000), GMP::GMP_OK);
    m_poModel->m_pSegmentCopy = spCrest;
    m_astrAnswers = {"Next only"};
    poProfile->ApplyElement(GUI::EC_KEY_CONT);
    EXPECT_FALSE(m_poModel->m_pSegmentCopy);
    EXPECT_FALSE(m_poModel->m_bNewElement);
    ASSERT_EQ(Profile().GetSegmentCount(), 3);
    EXPECT_EQ(poProfile->GetSegments()->GetSelectedId(), 2);
    EXPECT_EQ(Column(1), (std::vector<std::string>{"Start", "Grade", "Parabola", "Grade", "End"}));
    EXPECT_EQ(Column(0), (std::vector<std::string>{"1000.000", "1000.000", "1100.000", "1150.000", "1200.000"}));

    // An element of a kind that a profile cannot hold changes nothing, and its copy is gone all the same.
    m_poModel->m_pSegmentCopy = GMP::MakeCounted<GMP::ClothoidC>();
    poProfile->ApplyElement(GUI::EC_KEY_CONT);
    EXPECT_EQ(Profile().GetSegmentCount(), 3);
    EXPECT_FALSE(m_poModel->m_pSegmentCopy);
    TakeMessages();

    Back();
    EXPECT_EQ(m_poModel->m_eDesignState, DES_Horizontal);
    EXPECT_EQ(Desktop().BuildScreen().strTitle, "Reference");
}

TEST_F(ReferenceControllerTest, AProfileThatBeginsIntoThePlanListsItsElementsFromItsOwnStart)
{
    // The profile begins 20 m into the line: its first grade runs from chainage 1020 to 1100.
    MakeReference(true, RK_Polyline3D, 20);
    Start<QpxHzReferenceControllerC>(m_poModel);
    Press("Profile");
    EXPECT_EQ(Column(0), (std::vector<std::string>{"1020.000", "1020.000", "1100.000", "1200.000"}));
}

TEST_F(ReferenceControllerTest, AGradeTurnedDownOverTheSameRunAsksAboutTheNext)
{
    // The first grade, rising 10 m over 100 m, now falls 10 m: the same run and length, its end 20 m lower.
    MakeReference(true);
    Start<QpxHzReferenceControllerC>(m_poModel);
    Press("Profile");
    auto* poProfile = dynamic_cast<QpxVertReferenceControllerC*>(GUI::GetFrontController());
    ASSERT_NE(poProfile, nullptr);
    SelectRow(1);
    m_poModel->m_pSegmentCopy = GMP::MakeCounted<GMP::LineC>(GMP::Point3DC(0, 100), GMP::Point3DC(100, 90));
    m_astrAnswers = {"Next only"};
    poProfile->ApplyElement(GUI::EC_KEY_CONT);
    EXPECT_EQ(TakeMessages(), std::vector<int>{MSG_AdjustFollowing});
    ASSERT_EQ(Profile().GetSegmentCount(), 2);
    EXPECT_NEAR(Profile().GetSegment(0)->GetToPoint().GetY(), 90, 1e-9);
    EXPECT_NEAR(Profile().GetSegment(1)->GetFromPoint().GetY(), 90, 1e-9);
    EXPECT_NEAR(Profile().GetSegment(1)->GetToPoint().GetX(), 200, 1e-9);
    EXPECT_NEAR(Profile().GetSegment(1)->GetToPoint().GetY(), 105, 1e-9);
}

TEST_F(ReferenceControllerTest, ThePlanShowsTheJobsLinesAndTheProfileOnlyItsElements)
{
    // The map's items, as layer and name.
    const auto fnMapItems = [] {
        std::vector<std::string> astrNames;
        for (const GUI::ScreenControlC& oCtrl : Desktop().BuildScreen().oControls)
            if (oCtrl.oDrawing.bMap && oCtrl.oDrawing.fnFetchItems)
                for (const GUI::ScreenMapItemC& oItem : oCtrl.oDrawing.fnFetchItems())
                    astrNames.push_back(oItem.strLayer + ":" + oItem.strName);
        return astrNames;
    };
    // A kerb of the measurement job, far off the reference: seen on the plan, but the view stays on the reference.
    ASSERT_TRUE(QAF::WriteToJob([] {
        auto spKerb = GMP::MakeCounted<GMP::Polyline2DC>();
        spKerb->AddSegment(GMP::LineC({5000, 5000}, {5030, 5040}));
        return static_cast<bool>(QpxModelC::CreateFeature(QAF::GetMeasJob(), "Kerb", spKerb));
    }));
    MakeReference(true);
    Start<QpxHzReferenceControllerC>(m_poModel);
    Press("Page");
    Press("Page");
    std::vector<std::string> astrItems = fnMapItems();
    ASSERT_EQ(astrItems.size(), 4u);
    EXPECT_EQ(std::ranges::count(astrItems, "2:Kerb"), 1);
    EXPECT_EQ(std::ranges::count_if(astrItems, [](const std::string& strItem) { return strItem.starts_with("4:"); }),
              3);
    // What the map says of itself: the view, and its width, which would take in the kerb 7 km away if it counted.
    const auto fnMapValue = [](const std::string& strLabel) {
        for (const GUI::ScreenControlC& oCtrl : Desktop().BuildScreen().oControls)
            for (const GUI::ScreenValueC& oValue : oCtrl.oValues)
                if (oCtrl.oDrawing.bMap && oValue.strLabel == strLabel)
                    return oValue.strValue;
        return std::string();
    };
    EXPECT_EQ(fnMapValue("Map view"), "Plan");
    ASSERT_FALSE(fnMapValue("Map width").empty());
    EXPECT_LT(std::stod(fnMapValue("Map width")), 1000.0);
    EXPECT_TRUE(Desktop().BuildScreen().oKeys.at(GUI::FK_ShiftF2).bEnabled);

    Press("Page");
    Press("Profile");
    Press("Page");
    astrItems = fnMapItems();
    EXPECT_EQ(astrItems, (std::vector<std::string>{"4:", "4:"}));
    EXPECT_FALSE(Desktop().BuildScreen().oKeys.at(GUI::FK_ShiftF2).bEnabled);
}

TEST_F(ReferenceControllerTest, OnlyChoosingTheEndRowSaysThatItHasNoElement)
{
    MakeReference(false);
    Start<QpxHzReferenceControllerC>(m_poModel);
    Press("Page");
    // Start, three elements, end.
    SelectRow(4);
    EXPECT_EQ(Desktop().BuildScreen().strStatus, "");
    Send({GUI::InputC::IK_ConfirmRow, Desktop().BuildScreen().oControls.front().nHandle, 4});
    EXPECT_EQ(Desktop().BuildScreen().strStatus, "The end row has no element.");
}

TEST_F(ReferenceControllerTest, AThreeDimensionalAreaOpensItsProfileAsALineDoes)
{
    MakeReference(true, RK_Area3D);
    Start<QpxHzReferenceControllerC>(m_poModel);
    EXPECT_TRUE(Desktop().BuildScreen().oKeys.at(GUI::FK_F5).bEnabled);
    Press("Profile");
    EXPECT_EQ(Desktop().BuildScreen().strTitle, "Profile");
}

TEST_F(ReferenceControllerTest, APlanWithoutProfileHasNoProfileKeyAndTheManagerIsOne)
{
    MakeReference(false);
    Start<QpxHzReferenceControllerC>(m_poModel);
    EXPECT_FALSE(Desktop().BuildScreen().oKeys.at(GUI::FK_F5).bEnabled);

    EXPECT_EQ(&QpxDataManagerC::Instance(), &QpxDataManagerC::Instance());
    EXPECT_TRUE(QpxDataManagerC::Instance().NotifyModelChanged(m_poModel.get()));
    EXPECT_FALSE(QpxDataManagerC::Instance().NotifyModelChanged(nullptr));
    EXPECT_EQ(TakeAssertions().size(), 1u);
}

} // namespace
} // namespace QPX
