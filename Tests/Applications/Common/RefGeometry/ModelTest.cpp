/*
 * Drives a reference model against real job data: lines are written to a job or put on disk as QSR
 * files, turned into reference geometry, stored back, listed, picked on the map and edited through
 * controllers. The checks work on three things together: the geometry the model holds, the record
 * read from the stored feature, and the messages shown meanwhile. Messages gather until
 * TakeMessages hands them over, so a check on them covers what happened since the last call.
 * Prompts get their replies from m_astrAnswers, which has to be filled before the call that asks.
 * Geometry passes to the model by unique_ptr, and models handed to a controller are reference
 * counted.
 */
#include <optional>

#include "AppBaseFixture.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "MAT_Angle.hpp"
#include "ODM_Road.hpp"
#include "QPX_DesignPointsManager.hpp"
#include "QPX_FeatureAccessor.hpp"
#include "QPX_Model.hpp"
#include "QPX_QsrFile.hpp"
#include "QPX_ReferenceController.hpp"
#include "QPX_ReferenceSelection.hpp"
#include "QPX_ReferencesList.hpp"
#include "QPX_Texts.hpp"
#include "QsrFiles.hpp"
#include "TST_CodesHeard.hpp"

namespace QPX {
namespace {

class ModelTest : public AppBaseFixtureC {
protected:
    // Plan and profile are both on disk before a test body runs, so CreateReferenceFromQsrFiles
    // works at once. A test that wants the plan alone has to empty m_strProfileFile itself.
    ModelTest()
    {
        m_oModel.SetDatabase(QAF::GetMeasJob());
        m_oModel.m_strAlignmentFile = m_oData.Put("Local/Data/south.qsr", LINE_AND_ARC);
        m_oModel.m_strProfileFile = m_oData.Put("Local/Data/south-profile.qsr", CREST);
    }

    // Builds a 2D polyline from the segments and writes it as one feature under the name. The
    // feature gets no chainages here, so the first load through a model is what fills in its
    // record.
    static ODM::FeatureRefC StoreLine(const StringC& strName, const std::vector<GMP::SegmentPtrC>& aspSegments)
    {
        auto spLine = GMP::MakeCounted<GMP::Polyline2DC>();
        for (const GMP::SegmentPtrC& spSegment : aspSegments)
            spLine->AddSegment(*spSegment);
        // Declared outside the lambda because the feature comes into being inside the job write
        // and has to outlive it.
        ODM::FeatureRefC oFeature;
        QAF::WriteToJob([&] { oFeature = QpxModelC::CreateFeature(QAF::GetMeasJob(), strName, spLine); });
        return oFeature;
    }

    // Keeps a line together with the model and the list that work on it. Members are destroyed in
    // reverse order, so the list goes before the model it was built on; keep poList last.
    struct ListedLineC {
        ODM::FeatureRefC oLine;
        UTL::RefPtrC<QpxModelC> poModel;
        UTL::RefPtrC<QpxReferencesListIteratorC> poList;
    };

    /// LINE, 40 m north from the origin, stored, listed and taken as the reference of a model of its own.
    static ListedLineC ListedNorthLine()
    {
        ListedLineC oListed{
            StoreLine("LINE", {GMP::MakeCounted<GMP::LineC>(GMP::Point3DC(0, 0), GMP::Point3DC(0, 40))}),
            UTL::RefPtrC<QpxModelC>(new QpxModelC),
            {}};
        // The job has to be set before the list is built, since the list is made from the model
        // and takes its rows from the model's job.
        oListed.poModel->SetDatabase(QAF::GetMeasJob());
        oListed.poList = UTL::RefPtrC<QpxReferencesListIteratorC>(new QpxReferencesListIteratorC(*oListed.poModel));
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and this
        // function returns one. Callers therefore check GetReferenceGeometry themselves before
        // they go on.
        EXPECT_TRUE(oListed.poModel->CreateReferenceGeometry(oListed.oLine));
        return oListed;
    }

    // A plain member, fit for direct calls. Tests that start a controller make a counted model of
    // their own, as controllers are handed a RefPtrC.
    QpxModelC m_oModel;
};

// Takes the two files through the whole way round: import, store, load, and a look at the stored
// record. The load must give the same name, chainages and heights as the files did.
TEST_F(ModelTest, AnImportedAlignmentComesBackFromTheJob)
{
    ASSERT_TRUE(m_oModel.CreateReferenceFromQsrFiles());
    EXPECT_EQ(m_oModel.GetReferenceGeometry()->GetReferenceName(), "SOUTH");
    const ODM::FeatureRefC oFeature = m_oModel.StoreReference(QAF::GetMeasJob(), true);
    ASSERT_TRUE(oFeature);
    EXPECT_TRUE(TakeMessages().empty());

    // A second model, so that whatever is checked from here on was read from the job and not left
    // over in m_oModel.
    QpxModelC oLoaded;
    oLoaded.SetDatabase(QAF::GetMeasJob());
    ASSERT_TRUE(oLoaded.CreateReferenceGeometry(oFeature));
    // The cast doubles as a check that the profile survived: without heights the loaded reference
    // would not be a QpxReference3DC, and heights and vertical design points are asked of that
    // type below.
    auto* poReference = dynamic_cast<QpxReference3DC*>(oLoaded.GetReferenceGeometry());
    ASSERT_NE(poReference, nullptr);
    EXPECT_EQ(poReference->GetReferenceName(), "SOUTH");
    EXPECT_NEAR(poReference->GetStartChainage(), 100, 1e-9);
    EXPECT_NEAR(poReference->GetLength(), 178.540, 0.0005);
    double dHeight = 0;
    ASSERT_TRUE(poReference->GetHeight(100, 150, &dHeight));
    EXPECT_NEAR(dHeight, 10.375, 1e-9);
    poReference->CreateExtensions();
    QpxDesignPointsManagerC oManager(poReference, 0, 1000, DPT_BOP | DPT_EOP, DPT_HIGH, false, 1, 1, false);
    // One vertical point is expected, the crest's high point, about 40 m into a line that starts
    // at chainage 100.
    ASSERT_EQ(oManager.GetVerticalPoints().size(), 1u);
    EXPECT_NEAR(oManager.GetVerticalPoints()[0]->m_dChainage, 140.004, 0.0005);

    QpxFeatureAccessorC oRecord;
    oRecord.Attach(oFeature);
    // Start and length add up: 100 + 178.540 = 278.540. The end is kept as the end chainage, and
    // no LastChainage entry is written beside it.
    EXPECT_NEAR(oRecord.GetEndChainage(), 278.540, 0.0005);
    EXPECT_FALSE(oRecord.Find(QpxFeatureAccessorC::LastChainage));
}

// Each pass spoils one of the two files and leaves the other sound, so the refusal can only come
// from the spoiled one.
TEST_F(ModelTest, AnAlignmentOrProfileBeyondAJobsRangeIsRefusedWithTheRange)
{
    // A digit too many in the arc's end point, or in the crest's end height: the last word of a line runs to its end.
    std::string strFar = LINE_AND_ARC;
    // The files count in thousandths of a metre, so 1500000000000 is 1,500,000,000 m, well past
    // the 100,000,000 m limit. Should the word no longer occur in the sample, rfind gives npos and
    // replace throws, so an edited sample cannot slip through unspoiled.
    strFar.replace(strFar.rfind(Word(82, "150000")), 16, Word(82, "1500000000000"));
    std::string strHigh = CREST;
    const std::string strEnd = Word(83, "9500") + Word(71, "EOP");
    // The two words change places so that the longer height stands last in its line, where its
    // twelve digits are read whole. It comes to 950,000,000 m in place of 9.5 m.
    strHigh.replace(strHigh.rfind(strEnd), strEnd.size(), Word(71, "EOP") + Word(83, "950000000000"));
    // The first entry is spelled out as std::pair because a bare braced entry gives the compiler
    // no type to deduce; the second then converts to that type.
    for (const auto& [strAlignment, strProfile] : {std::pair{strFar, CREST}, {LINE_AND_ARC, strHigh}}) {
        m_oModel.m_strAlignmentFile = m_oData.Put("Local/Data/south.qsr", strAlignment);
        m_oModel.m_strProfileFile = m_oData.Put("Local/Data/south-profile.qsr", strProfile);
        EXPECT_FALSE(m_oModel.CreateReferenceFromQsrFiles());
        EXPECT_EQ(TakeMessages(), std::vector<int>{QSR_Range});
        EXPECT_NE(m_strLastMessage.find(" holds a position or height beyond a job's range of 100,000,000 m from the "
                                        "origin."),
                  std::string::npos)
            << m_strLastMessage;
    }
}

// One feature is rewritten again and again under the name SOUTH. A question is due when the stored
// line would be replaced by a different one, and none when it is unchanged or has merely been
// extended.
TEST_F(ModelTest, StoringAskAndWritesTheChainagesOnEveryRewrite)
{
    ASSERT_TRUE(m_oModel.CreateReferenceFromQsrFiles());
    const ODM::FeatureRefC oFeature = m_oModel.StoreReference(QAF::GetMeasJob(), true);
    ASSERT_TRUE(oFeature);
    // Storing the same reference twice finds its own feature again: same handle, no second
    // feature, no question.
    EXPECT_EQ(m_oModel.StoreReference(QAF::GetMeasJob(), true), oFeature);
    EXPECT_TRUE(TakeMessages().empty());

    // Another line under the same name, from chainage 50: declined, nothing changes.
    auto poOther = std::make_unique<QpxReference2DC>(RK_Polyline2D, false);
    const GMP::LineC oLine({0, 0}, {0, 40});
    poOther->AddSegment(&oLine);
    poOther->SetStartChainage(50);
    poOther->SetReferenceName("SOUTH");
    // The model takes over the geometry and poOther is null afterwards. oLine stays with the test
    // and is used again for the longer line below.
    m_oModel.SetReferenceGeometry(std::move(poOther));
    // No answer is waiting, so the question counts as declined: an empty feature comes back and
    // the record still starts at 100.
    EXPECT_FALSE(m_oModel.StoreReference(QAF::GetMeasJob(), true));
    EXPECT_EQ(TakeMessages(), std::vector<int>{MSG_Overwrite});
    QpxFeatureAccessorC oRecord;
    // Attached once and read after every later store. It shows the new values without being
    // attached again, because the feature is rewritten in place.
    oRecord.Attach(oFeature);
    EXPECT_NEAR(oRecord.GetStartChainage(), 100, 1e-9);

    m_astrAnswers = {"Yes"};
    EXPECT_EQ(m_oModel.StoreReference(QAF::GetMeasJob(), true), oFeature);
    // The whole record follows the new line: start 50, length 40, end 50 + 40 = 90. The geometry
    // is replaced as well, from the imported alignment to a 2D polyline.
    EXPECT_NEAR(oRecord.GetStartChainage(), 50, 1e-9);
    EXPECT_NEAR(oRecord.GetLength(), 40, 1e-9);
    EXPECT_NEAR(oRecord.GetEndChainage(), 90, 1e-9);
    EXPECT_EQ(oFeature.GetGeometry()->GetGeometryType(), GMP::GeometryBaseC::GT_Polyline2D);

    // The same line from chainage 70 is another line too: asked about, and stored with its new chainages.
    TakeMessages();
    m_oModel.GetReferenceGeometry()->SetStartChainage(70);
    m_astrAnswers = {"Yes"};
    EXPECT_EQ(m_oModel.StoreReference(QAF::GetMeasJob(), true), oFeature);
    EXPECT_EQ(TakeMessages(), std::vector<int>{MSG_Overwrite});
    EXPECT_NEAR(oRecord.GetStartChainage(), 70, 1e-9);
    // The end moves with the start: 70 + 40 = 110.
    EXPECT_NEAR(oRecord.GetEndChainage(), 110, 1e-9);

    // The stored line run on by 25 m to the east is the same line grown longer: stored without a question.
    auto poLonger = std::make_unique<QpxReference2DC>(RK_Polyline2D, false);
    const GMP::LineC oOnward({0, 40}, {25, 40});
    poLonger->AddSegment(&oLine);
    poLonger->AddSegment(&oOnward);
    poLonger->SetStartChainage(70);
    poLonger->SetReferenceName("SOUTH");
    m_oModel.SetReferenceGeometry(std::move(poLonger));
    EXPECT_EQ(m_oModel.StoreReference(QAF::GetMeasJob(), true), oFeature);
    EXPECT_TRUE(TakeMessages().empty());
    // Two segments of 40 m and 25 m give 65 m, and from chainage 70 the end is 70 + 65 = 135.
    EXPECT_NEAR(oRecord.GetLength(), 65, 1e-9);
    EXPECT_NEAR(oRecord.GetEndChainage(), 135, 1e-9);
    EXPECT_EQ(oFeature.GetGeometry<GMP::PolycurveC>()->GetSegmentCount(), 2u);
}

// The same 3D area is stored once as it is and once with m_bStoreAreasAsLines set. The mark in the
// record must follow that setting, while the length of 120 m is the same both ways.
TEST_F(ModelTest, A3DAreaStoredAsALineIsNoLongerMarkedAnArea)
{
    // A closed triangle of sides 30, 40 and 50 m, rising from 10 m to 12 m along its 120 m.
    const GMP::LineC oSouth({0, 0}, {30, 0});
    const GMP::LineC oEast({30, 0}, {30, 40});
    const GMP::LineC oBack({30, 40}, {0, 0});
    // In a vertical segment the first coordinate is the distance along the plan and the second the
    // height. This one ends 2 m above its start, which storing accepts; whether a profile closes
    // is looked at on loading.
    const GMP::LineC oRise({0, 10}, {120, 12});
    for (const bool bAsLines : {false, true}) {
        auto poArea = std::make_unique<QpxReference3DC>(RK_Area3D);
        for (const GMP::LineC* poSide : {&oSouth, &oEast, &oBack})
            poArea->AddSegment(poSide);
        poArea->GetVerticalAlignment()->AddSegment(&oRise);
        // Each pass needs a name of its own. With one name for both, the second store would meet
        // the first feature and might ask before replacing it.
        poArea->SetReferenceName(bAsLines ? "PADLINE" : "PAD");
        m_oModel.SetReferenceGeometry(std::move(poArea));
        m_oModel.m_bStoreAreasAsLines = bAsLines;
        const ODM::FeatureRefC oStored = m_oModel.StoreReference(QAF::GetMeasJob(), true);
        ASSERT_TRUE(oStored) << bAsLines;
        QpxFeatureAccessorC oRecord;
        oRecord.Attach(oStored);
        EXPECT_EQ(oRecord.Find(QpxFeatureAccessorC::Area3D), !bAsLines) << bAsLines;
        EXPECT_NEAR(oRecord.GetLength(), 120, 1e-9) << bAsLines;
    }
}

// Goes through the reasons for which a load or an import fails, and checks after the failures that
// a message tells why. In between, loads that succeed must bring the stored chainages up to date.
TEST_F(ModelTest, LoadingRefusesWhatCannotServe)
{
    auto spClothoid = GMP::MakeCounted<GMP::ClothoidC>();
    ASSERT_EQ(spClothoid->Create({0, 0}, 0.0, UNDEFINED, 100, 20, true), GMP::GMP_OK);
    const ODM::FeatureRefC oSpiral = StoreLine("SPIRAL", {spClothoid});
    EXPECT_FALSE(m_oModel.CreateReferenceGeometry(oSpiral));
    // A refused load leaves the model without a reference, so callers can test the pointer instead
    // of keeping the return value.
    EXPECT_EQ(m_oModel.GetReferenceGeometry(), nullptr);
    // Where transition curves are allowed, it loads.
    m_oModel.m_bLinesAndArcsOnly = false;
    EXPECT_TRUE(m_oModel.CreateReferenceGeometry(oSpiral));
    m_oModel.m_bLinesAndArcsOnly = true;

    // The second line starts 0.01 m beyond the end of the first, and a gap of 10 mm is already too
    // much.
    const ODM::FeatureRefC oGap =
        StoreLine("GAP", {GMP::MakeCounted<GMP::LineC>(GMP::Point3DC(0, 0), GMP::Point3DC(0, 10)),
                          GMP::MakeCounted<GMP::LineC>(GMP::Point3DC(0, 10.01), GMP::Point3DC(0, 20))});
    EXPECT_FALSE(m_oModel.CreateReferenceGeometry(oGap));
    // Two messages at once: the first from the refused spiral above, the second from the gap. The
    // load of the spiral that succeeded in between added none.
    EXPECT_EQ(TakeMessages(), (std::vector<int>{MSG_OnlyLinesAndArcs, MSG_NotBuilt}));

    // A line whose stored chainages no longer fit gets them renewed.
    const ODM::FeatureRefC oPlain =
        StoreLine("PLAIN", {GMP::MakeCounted<GMP::LineC>(GMP::Point3DC(0, 0), GMP::Point3DC(0, 25))});
    ASSERT_TRUE(m_oModel.CreateReferenceGeometry(oPlain));
    // The feature was stored without chainages, so the length read here was written by the load
    // itself. Loading a reference can thus change the job.
    QpxFeatureAccessorC oRecord;
    oRecord.Attach(oPlain);
    EXPECT_NEAR(oRecord.GetLength(), 25, 1e-9);
    // So do the chainages of a line from chainage 100 that has grown longer since: 20 m stored, 25 m now.
    const ODM::FeatureRefC oGrown =
        StoreLine("GROWN", {GMP::MakeCounted<GMP::LineC>(GMP::Point3DC(0, 0), GMP::Point3DC(0, 25))});
    QpxFeatureAccessorC oGrownRecord;
    oGrownRecord.Attach(oGrown);
    // The record agrees with itself, 100 + 20 = 120, but not with the 25 m of geometry. The load
    // keeps the start at 100 and renews the rest: length 25, end 125.
    QAF::WriteToJob([&] {
        oGrownRecord.SetStartChainage(100);
        oGrownRecord.SetLength(20);
        oGrownRecord.SetEndChainage(120);
        oGrownRecord.SetArea3D(false);
    });
    ASSERT_TRUE(m_oModel.CreateReferenceGeometry(oGrown));
    EXPECT_NEAR(oGrownRecord.GetLength(), 25, 1e-9);
    EXPECT_NEAR(oGrownRecord.GetEndChainage(), 125, 1e-9);
    // And the end chainage alone, left at 130 by an older store though the start and the length are right.
    QAF::WriteToJob([&] { oGrownRecord.SetEndChainage(130); });
    ASSERT_TRUE(m_oModel.CreateReferenceGeometry(oGrown));
    EXPECT_NEAR(oGrownRecord.GetEndChainage(), 125, 1e-9);

    // A full disk while they are renewed fails the load, though the line itself could be read.
    const ODM::FeatureRefC oOther =
        StoreLine("OTHER", {GMP::MakeCounted<GMP::LineC>(GMP::Point3DC(0, 0), GMP::Point3DC(0, 30))});
    TakeMessages();
    ODM::FailWrites(100);
    // Not an ASSERT, which would leave the test here with writes still set to fail. Writing is
    // switched back on before anything else is checked.
    EXPECT_FALSE(m_oModel.CreateReferenceGeometry(oOther));
    ODM::FailWrites(0);
    EXPECT_EQ(m_oModel.GetReferenceGeometry(), nullptr);
    EXPECT_EQ(TakeMessages(), std::vector<int>{QAF::MSG_WriteFailed});

    // A line whose plan is sound but whose profile leaves a gap of 0.5 m at 10 m gives no heights.
    auto spGappy = GMP::MakeCounted<GMP::Polyline3DC>();
    spGappy->AddSegment(GMP::LineC({0, 0, 100}, {0, 30, 102}));
    // The profile runs from 0 to 10 and from 10.5 to 30 along a plan of 30 m. Both ends are
    // covered, so it is the inner gap that must be noticed.
    spGappy->GetVerticalAlignment().AddSegment(GMP::LineC({0, 100}, {10, 101}));
    spGappy->GetVerticalAlignment().AddSegment(GMP::LineC({10.5, 101}, {30, 102}));
    ODM::FeatureRefC oGappy;
    QAF::WriteToJob([&] { oGappy = QpxModelC::CreateFeature(QAF::GetMeasJob(), "GAPPY", spGappy); });
    EXPECT_FALSE(m_oModel.CreateReferenceGeometry(oGappy));
    EXPECT_EQ(m_oModel.GetReferenceGeometry(), nullptr);
    EXPECT_EQ(TakeMessages(), std::vector<int>{MSG_NotBuilt});

    // GetPath names a file without writing one, so there is nothing to read. The profile name is
    // emptied to leave the alignment as the sole cause of the message.
    m_oModel.m_strAlignmentFile = m_oData.GetPath("Local/Data/missing.qsr");
    m_oModel.m_strProfileFile = StringC();
    EXPECT_FALSE(m_oModel.CreateReferenceFromQsrFiles());
    EXPECT_EQ(TakeMessages(), std::vector<int>{QSR_Unreadable});

    // An element after the end is a file that the geometry cannot take, and the surveyor is told.
    m_oModel.m_strAlignmentFile =
        m_oData.Put("Local/Data/beyond.qsr", LINE_AND_ARC + Record(300000, 50000, 170000, "STRAIGHT"));
    EXPECT_FALSE(m_oModel.CreateReferenceFromQsrFiles());
    EXPECT_EQ(TakeMessages(), std::vector<int>{MSG_NotBuilt});
}

TEST_F(ModelTest, A3DAreaWhoseProfileDoesNotCloseIsRefused)
{
    // A 3D area on a closed triangle of 120 m whose profile rises from 10 m to 11 m and comes down to 10.5 m
    // steps at its closing corner: refused. Coming down to 10 m, it closes and loads; so does a pad level at 10 m
    // whose profile is one grade all round.
    const GMP::LineC oSouth({0, 0}, {30, 0});
    const GMP::LineC oEast({30, 0}, {30, 40});
    const GMP::LineC oBack({30, 40}, {0, 0});
    const GMP::LineC oUp({0, 10}, {60, 11});
    const GMP::LineC oLevel({0, 10}, {120, 10});
    // One profile laid round the same triangle, with whether the stored area may be loaded again.
    struct CaseS {
        const char* szName;
        std::vector<GMP::LineC> aoProfile;
        bool bLoads;
    };
    for (const CaseS& oCase :
         {CaseS{"STEPPED", {oUp, GMP::LineC({60, 11}, {120, 10.5})}, false},
          CaseS{"PAD", {oUp, GMP::LineC({60, 11}, {120, 10})}, true}, CaseS{"LEVEL", {oLevel}, true}}) {
        auto poPad = std::make_unique<QpxReference3DC>(RK_Area3D);
        for (const GMP::LineC* poSide : {&oSouth, &oEast, &oBack})
            poPad->AddSegment(poSide);
        for (const GMP::LineC& oGrade : oCase.aoProfile)
            poPad->GetVerticalAlignment()->AddSegment(&oGrade);
        poPad->SetReferenceName(oCase.szName);
        m_oModel.SetReferenceGeometry(std::move(poPad));
        const ODM::FeatureRefC oPad = m_oModel.StoreReference(QAF::GetMeasJob(), true);
        // Storing succeeds in all three cases, the stepped one included. The profile is judged
        // when the area is loaded, which is where the cases part.
        ASSERT_TRUE(oPad) << oCase.szName;
        EXPECT_EQ(m_oModel.CreateReferenceGeometry(oPad), oCase.bLoads) << oCase.szName;
        EXPECT_EQ(TakeMessages(), oCase.bLoads ? std::vector<int>{} : std::vector<int>{MSG_NotBuilt}) << oCase.szName;
    }
}

// Passes a stored area and a stored line through the editor's OK. Its rewrite must leave the kind
// alone, seen in three places: the record's mark, the type shown in the list, and the kind built
// by a fresh load.
TEST_F(ModelTest, AnEdited3DAreaStaysAnAreaAndAnEdited3DLineALine)
{
    // The closed triangle of 120 m, its profile up from 10 m to 11 m and back: once as an area, once as a line.
    const GMP::LineC oSouth({0, 0}, {30, 0});
    const GMP::LineC oEast({30, 0}, {30, 40});
    const GMP::LineC oBack({30, 40}, {0, 0});
    const GMP::LineC oUp({0, 10}, {60, 11});
    const GMP::LineC oDown({60, 11}, {120, 10});
    for (const bool bArea : {true, false}) {
        auto poPad = std::make_unique<QpxReference3DC>(RK_Area3D);
        for (const GMP::LineC* poSide : {&oSouth, &oEast, &oBack})
            poPad->AddSegment(poSide);
        for (const GMP::LineC* poGrade : {&oUp, &oDown})
            poPad->GetVerticalAlignment()->AddSegment(poGrade);
        poPad->SetReferenceName(bArea ? "PAD" : "PADLINE");
        m_oModel.SetReferenceGeometry(std::move(poPad));
        // Both passes start from the same RK_Area3D geometry. This setting alone makes the second
        // one a line in the job.
        m_oModel.m_bStoreAreasAsLines = !bArea;
        const ODM::FeatureRefC oStored = m_oModel.StoreReference(QAF::GetMeasJob(), true);
        ASSERT_TRUE(oStored) << bArea;

        UTL::RefPtrC<QpxModelC> poModel(new QpxModelC);
        // Areas are excluded unless a model says otherwise, and PAD would then be missing from the
        // list.
        poModel->m_bExcludeAreas = false;
        poModel->SetDatabase(QAF::GetMeasJob());
        UTL::RefPtrC<QpxReferencesListIteratorC> poList(new QpxReferencesListIteratorC(*poModel));
        ASSERT_TRUE(poList->Search(bArea ? "PAD" : "PADLINE")) << bArea;
        ASSERT_TRUE(poModel->CreateReferenceGeometry(poList->GetRowData()->m_oFeature)) << bArea;
        EXPECT_EQ(poModel->GetReferenceGeometry()->GetKind(), bArea ? RK_Area3D : RK_Polyline3D) << bArea;
        Start<QpxHzReferenceControllerC>(poModel);
        Press("OK");
        EXPECT_EQ(GUI::GetActiveApplication(), nullptr) << bArea;
        QpxFeatureAccessorC oRecord;
        oRecord.Attach(oStored);
        EXPECT_EQ(oRecord.Find(QpxFeatureAccessorC::Area3D), bArea) << bArea;
        // Read again from the job, as the row fetched before the edit could still show the old
        // type.
        poList->Refresh(true);
        ASSERT_TRUE(poList->Search(bArea ? "PAD" : "PADLINE")) << bArea;
        EXPECT_EQ(poList->GetRowData()->m_strType, StringC(bArea ? V_AREA : V_POLYLINE)) << bArea;
        ASSERT_TRUE(poModel->CreateReferenceGeometry(oStored)) << bArea;
        EXPECT_EQ(poModel->GetReferenceGeometry()->GetKind(), bArea ? RK_Area3D : RK_Polyline3D) << bArea;
    }
}

TEST_F(ModelTest, AQsrAlignmentWithATransitionIsReadWhereTransitionsServe)
{
    // A QSR alignment that runs into a curve of radius 100 by a spiral of 20 m (its parameter 44.721 m, in the
    // file) is refused where only lines and arcs serve, and read where transition curves are allowed.
    GMP::ClothoidC oSpiralIn;
    // The radius is worked out from the parameter and the length, 44.721 * 44.721 / 20 = 99.998 m,
    // not taken as a round 100. That way the end point written to the file is the one its own
    // parameter leads to.
    ASSERT_EQ(oSpiralIn.Create({0, 0}, 0.0, UNDEFINED, 44.721 * 44.721 / 20, 20, true), GMP::GMP_OK);
    m_oModel.m_strAlignmentFile =
        m_oData.Put("Local/Data/spiral.qsr", ALIGNMENT_HEADER + Record(0, 0, 0, "SPIRIN", 44721) +
                                                 Record(20000, std::lround(oSpiralIn.GetToPoint().GetX() * 1000),
                                                        std::lround(oSpiralIn.GetToPoint().GetY() * 1000), "EOP"));
    // With no profile named, the plan alone decides whether the import succeeds.
    m_oModel.m_strProfileFile = StringC();
    EXPECT_FALSE(m_oModel.CreateReferenceFromQsrFiles());
    EXPECT_EQ(TakeMessages(), std::vector<int>{MSG_OnlyLinesAndArcs});
    m_oModel.m_bLinesAndArcsOnly = false;
    ASSERT_TRUE(m_oModel.CreateReferenceFromQsrFiles());
    // The file's coordinates are rounded to the millimetre, so the length is compared no more
    // closely than that.
    EXPECT_NEAR(m_oModel.GetReferenceGeometry()->GetLength(), 20, 1e-3);
    EXPECT_TRUE(TakeMessages().empty());
}

// A vertex that carries a job point's id takes its position from that point and not from the
// stored coordinates. The test follows this through loading, comparing, storing again, heights,
// and a point that cannot be found.
TEST_F(ModelTest, ALineOnJobPointsFollowsThemAndNeedsThemAll)
{
    // Stored through P1 and P2 where they stood; P2 has since moved 3.5 m east. The line is read where they are now.
    const ODM::PointRefC oP1 = AddPoint("P1", 1000.5, 2000.25);
    const ODM::PointRefC oP2 = AddPoint("P2", 1004, 2030.25);
    // Makes a vertex with a stored position and the id of its job point. The two may disagree,
    // which is how a point that has moved since is set up.
    const auto fnVertex = [](double dEast, double dNorth, ODM::UniqueIdT nId) {
        GMP::Point3DC oVertex(dEast, dNorth);
        oVertex.SetJobPointId(static_cast<std::int64_t>(nId));
        return oVertex;
    };
    const auto spSide = GMP::MakeCounted<GMP::LineC>(fnVertex(1000.5, 2000.25, oP1.GetUniqueId()),
                                                     fnVertex(1000.5, 2030.25, oP2.GetUniqueId()));
    const ODM::FeatureRefC oSideFeature = StoreLine("SIDE", {spSide});
    ASSERT_TRUE(m_oModel.CreateReferenceGeometry(oSideFeature));
    // Refers to geometry owned by m_oModel and holds until the model is given another. After the
    // next CreateReferenceGeometry the reference has to be fetched anew, as the lines below do.
    const QpxReferenceGeometryC& oSide = *m_oModel.GetReferenceGeometry();
    EXPECT_TRUE(oSide.IsPointBased());
    EXPECT_NEAR(oSide.GetEndPoint()->GetX(), 1004, 1e-9);
    // As stored the line is 30 m long; through the moved point it is the root of 3.5² + 30², about
    // 30.203 m.
    EXPECT_NEAR(oSide.GetLength(), std::hypot(3.5, 30.0), 1e-9);
    EXPECT_TRUE(TakeMessages().empty());
    // Its stored vertices are read on their points too, so it is what the job holds, and storing it asks nothing.
    EXPECT_EQ(oSide.CompareWithPolyline(oSideFeature.GetGeometry<GMP::PolycurveC>().get(), QAF::GetMeasJob()), CR_Same);
    EXPECT_EQ(m_oModel.StoreReference(QAF::GetMeasJob(), true).GetUniqueId(), oSideFeature.GetUniqueId());
    EXPECT_TRUE(TakeMessages().empty());
    // Both points have a height, so it has heights; through a point without one it has none.
    EXPECT_TRUE(m_oModel.GetReferenceGeometry()->Is3D());
    // Its end names the point it stands on, and stored again from chainage 20 it still stands on its points.
    EXPECT_EQ(QpxModelC::GetDbPoint(*m_oModel.GetReferenceGeometry()->GetEndPoint(), QAF::GetMeasJob()).GetName(),
              "P2");
    m_oModel.GetReferenceGeometry()->SetStartChainage(20);
    m_astrAnswers = {"Yes"};
    // Moving the start to chainage 20 makes it a different line from the stored one, hence the
    // question, though neither point has changed.
    ASSERT_EQ(m_oModel.StoreReference(QAF::GetMeasJob(), true).GetUniqueId(), oSideFeature.GetUniqueId());
    EXPECT_EQ(TakeMessages(), std::vector<int>{MSG_Overwrite});
    ASSERT_TRUE(m_oModel.CreateReferenceGeometry(oSideFeature));
    EXPECT_TRUE(m_oModel.GetReferenceGeometry()->IsPointBased());
    EXPECT_NEAR(m_oModel.GetReferenceGeometry()->GetStartChainage(), 20, 1e-9);
    ODM::DbPointC oData;
    oData.strName = "P3";
    oData.oPosition = SDI::PositionC::FromEastNorth(1000.5, 2060.25);
    oData.eClass = ODM::PC_Control;
    const ODM::PointRefC oP3 = QAF::GetMeasJob().Add(oData);
    const auto spOnward = GMP::MakeCounted<GMP::LineC>(fnVertex(1000.5, 2000.25, oP1.GetUniqueId()),
                                                       fnVertex(1000.5, 2060.25, oP3.GetUniqueId()));
    ASSERT_TRUE(m_oModel.CreateReferenceGeometry(StoreLine("ONWARD", {spOnward})));
    EXPECT_TRUE(m_oModel.GetReferenceGeometry()->IsPointBased());
    EXPECT_FALSE(m_oModel.GetReferenceGeometry()->Is3D());

    // A vertex whose point is not in the job: the line cannot be read, and the surveyor is told.
    const auto spBroken = GMP::MakeCounted<GMP::LineC>(fnVertex(1000.5, 2000.25, oP1.GetUniqueId()),
                                                       fnVertex(1000.5, 2030.25, oP2.GetUniqueId() + 1000));
    EXPECT_FALSE(m_oModel.CreateReferenceGeometry(StoreLine("BROKEN", {spBroken})));
    EXPECT_EQ(m_oModel.GetReferenceGeometry(), nullptr);
    EXPECT_EQ(TakeMessages(), std::vector<int>{MSG_NotBuilt});
}

TEST_F(ModelTest, AnArcOnJobPointsTurnsAsStoredAndTakesTheirHeights)
{
    // North 20 m from A (H 10) to B (H 12), then a quarter to the left of radius 10 about (990, 2020) to C (H 13):
    // 20 + 5 pi long, and each vertex at its point's height.
    const ODM::PointRefC oA = AddPoint("A", 1000, 2000, ODM::PC_Control, 10);
    const ODM::PointRefC oB = AddPoint("B", 1000, 2020, ODM::PC_Control, 12);
    const ODM::PointRefC oC = AddPoint("C", 990, 2030, ODM::PC_Control, 13);
    const auto fnVertex = [](const ODM::PointRefC& oPoint, double dEast, double dNorth) {
        GMP::Point3DC oVertex(dEast, dNorth);
        oVertex.SetJobPointId(static_cast<std::int64_t>(oPoint.GetUniqueId()));
        return oVertex;
    };
    const auto spNorth = GMP::MakeCounted<GMP::LineC>(fnVertex(oA, 1000, 2000), fnVertex(oB, 1000, 2020));
    const auto spLeft = GMP::MakeCounted<GMP::CircularArcC>();
    // B and C both lie 10 m from the centre, so two arcs join them. The quarter is 5 pi long and
    // the rest of the circle 15 pi, which the length check below tells apart.
    ASSERT_EQ(spLeft->Create(fnVertex(oB, 1000, 2020), fnVertex(oC, 990, 2030), GMP::Point3DC(990, 2020), false, 0.001),
              GMP::GMP_OK);
    ASSERT_TRUE(m_oModel.CreateReferenceGeometry(StoreLine("BEND", {spNorth, spLeft})));
    const QpxReferenceGeometryC& oBend = *m_oModel.GetReferenceGeometry();
    EXPECT_TRUE(oBend.IsPointBased());
    EXPECT_TRUE(oBend.Is3D());
    EXPECT_NEAR(oBend.GetLength(), 20 + 5 * MAT::PI, 1e-6);
    // The stored vertices were given no heights, so 10 and 13 can only come from points A and C.
    EXPECT_NEAR(oBend.GetStartPoint()->GetZ(), 10, 1e-9);
    EXPECT_NEAR(oBend.GetEndPoint()->GetZ(), 13, 1e-9);
    EXPECT_TRUE(TakeMessages().empty());
}

TEST_F(ModelTest, AJobPointGivesItsGridPlaceAndAPointWithoutOneGivesNone)
{
    // A point of 10 m height at E 1000.5 N 2000.25: the height only where it is asked for, and the point named.
    const ODM::PointRefC oPlaced = AddPoint("P1", 1000.5, 2000.25);
    GMP::Point3DC oPosition;
    // Without the last argument set, the height is left undefined even though the point has one.
    // The point's id is handed over either way.
    ASSERT_TRUE(QpxModelC::GetPointPosition(oPlaced, oPosition, false));
    EXPECT_NEAR(oPosition.GetX(), 1000.5, 1e-9);
    EXPECT_NEAR(oPosition.GetY(), 2000.25, 1e-9);
    EXPECT_TRUE(IsUndefined(oPosition.GetZ()));
    EXPECT_EQ(oPosition.GetJobPointId(), static_cast<std::int64_t>(oPlaced.GetUniqueId()));
    ASSERT_TRUE(QpxModelC::GetPointPosition(oPlaced, oPosition, true));
    EXPECT_NEAR(oPosition.GetZ(), 10.0, 1e-9);

    // A point with a height alone has no place: none is given, and what the caller held stays.
    ODM::DbPointC oData;
    oData.strName = "H1";
    oData.oPosition = SDI::PositionC::FromHeight(12.5);
    oData.eClass = ODM::PC_Control;
    const ODM::PointRefC oHeightOnly = QAF::GetMeasJob().Add(oData);
    // Returns false and leaves oPosition as the successful call above filled it. Callers must go
    // by the return value, since the old coordinates still look valid.
    EXPECT_FALSE(QpxModelC::GetPointPosition(oHeightOnly, oPosition, true));
    EXPECT_NEAR(oPosition.GetX(), 1000.5, 1e-9);
    EXPECT_NEAR(oPosition.GetZ(), 10.0, 1e-9);
}

// Follows one list through its life: order, search, a change of filter, a deleted feature, a
// removed row, and its release.
TEST_F(ModelTest, TheReferencesListSortsSearchesAndFiltersByKind)
{
    const auto spStraight = GMP::MakeCounted<GMP::LineC>(GMP::Point3DC(0, 0), GMP::Point3DC(0, 10));
    StoreLine("C3", {spStraight, GMP::MakeCounted<GMP::LineC>(GMP::Point3DC(0, 10), GMP::Point3DC(5, 20))});
    StoreLine("A1", {spStraight});
    auto spArea = GMP::MakeCounted<GMP::Area2DC>();
    spArea->AddSegment(*spStraight);
    QAF::WriteToJob([&] { QpxModelC::CreateFeature(QAF::GetMeasJob(), "AREA", spArea); });
    StoreLine("A1", {spStraight});

    UTL::RefPtrC<QpxModelC> poModel(new QpxModelC);
    poModel->SetDatabase(QAF::GetMeasJob());
    UTL::RefPtrC<QpxReferencesListIteratorC> poList(new QpxReferencesListIteratorC(*poModel));
    // The list enters itself in the model when it is built, which is how a controller given just
    // the model can reach it.
    EXPECT_EQ(poModel->m_poReferencesListIter, poList.get());
    ASSERT_EQ(poList->GetItemCount(), 3);
    EXPECT_EQ(poList->GetRowDataAt(0)->m_strName, "A1");
    // Two lines share the name A1. Equal names are ordered by feature id, so the one stored first
    // comes first and the order is the same at every reading.
    EXPECT_LT(poList->GetRowDataAt(0)->m_oFeature.GetUniqueId(), poList->GetRowDataAt(1)->m_oFeature.GetUniqueId());
    EXPECT_EQ(poList->GetRowDataAt(2)->m_strName, "C3");
    EXPECT_EQ(poList->GetRowDataAt(2)->m_strType, StringC(V_POLYLINE));
    // With true, a text that is not found moves on to the next name: BZ falls between A1 and C3
    // and gives C3. D lies past the last name and comes round to A1. With false, B has no match
    // and the search fails.
    for (const auto& [szText, szFound] : {std::pair{"C", "C3"}, {"BZ", "C3"}, {"A", "A1"}, {"D", "A1"}, {"A1", "A1"}}) {
        EXPECT_TRUE(poList->Search(szText, true)) << szText;
        EXPECT_EQ(poList->GetElementStr(), szFound) << szText;
    }
    EXPECT_FALSE(poList->Search("B", false));

    poModel->m_bExcludeAreas = false;
    // Changing the filter reads nothing by itself. It makes the list outdated, and the rows stay
    // as they are until a refresh.
    EXPECT_TRUE(poList->IsListOutdated());
    // The second row, the A1 stored second, stays chosen when the list is read again.
    ASSERT_TRUE(poList->SetSelectedId(1));
    // The rows are now A1, A1, AREA, C3. The new one comes in after the chosen row, so the choice
    // keeps both its line and its index 1.
    poList->RefreshKeepingSelection(true);
    EXPECT_EQ(poList->GetItemCount(), 4);
    EXPECT_EQ(poList->GetSelectedId(), 1);
    EXPECT_TRUE(poList->Search("AREA"));
    EXPECT_EQ(poList->GetRowData()->m_strType, StringC(V_AREA));
    // A line deleted from the job meanwhile makes the list outdated too.
    EXPECT_FALSE(poList->IsListOutdated());
    QAF::WriteToJob([&] { poList->GetRowDataAt(2)->m_oFeature.SetFlags(ODM::FF_Deleted); });
    EXPECT_TRUE(poList->IsListOutdated());
    ASSERT_TRUE(poList->MoveToEnd());
    ASSERT_TRUE(poList->RemoveSelectedRow());
    // Removing C3, the last row, moves the choice up to the row before it. AREA is the feature
    // just flagged as deleted, yet it is still listed, because asking whether the list is outdated
    // does not read it again.
    EXPECT_EQ(poList->GetElementStr(), "AREA");
    poList.reset();
    // The model's pointer does not keep the list alive, and it is cleared when the list goes, so
    // it cannot be left pointing at a list that is gone.
    EXPECT_EQ(poModel->m_poReferencesListIter, nullptr);
}

// Builds a polyline or an area of the wanted type from segments the caller owns, and returns it as
// plain geometry. The order of the arguments is the order along the path.
template <class PathT>
GMP::GeometryPtrC MakePath(std::initializer_list<const GMP::SegmentC*> apoSegments)
{
    auto spPath = GMP::MakeCounted<PathT>();
    for (const GMP::SegmentC* poSegment : apoSegments)
        spPath->AddSegment(*poSegment);
    return spPath;
}

/// Stored with a record of ours that marks it an area or not; without a mark, with no record at all, as another
/// application stores it.
void StoreMarked(const StringC& strName, const GMP::GeometryPtrC& spGeometry, std::optional<bool> obMarkedArea)
{
    QAF::WriteToJob([&] {
        const ODM::FeatureRefC oFeature = QpxModelC::CreateFeature(QAF::GetMeasJob(), strName, spGeometry);
        // Leaves the lambda, not the write: the feature is stored, and only the record is left
        // out.
        if (!obMarkedArea)
            return;
        QpxFeatureAccessorC oRecord;
        oRecord.Attach(oFeature);
        oRecord.SetArea3D(*obMarkedArea);
    });
}

// The type shown depends on the geometry, the number of segments and the record's mark together.
// MARKED is a polyline listed as an area for its mark, while AREA3D is an area by its geometry
// though it is marked as none.
TEST_F(ModelTest, TheReferencesListNamesEachKindAndLeavesOutWhatTheModelExcludes)
{
    const GMP::LineC oStraight({1012.5, 2004.25, 31.2}, {1040.5, 2030.75, 32.9});
    GMP::CircularArcC oArc;
    ASSERT_EQ(oArc.Create({1040.5, 2030.75}, {1070.5, 2040.75}, 45, true), GMP::GMP_OK);
    auto spArcOnly = GMP::MakeCounted<GMP::Polyline2DC>();
    spArcOnly->AddSegment(oArc);
    StoreMarked("ARC", spArcOnly, false);
    StoreMarked("STRAIGHT", MakePath<GMP::Polyline2DC>({&oStraight}), false);
    StoreMarked("LINE3D", MakePath<GMP::Polyline3DC>({&oStraight}), false);
    StoreMarked("MARKED", MakePath<GMP::Polyline3DC>({&oStraight, &oArc}), true);
    StoreMarked("AREA2D", MakePath<GMP::Area2DC>({&oStraight, &oArc}), false);
    StoreMarked("AREA3D", MakePath<GMP::Area3DC>({&oStraight, &oArc}), false);
    StoreMarked("NORECORD", MakePath<GMP::Polyline3DC>({&oStraight}), std::nullopt);
    // A single segment that is neither an arc is listed as a straight.
    GMP::ClothoidC oSpiral;
    ASSERT_EQ(oSpiral.Create({1070.5, 2040.75}, 0.3, UNDEFINED, 120, 25, false), GMP::GMP_OK);
    StoreMarked("SPIRAL", MakePath<GMP::Polyline2DC>({&oSpiral}), false);

    // The two filters of a model, with the names and types the list must then show, in the list's
    // own order.
    struct CaseS {
        bool bExclude3D, bExcludeAreas;
        std::vector<std::pair<const char*, UTL::TextC>> aRows;
    };
    const std::vector<CaseS> aCases{
        {false,
         false,
         {{"ARC", V_ARC},
          {"AREA2D", V_AREA},
          {"AREA3D", V_AREA},
          {"LINE3D", V_STRAIGHT},
          {"MARKED", V_AREA},
          {"NORECORD", V_STRAIGHT},
          {"SPIRAL", V_STRAIGHT},
          {"STRAIGHT", V_STRAIGHT}}},
        {false,
         true,
         {{"ARC", V_ARC},
          {"LINE3D", V_STRAIGHT},
          {"NORECORD", V_STRAIGHT},
          {"SPIRAL", V_STRAIGHT},
          {"STRAIGHT", V_STRAIGHT}}},
        {true, false, {{"ARC", V_ARC}, {"AREA2D", V_AREA}, {"SPIRAL", V_STRAIGHT}, {"STRAIGHT", V_STRAIGHT}}},
    };
    for (const CaseS& oCase : aCases) {
        UTL::RefPtrC<QpxModelC> poModel(new QpxModelC);
        poModel->m_bExclude3D = oCase.bExclude3D;
        poModel->m_bExcludeAreas = oCase.bExcludeAreas;
        poModel->SetDatabase(QAF::GetMeasJob());
        UTL::RefPtrC<QpxReferencesListIteratorC> poList(new QpxReferencesListIteratorC(*poModel));
        std::vector<std::pair<StringC, StringC>> aRows, aExpected;
        for (int nRow = 0; nRow < poList->GetItemCount(); ++nRow)
            aRows.emplace_back(poList->GetRowDataAt(nRow)->m_strName, poList->GetRowDataAt(nRow)->m_strType);
        for (const auto& [strName, oType] : oCase.aRows)
            aExpected.emplace_back(StringC(strName), StringC(oType));
        EXPECT_EQ(aRows, aExpected) << oCase.bExclude3D << oCase.bExcludeAreas;
        EXPECT_FALSE(poList->IsListOutdated());
    }
}

// Checks that the map and the list agree on one choice: a tap selects the list's row, a row
// selected in the list is marked on the map, and a tap on something that is no reference changes
// neither.
TEST_F(ModelTest, TheMapPicksOnlyReferencesAndMarksAndNamesWhatIsChosen)
{
    StoreLine("KERB", {GMP::MakeCounted<GMP::LineC>(GMP::Point3DC(1000.5, 2000.25), GMP::Point3DC(1000.5, 2060.25))});
    const GMP::LineC oSouth({1200, 2200}, {1240, 2200});
    const GMP::LineC oEast({1240, 2200}, {1240, 2230});
    const GMP::LineC oWall({1100, 2100, 12.5}, {1100, 2150, 13.1});
    QAF::WriteToJob([&] {
        QpxModelC::CreateFeature(QAF::GetMeasJob(), "PAD", MakePath<GMP::Area2DC>({&oSouth, &oEast}));
        QpxModelC::CreateFeature(QAF::GetMeasJob(), "WALL", MakePath<GMP::Polyline3DC>({&oWall}));
    });
    // The handle is taken from the screen as it is at the moment of the tap, so the helper works
    // for whichever selection screen is open.
    const auto fnTap = [](double dEast, double dNorth) {
        Send({.eKind = GUI::InputC::IK_TapMap,
              .nHandle = Desktop().BuildScreen().oControls.front().nHandle,
              .oPixel = {dEast, dNorth}});
    };
    // Collects the names of all the marked items, so comparing with a list of one also shows that
    // no second item is marked.
    const auto fnMarked = [] {
        std::vector<std::string> astrMarked;
        for (const GUI::ScreenMapItemC& oItem : Desktop().BuildScreen().oControls.front().oDrawing.fnFetchItems())
            if (oItem.bSelected)
                astrMarked.push_back(oItem.strName);
        return astrMarked;
    };
    for (const bool bExcludeAreas : {true, false}) {
        UTL::RefPtrC<QpxModelC> poModel(new QpxModelC);
        poModel->m_bExcludeAreas = bExcludeAreas;
        poModel->m_bExclude3D = true;
        poModel->SetDatabase(QAF::GetMeasJob());
        auto& oSelection = Start<QpxReferenceSelectionControllerC>(poModel, true);
        Send({.eKind = GUI::InputC::IK_Page, .nIndex = 1});
        EXPECT_EQ(Line("Alignment").strValue, "KERB");
        // This is the middle of the south side of PAD, which runs from 1200 to 1240. With areas
        // excluded the tap finds no reference and KERB stays chosen.
        fnTap(1220, 2200);
        const std::string strChosen = bExcludeAreas ? "KERB" : "PAD";
        EXPECT_EQ(Line("Alignment").strValue, strChosen) << bExcludeAreas;
        EXPECT_EQ(poModel->m_poReferencesListIter->GetElementStr(), strChosen.c_str());
        // The 3D wall is drawn but is no reference here: the choice stays, and the map marks it again.
        fnTap(1100, 2125);
        EXPECT_EQ(Line("Alignment").strValue, strChosen) << bExcludeAreas;
        EXPECT_EQ(poModel->m_poReferencesListIter->GetElementStr(), strChosen.c_str());
        EXPECT_EQ(fnMarked(), std::vector<std::string>{strChosen}) << bExcludeAreas;
        // The screen is closed and the desktop settled before the next pass starts a controller on
        // a new model.
        oSelection.Close(GUI::EC_KEY_ESC);
        Desktop().Settle();
    }
    // Where 3D is offered, a 3D line, and one marked an area, are drawn with the lines and marked there; a 3D area
    // with the areas.
    const GMP::LineC oRing({1300, 2300, 14.5}, {1300, 2350, 15.2});
    StoreMarked("RING", MakePath<GMP::Polyline3DC>({&oRing}), true);
    const GMP::LineC oBasinSouth({1400, 2400, 9.5}, {1440, 2400, 9.5});
    const GMP::LineC oBasinEast({1440, 2400, 9.5}, {1440, 2430, 9.5});
    StoreMarked("BASIN", MakePath<GMP::Area3DC>({&oBasinSouth, &oBasinEast}), false);
    for (const char* szChosen : {"WALL", "RING", "BASIN"}) {
        UTL::RefPtrC<QpxModelC> poModel(new QpxModelC);
        poModel->m_bExcludeAreas = false;
        poModel->m_bExclude3D = false;
        poModel->SetDatabase(QAF::GetMeasJob());
        auto& oSelection = Start<QpxReferenceSelectionControllerC>(poModel, true);
        // The row is chosen in the list before the map page opens, so the mark has to come from
        // the list and not from a tap.
        ASSERT_TRUE(poModel->m_poReferencesListIter->Search(szChosen));
        Send({.eKind = GUI::InputC::IK_Page, .nIndex = 1});
        EXPECT_EQ(Line("Alignment").strValue, szChosen);
        EXPECT_EQ(fnMarked(), std::vector<std::string>{szChosen});
        oSelection.Close(GUI::EC_KEY_ESC);
        Desktop().Settle();
    }
}

TEST_F(ModelTest, AListEmptiedMeanwhileLeavesNoNameUnderTheMap)
{
    const ODM::FeatureRefC oKerb = StoreLine(
        "KERB", {GMP::MakeCounted<GMP::LineC>(GMP::Point3DC(1000.5, 2000.25), GMP::Point3DC(1000.5, 2060.25))});
    UTL::RefPtrC<QpxModelC> poModel(new QpxModelC);
    poModel->SetDatabase(QAF::GetMeasJob());
    Start<QpxReferenceSelectionControllerC>(poModel, true);
    Send({.eKind = GUI::InputC::IK_Page, .nIndex = 1});
    EXPECT_EQ(Line("Alignment").strValue, "KERB");
    // The kerb deleted from the job while the map is on show: the list, read anew, has no row left.
    ASSERT_TRUE(QAF::WriteToJob([&] { oKerb.SetFlags(ODM::FF_Deleted); }));
    // Going back to the list page is what reads the list again. The map page opened after it then
    // has no row to name and must show an empty text.
    Send({.eKind = GUI::InputC::IK_Page, .nIndex = 0});
    EXPECT_EQ(Desktop().BuildScreen().oControls.front().oList.nCount, 0);
    Send({.eKind = GUI::InputC::IK_Page, .nIndex = 1});
    EXPECT_EQ(Line("Alignment").strValue, "");
}

TEST_F(ModelTest, AcceptingTakesTheJobsLinesAsTheyAreNow)
{
    // Opened on a job without lines; a line stored meanwhile is the one taken.
    UTL::RefPtrC<QpxModelC> poModel(new QpxModelC);
    poModel->SetDatabase(QAF::GetMeasJob());
    // The list is empty at this point. OK can succeed below only because the job is read again
    // when the choice is accepted.
    Start<QpxReferenceSelectionControllerC>(poModel, true);
    StoreLine("NEW", {GMP::MakeCounted<GMP::LineC>(GMP::Point3DC(0, 0), GMP::Point3DC(0, 25))});
    Press("OK");
    EXPECT_TRUE(TakeMessages().empty());
    EXPECT_EQ(GUI::GetActiveApplication(), nullptr);
    ASSERT_NE(poModel->GetReferenceGeometry(), nullptr);
    EXPECT_EQ(poModel->GetReferenceGeometry()->GetReferenceName(), "NEW");
    EXPECT_NEAR(poModel->GetReferenceGeometry()->GetLength(), 25, 1e-9);

    // The chosen line deleted from the job meanwhile: the one left is taken, never the deleted one.
    const ODM::FeatureRefC oOld =
        StoreLine("AAA", {GMP::MakeCounted<GMP::LineC>(GMP::Point3DC(0, 0), GMP::Point3DC(40, 0))});
    // Clears the reference taken above. It is also called NEW and is 25 m long, so if it stayed
    // the checks at the end would pass without anything being taken.
    poModel->DeleteReferenceGeometry();
    Start<QpxReferenceSelectionControllerC>(poModel, true);
    // AAA sorts before NEW and is therefore the row chosen on opening, the one deleted next.
    ASSERT_EQ(poModel->m_poReferencesListIter->GetElementStr(), "AAA");
    ASSERT_TRUE(QAF::WriteToJob([&] { oOld.SetFlags(ODM::FF_Deleted); }));
    Press("OK");
    EXPECT_EQ(GUI::GetActiveApplication(), nullptr);
    ASSERT_NE(poModel->GetReferenceGeometry(), nullptr);
    EXPECT_EQ(poModel->GetReferenceGeometry()->GetReferenceName(), "NEW");
    EXPECT_NEAR(poModel->GetReferenceGeometry()->GetLength(), 25, 1e-9);
}

// A chainage edit may count as done only once it is stored. When the write fails, the screen stays
// open, the shift remains 0 and nobody is told; the second OK then completes the same edit.
TEST_F(ModelTest, AFailedStoreOfTheChainagesIsShownAndTheScreenStays)
{
    const auto [oLine, poModel, poList] = ListedNorthLine();
    ASSERT_TRUE(poModel->GetReferenceGeometry());
    TakeMessages();
    // Listens from before the edit, so that an announcement made by the failed attempt would be
    // counted too.
    const TST::CodesHeardC oHeard(poModel->GetSubject());
    auto& oController = Start<QpxHzReferenceControllerC>(poModel);
    // The line is 40 m long and starts at 0, so an end at 140 puts its start at 100 and gives a
    // shift of 100.
    Set("End chainage", "140");
    ODM::FailWrites(100);
    Press("OK");
    ODM::FailWrites(0);
    EXPECT_TRUE(oController.IsRunning());
    EXPECT_EQ(TakeMessages(), std::vector<int>{QAF::MSG_WriteFailed});
    EXPECT_EQ(poModel->m_dChainageShift, 0.0);

    // Nothing is typed again: the edited chainage is still on the screen, and this time the write
    // goes through.
    Press("OK");
    EXPECT_NE(Desktop().BuildScreen().strTitle, "Reference");
    EXPECT_NEAR(poModel->m_dChainageShift, 100, 1e-9);
    QpxFeatureAccessorC oRecord;
    oRecord.Attach(oLine);
    EXPECT_NEAR(oRecord.GetStartChainage(), 100, 1e-9);
    EXPECT_NEAR(oRecord.GetEndChainage(), 140, 1e-9);
    EXPECT_EQ(oHeard.Get(), std::vector<int>{QpxModelC::NI_ChainageShifted});

    // Moved back to start at 60: a shift of -40, announced as well.
    Start<QpxHzReferenceControllerC>(poModel);
    Set("Start chainage", "60");
    Press("OK");
    // The shift is that of the last edit, 60 - 100 = -40, and is not added to the 100 from before.
    EXPECT_NEAR(poModel->m_dChainageShift, -40, 1e-9);
    EXPECT_NEAR(oRecord.GetStartChainage(), 60, 1e-9);
    EXPECT_EQ(oHeard.Get(), (std::vector<int>{QpxModelC::NI_ChainageShifted, QpxModelC::NI_ChainageShifted}));
}

TEST_F(ModelTest, ARoadJobsLineStartsAtItsStationPlusTheShift)
{
    // Stationed from 100 with a shift of 12.5: the line starts at chainage 112.5.
    const ODM::FeatureRefC oCentre =
        StoreLine("CL", {GMP::MakeCounted<GMP::LineC>(GMP::Point3DC(0, 0), GMP::Point3DC(0, 40))});
    QAF::WriteToJob([&] {
        ODM::SetStationing(oCentre, {ODM::ToStation(100)});
        ODM::DbStringlineAccessorC(oCentre).SetStationShift(12.5);
    });
    // The data source has to be set before loading, as it is what makes the model start the line
    // from its stationing: 100 + 12.5 = 112.5.
    m_oModel.m_nImportDataSource = DSC_RoadJob;
    ASSERT_TRUE(m_oModel.CreateReferenceGeometry(oCentre));
    EXPECT_NEAR(m_oModel.GetReferenceGeometry()->GetStartChainage(), 112.5, 1e-9);
}

// A choice that CopyRememberedChoices leaves out would show up here as oBack's own value. A new
// remembered member needs a line in both halves of this test.
TEST_F(ModelTest, TheImportHandsBackEveryChoiceItRemembers)
{
    QpxModelC oImport;
    oImport.m_nLastImportDataSource = DSC_RoadQsr;
    oImport.m_ulRememberedJob = 7;
    oImport.m_strRememberedJobName = "ROAD";
    oImport.m_eRememberedDevice = CPI::MD_USB;
    oImport.m_strRememberedAlignmentFile = "ALN1.QSR";
    oImport.m_strRememberedProfileFile = "PRF1.QSR";
    oImport.m_strRememberedReferenceName = "CL";
    QpxModelC oBack;
    oBack.CopyRememberedChoices(oImport);
    EXPECT_EQ(oBack.m_nLastImportDataSource, DSC_RoadQsr);
    EXPECT_EQ(oBack.m_ulRememberedJob, 7u);
    EXPECT_EQ(oBack.m_strRememberedJobName, "ROAD");
    EXPECT_EQ(oBack.m_eRememberedDevice, CPI::MD_USB);
    EXPECT_EQ(oBack.m_strRememberedAlignmentFile, "ALN1.QSR");
    EXPECT_EQ(oBack.m_strRememberedProfileFile, "PRF1.QSR");
    EXPECT_EQ(oBack.m_strRememberedReferenceName, "CL");
}

TEST_F(ModelTest, ALineRenamedInTheEditorIsListedUnderItsNewName)
{
    const auto [oLine, poModel, poList] = ListedNorthLine();
    ASSERT_TRUE(poModel->GetReferenceGeometry());
    Start<QpxHzReferenceControllerC>(poModel);
    Set("Name", "KERB");
    Press("OK");
    EXPECT_EQ(oLine.GetName(), "KERB");
    // The list is not refreshed in this test, so the editor's OK itself must have brought the new
    // name to the chosen row.
    EXPECT_EQ(poList->GetElementStr(), "KERB");
    EXPECT_TRUE(poList->Search("KERB"));
}

// Two jobs are in play, and the name to be checked exists in one or the other. A check against the
// wrong job would turn both outcomes round.
TEST_F(ModelTest, ARenameIsCheckedAgainstTheReferencesOwnJobNotTheMeasurementJob)
{
    // LINE and KERB are in the site job, EDGE only in the measurement job.
    const ODM::DbDatabaseC oSite(AddJob("SITE"));
    // Does what StoreLine does, but writes to the site job, whereas StoreLine writes to the
    // measurement job.
    const auto fnStore = [&](const StringC& strName) {
        auto spLine = GMP::MakeCounted<GMP::Polyline2DC>();
        spLine->AddSegment(GMP::LineC(GMP::Point3DC(0, 0), GMP::Point3DC(0, 40)));
        ODM::FeatureRefC oFeature;
        QAF::WriteToJob([&] { oFeature = QpxModelC::CreateFeature(oSite, strName, spLine); });
        return oFeature;
    };
    const ODM::FeatureRefC oLine = fnStore("LINE");
    fnStore("KERB");
    StoreLine("EDGE", {GMP::MakeCounted<GMP::LineC>(GMP::Point3DC(5, 0), GMP::Point3DC(5, 40))});
    UTL::RefPtrC<QpxModelC> poModel(new QpxModelC);
    poModel->SetDatabase(oSite);
    const UTL::RefPtrC<QpxReferencesListIteratorC> poList(new QpxReferencesListIteratorC(*poModel));
    ASSERT_TRUE(poList->Search("LINE"));
    ASSERT_TRUE(poModel->CreateReferenceGeometry(oLine));
    Start<QpxHzReferenceControllerC>(poModel);

    // KERB is taken in the site job, so the entry is refused as soon as it is made, and the field
    // goes back to LINE without OK being pressed.
    Set("Name", "KERB");
    EXPECT_EQ(TakeMessages(), std::vector<int>{65});
    EXPECT_EQ(Line("Name").strValue, "LINE");
    // EDGE exists in the measurement job alone and is free in the site job, so it is accepted
    // without a message.
    Set("Name", "EDGE");
    EXPECT_EQ(TakeMessages(), std::vector<int>{});
    Press("OK");
    EXPECT_EQ(oLine.GetName(), "EDGE");
    EXPECT_EQ(poList->GetElementStr(), "EDGE");
}

TEST_F(ModelTest, UniqueNames)
{
    StoreLine("Line", {GMP::MakeCounted<GMP::LineC>(GMP::Point3DC(0, 0), GMP::Point3DC(0, 1))});
    StoreLine("ABCDEFGHIJKLMNOP", {GMP::MakeCounted<GMP::LineC>(GMP::Point3DC(0, 0), GMP::Point3DC(0, 1))});
    StoreLine("_1", {GMP::MakeCounted<GMP::LineC>(GMP::Point3DC(0, 0), GMP::Point3DC(0, 1))});
    // A taken name gets a suffix counted from 2. Names hold 16 characters: the 17 letters cut to
    // 16 match a stored name, so they are cut to 14 to make room for _2. The empty name becomes
    // _2, and Other is free and stays as it is.
    for (const auto& [szName, szUnique] :
         {std::pair{"Line", "Line_2"}, {"ABCDEFGHIJKLMNOPQ", "ABCDEFGHIJKLMN_2"}, {"", "_2"}, {"Other", "Other"}}) {
        StringC strName = szName;
        // The name is changed in place, so each pass works on a copy of its own.
        ASSERT_TRUE(QpxModelC::MakeUniqueFeatureName(strName, QAF::GetMeasJob()));
        EXPECT_EQ(strName, szUnique);
    }
    // Types 5 and 7 share one mask. Type 14 gives bit 13 and type 19 gives bit 17, so the bit is
    // not at a fixed distance from the type number; a mask has to come from this function, not
    // from a shift by the type.
    EXPECT_EQ(QpxModelC::GeometryTypeToMask(7), QpxModelC::GeometryTypeToMask(5));
    EXPECT_EQ(QpxModelC::GeometryTypeToMask(14), 0x2000u);
    EXPECT_EQ(QpxModelC::GeometryTypeToMask(19), 0x20000u);
}

} // namespace
} // namespace QPX
