/*
 * Runs the template helper against the measurement job and checks what comes out of it: the order
 * in which elements are visited, the point kept for an element, the attachments written and the
 * keys a screen offers. The fixture pairs one config with one helper; templates go straight into
 * the helper's collection, and a test then either starts a measurement and steps through it or
 * writes the collection and reads it back. Stored data is also read, and for incomplete records
 * written, through a generic accessor, so that the stored field names are checked apart from the
 * helper's own reading. A measurement must be started before the current element is asked for, and
 * stopped before the next start.
 */
#include "AppBaseFixture.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "ODM_Accessor.hpp"
#include "ODM_Application.hpp"
#include "ODM_Code.hpp"
#include "SXS_TemplateHelper.hpp"
#include "SXS_TemplateScreens.hpp"
#include "UTL_Format.hpp"

namespace SXS {
namespace {

/// The records of the templates, as any reader of the job sees them.
class RecordC : public ODM::DbGenericResultAccessorC {
public:
    using DbGenericResultAccessorC::DbGenericResultAccessorC;
    const char* GetTableName() const override { return "TemplateAccessor"; }
    bool HasDefaults() const override { return false; }
};

// GoogleTest builds a new fixture for each test, so method, direction and templates set in one
// test don't reach the next through these members. What is set within a test does last, which
// matters to tests that call Walk several times.
class CrossSections : public AppBaseFixtureC {
protected:
    CrossSections()
    {
        // Tests that set no method or direction rely on the loaded config giving a forward zigzag
        // walk; they count their steps on that.
        m_poConfig->Load();
        m_oHelper.SetConfigModel(m_poConfig.get());
        m_oHelper.SetDatabase(QAF::GetMeasJob());
    }

    // Each pair is a code name and a code type; an empty name with type 0 makes an element without
    // a code. The timing starts as CRC_BeforeMeas for all elements, and a test that needs another
    // one overwrites it afterwards.
    static TemplateC MakeTemplate(const StringC& strName, std::vector<std::pair<const char*, int>> aCodes)
    {
        TemplateC oTemplate{.m_strName = strName};
        for (const auto& [szCode, eType] : aCodes)
            oTemplate.m_vecElements.push_back(
                {.m_eCodeType = eType, .m_eCodingRecCode = CRC_BeforeMeas, .m_strCodeName = szCode});
        // No element gets a number in the loop, so the numbering has to follow once the list is
        // complete.
        oTemplate.Renumber();
        return oTemplate;
    }

    /// (cross section, element number) at the start and after each of nForward steps on, then nBack steps back.
    std::vector<std::pair<unsigned, unsigned>> Walk(int nMethod, int nDirection, int nForward, int nBack = 0)
    {
        // Method and direction are set before the start because the first element already depends
        // on them: of three elements, a forward walk begins at 1 and a backward walk at 3.
        m_poConfig->SetMethod(nMethod);
        m_poConfig->SetDirection(nDirection);
        m_oHelper.GetTemplateCollection().m_vecTemplates = {MakeTemplate("T", {{"", 0}, {"", 0}, {"", 0}})};
        // A second Walk in the same test finds the measurement of the first still running, as
        // nothing stops it at the end of this method.
        if (m_oHelper.IsStarted())
            m_oHelper.StopMeas();
        EXPECT_EQ(m_oHelper.StartMeas("T"), Sxs_Ok);
        std::vector<std::pair<unsigned, unsigned>> aVisited;
        const auto fnRecord = [&] {
            SurveyElementC oAt;
            EXPECT_EQ(m_oHelper.GetCurrentElement(oAt), Sxs_Ok);
            // The element index counts from 0 and the cross section from 1; adding 1 lets the
            // expected pairs count both from 1.
            aVisited.emplace_back(m_oHelper.GetCrossSectionNo(), oAt.m_ucElementIndex + 1);
        };
        fnRecord();
        for (int nStep = 0; nStep < nForward + nBack; ++nStep) {
            // With nForward 4 and nBack 2, steps 0 to 3 go on and steps 4 and 5 go back, which
            // gives seven pairs with the start. A step back at the very start must also return
            // Sxs_Ok.
            EXPECT_EQ(nStep < nForward ? m_oHelper.NextElement() : m_oHelper.PreviousElement(), Sxs_Ok);
            fnRecord();
        }
        return aVisited;
    }

    // Returns the stored value as text, so numbers are compared as "2" or "3". An empty result
    // means that no value was read or that the text itself is empty; the two can't be told apart
    // here.
    static StringC Field(const char* szAttachment, const std::string& strField)
    {
        StringC strValue;
        QAF::ReadFromJob([&] {
            const RecordC oRecord(ODM::FindAttachment(QAF::GetMeasJob(), szAttachment));
            if (const auto oValue = oRecord.ReadValue(strField))
                strValue = oValue->ToText();
        });
        return strValue;
    }

    // Declared before the helper and so destroyed after it: the helper is given the bare pointer,
    // while this member holds a reference for as long as the helper exists.
    UTL::RefPtrC<SxsConfigModelC> m_poConfig{new SxsConfigModelC};
    TemplateHelperC m_oHelper;
};

TEST_F(CrossSections, TheWalkZigzagsOrRunsOneWayFromEitherEnd)
{
    using WalkT = std::vector<std::pair<unsigned, unsigned>>;
    using C = SxsConfigModelC;
    // Three elements make the turn visible: after (1,3) zigzag stays on element 3 for section 2
    // and runs down to 1, then section 3 starts at 1 again.
    EXPECT_EQ(Walk(C::METHOD_Zigzag, C::DIRECTION_Forward, 7),
              (WalkT{{1, 1}, {1, 2}, {1, 3}, {2, 3}, {2, 2}, {2, 1}, {3, 1}, {3, 2}}));
    EXPECT_EQ(Walk(C::METHOD_OneWay, C::DIRECTION_Forward, 4), (WalkT{{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}}));
    // Backward reverses the elements but not the sections: these still count up, and each begins
    // at element 3.
    EXPECT_EQ(Walk(C::METHOD_OneWay, C::DIRECTION_Backward, 4), (WalkT{{1, 3}, {1, 2}, {1, 1}, {2, 3}, {2, 2}}));
    EXPECT_EQ(Walk(C::METHOD_Zigzag, C::DIRECTION_Backward, 4), (WalkT{{1, 3}, {1, 2}, {1, 1}, {2, 1}, {2, 2}}));
    // Back retraces the walk: from the first element of a cross section to the last one of the section before.
    EXPECT_EQ(Walk(C::METHOD_OneWay, C::DIRECTION_Forward, 4, 2),
              (WalkT{{1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}, {2, 1}, {1, 3}}));
    // The step back from (2,3) leads to (1,1), where section 1 ended, and not to the element with
    // the highest number.
    EXPECT_EQ(Walk(C::METHOD_OneWay, C::DIRECTION_Backward, 3, 1), (WalkT{{1, 3}, {1, 2}, {1, 1}, {2, 3}, {1, 1}}));
    EXPECT_EQ(Walk(C::METHOD_Zigzag, C::DIRECTION_Forward, 3, 1), (WalkT{{1, 1}, {1, 2}, {1, 3}, {2, 3}, {1, 3}}));
    // Back from the very start stays there.
    EXPECT_EQ(Walk(C::METHOD_Zigzag, C::DIRECTION_Forward, 0, 1), (WalkT{{1, 1}, {1, 1}}));
}

// The point is attached to element 1 in the first section and must be found there again in the
// second, although other elements were visited in between.
TEST_F(CrossSections, APointIsRememberedByItsElementAcrossCrossSections)
{
    m_oHelper.GetTemplateCollection().m_vecTemplates = {MakeTemplate("T", {{"", 0}, {"", 0}})};
    ASSERT_EQ(m_oHelper.StartMeas("T"), Sxs_Ok);
    const ODM::PointRefC oPoint = AddPoint("P", 1, 2);
    SurveyElementC oAt;
    ASSERT_EQ(m_oHelper.GetCurrentElement(oAt), Sxs_Ok);
    oAt.m_oRefMeas = oPoint;
    // GetCurrentElement fills a local variable, so the point reaches the helper only through this
    // call.
    m_oHelper.SetCurrentElement(oAt);
    // Zigzag: 1, 2, 2, 1 - the fourth step is element 1 again, of the second cross section.
    for (int nStep = 0; nStep < 3; ++nStep)
        m_oHelper.NextElement();
    ASSERT_EQ(m_oHelper.GetCurrentElement(oAt), Sxs_Ok);
    EXPECT_EQ(oAt.m_ucElementIndex, 0U);
    EXPECT_EQ(oAt.m_oRefMeas, oPoint);
    m_oHelper.StopMeas();
    ASSERT_EQ(m_oHelper.StartMeas("T"), Sxs_Ok);
    ASSERT_EQ(m_oHelper.GetCurrentElement(oAt), Sxs_Ok);
    EXPECT_FALSE(oAt.m_oRefMeas) << "a new start forgets the points";
}

// The second element's point of one cross section replaces that of the cross section before: the third cross section
// measures to the second's, not to the first's.
TEST_F(CrossSections, TheLastPointOfAnElementIsTheOneRemembered)
{
    m_oHelper.GetTemplateCollection().m_vecTemplates = {MakeTemplate("T", {{"", 0}, {"", 0}})};
    ASSERT_EQ(m_oHelper.StartMeas("T"), Sxs_Ok);
    // A failed ASSERT inside the lambda leaves the lambda alone, and the test would carry on. The
    // index check makes sure that both points go to element 2.
    const auto fnRecord = [&](const ODM::PointRefC& oPoint) {
        SurveyElementC oAt;
        ASSERT_EQ(m_oHelper.GetCurrentElement(oAt), Sxs_Ok);
        ASSERT_EQ(oAt.m_ucElementIndex, 1U);
        oAt.m_oRefMeas = oPoint;
        m_oHelper.SetCurrentElement(oAt);
    };
    // Zigzag: 1, 2 | 2, 1 | 1, 2.
    m_oHelper.NextElement();
    fnRecord(AddPoint("P1", 1, 2));
    // A single step is enough to meet element 2 again, since zigzag turns on it: (1,2) is followed
    // by (2,2).
    m_oHelper.NextElement();
    const ODM::PointRefC oSecond = AddPoint("P2", 1, 3);
    fnRecord(oSecond);
    // From (2,2) the three steps visit (2,1), (3,1) and (3,2).
    for (int nStep = 0; nStep < 3; ++nStep)
        m_oHelper.NextElement();
    SurveyElementC oAt;
    ASSERT_EQ(m_oHelper.GetCurrentElement(oAt), Sxs_Ok);
    EXPECT_EQ(m_oHelper.GetCrossSectionNo(), 3U);
    EXPECT_EQ(oAt.m_ucElementIndex, 1U);
    EXPECT_EQ(oAt.m_oRefMeas, oSecond);
}

// The job holds 50 templates at most: with 49 both New and Copy are offered, with 50 neither.
TEST_F(CrossSections, FiftyTemplatesTakeNoNewAndNoCopy)
{
    // Builds the current screen afresh on each call and looks for a key whose label matches
    // exactly.
    const auto fnHasKey = [](const std::string& strLabel) {
        return std::ranges::count(Desktop().BuildScreen().oKeys, strLabel, &GUI::ScreenKeyC::strLabel) > 0;
    };
    for (const unsigned nCount : {49U, 50U}) {
        SCOPED_TRACE(nCount);
        std::vector<TemplateC>& vecTemplates = m_oHelper.GetTemplateCollection().m_vecTemplates;
        vecTemplates.clear();
        for (unsigned n = 0; n < nCount; ++n)
            vecTemplates.push_back(MakeTemplate(UTL::Format("T%u", n), {{"", 0}}));
        Start<TemplatesManagementControllerC>(UTL::RefPtrC<TemplateModelC>(new TemplateModelC(m_oHelper)));
        EXPECT_EQ(fnHasKey("New"), nCount < 50);
        EXPECT_EQ(fnHasKey("Copy"), nCount < 50);
        // Edit is there in both rounds, which shows that a missing New or Copy isn't due to a
        // screen without keys.
        EXPECT_TRUE(fnHasKey("Edit"));
        // Ends the round's screen before the next round starts its own controller.
        Desktop().Shutdown();
    }
}

TEST_F(CrossSections, AnotherJobIsReadForItsOwnTemplates)
{
    // The helper has now read its first job. The later read, without the argument true, must still
    // fetch the templates of the job set in between.
    ASSERT_EQ(m_oHelper.ReadTemplates(), Sxs_Ok);
    const ODM::DbDatabaseC oOther(ODM::DbConnectionC(CPI::MD_Local).Create(ODM::DbJobC{.strName = "Other"}));
    TemplateHelperC oOtherHelper;
    oOtherHelper.SetConfigModel(m_poConfig.get());
    oOtherHelper.SetDatabase(oOther);
    ASSERT_EQ(oOtherHelper.ReadTemplates(), Sxs_Ok);
    oOtherHelper.GetTemplateCollection().m_vecTemplates = {MakeTemplate("U", {{"", 0}})};
    ASSERT_EQ(oOtherHelper.WriteTemplates(), Sxs_Ok);

    m_oHelper.SetDatabase(oOther);
    ASSERT_EQ(m_oHelper.ReadTemplates(), Sxs_Ok);
    ASSERT_EQ(m_oHelper.GetNumOfTemplates(), 1U);
    EXPECT_EQ(m_oHelper.GetTemplateCollection().m_vecTemplates[0].m_strName, "U");
}

TEST_F(CrossSections, TemplatesSurviveTheJobFieldByField)
{
    // EDGE is the one code the job knows. GONE and DITCH are both absent from it, but DITCH is a
    // free code and must keep its name when read, while the point code GONE loses it.
    QAF::WriteToJob([] { QAF::GetMeasJob().Add(ODM::DbCodeC{.strName = "EDGE"}); });
    ASSERT_EQ(m_oHelper.ReadTemplates(), Sxs_Ok);
    EXPECT_EQ(m_oHelper.GetNumOfTemplates(), 0U);
    TemplateC oRoad = MakeTemplate("ROAD", {{"EDGE", ECT_Point}, {"GONE", ECT_Point}, {"DITCH", ECT_Free}});
    oRoad.m_vecElements[2].m_strAttribute = "0.5";
    oRoad.m_vecElements[0].m_bAttributeFixed = true;
    oRoad.m_vecElements[2].m_eCodingRecCode = CRC_AfterMeas;
    auto& oCollection = m_oHelper.GetTemplateCollection();
    oCollection.m_vecTemplates = {MakeTemplate("BANK", {{"EDGE", ECT_Point}}), oRoad};
    oCollection.SetTemplateNameLast("ROAD");
    ASSERT_EQ(m_oHelper.WriteTemplates(), Sxs_Ok);

    EXPECT_EQ(Field("SxsTemplates", "_NumOfTemplates"), StringC("2"));
    EXPECT_EQ(Field("SxsTemplates", "TemplateNameLast"), StringC("ROAD"));
    // Attachments and field prefixes count from 0: ROAD is the second template and so 01, and 0102
    // is its third element. The ElementNo stored there counts from 1, hence "3".
    EXPECT_EQ(Field("SxsTemplate01", "01_TemplateName"), StringC("ROAD"));
    EXPECT_EQ(Field("SxsTemplate01", "0102_ElementNo"), StringC("3"));
    EXPECT_EQ(Field("SxsTemplate01", "0102_CodeType"), StringC("2"));
    EXPECT_EQ(Field("SxsTemplate01", "0102_CodeName"), StringC("DITCH"));
    EXPECT_EQ(Field("SxsTemplate01", "0102_AttrValue"), StringC("0.5"));

    // The collection in memory still holds what was just written, so the read is forced; otherwise
    // the checks below could pass without the job being read.
    ASSERT_EQ(m_oHelper.ReadTemplates(true), Sxs_Ok);
    ASSERT_EQ(oCollection.m_vecTemplates.size(), 2U);
    // Refers into the vector, so it mustn't be used after the erase further down.
    const TemplateC& oRead = oCollection.m_vecTemplates[1];
    EXPECT_EQ(oRead.m_strName, StringC("ROAD"));
    EXPECT_EQ(oRead.m_vecElements[0].m_strCodeName, StringC("EDGE"));
    EXPECT_EQ(oRead.m_vecElements[1].m_strCodeName, StringC()) << "a code that the job lacks reads as none";
    EXPECT_EQ(oRead.m_vecElements[2].m_strCodeName, StringC("DITCH"));
    EXPECT_EQ(oRead.m_vecElements[2].m_strAttribute, StringC("0.5"));
    // Every field of an element comes back as it was written.
    EXPECT_EQ(oRead.m_vecElements[0].m_eCodeType, ECT_Point);
    EXPECT_EQ(oRead.m_vecElements[2].m_eCodeType, ECT_Free);
    EXPECT_TRUE(oRead.m_vecElements[0].m_bAttributeFixed);
    EXPECT_FALSE(oRead.m_vecElements[2].m_bAttributeFixed);
    EXPECT_EQ(oRead.m_vecElements[0].m_eCodingRecCode, CRC_BeforeMeas);
    EXPECT_EQ(oRead.m_vecElements[2].m_eCodingRecCode, CRC_AfterMeas);
    EXPECT_EQ(oCollection.GetTemplateNameLast(), StringC("ROAD"));

    // Fewer templates leave no attachment of the former behind.
    oCollection.m_vecTemplates.erase(oCollection.m_vecTemplates.begin());
    // ROAD moves from index 1 to 0, so it must turn up in SxsTemplate00 and its former attachment
    // must no longer yield a name.
    ASSERT_EQ(m_oHelper.WriteTemplates(), Sxs_Ok);
    EXPECT_EQ(Field("SxsTemplate01", "01_TemplateName"), StringC());
    EXPECT_EQ(Field("SxsTemplate00", "00_TemplateName"), StringC("ROAD"));
}

// The job holds A and B while memory holds only C when the write fails. Reading back two templates
// with B as the second shows that the failed write neither replaced nor shortened the stored list.
TEST_F(CrossSections, AFailedWriteKeepsTheTemplatesOfTheJob)
{
    ASSERT_EQ(m_oHelper.ReadTemplates(), Sxs_Ok);
    auto& oCollection = m_oHelper.GetTemplateCollection();
    oCollection.m_vecTemplates = {MakeTemplate("A", {{"", 0}}), MakeTemplate("B", {{"", 0}})};
    ASSERT_EQ(m_oHelper.WriteTemplates(), Sxs_Ok);
    oCollection.m_vecTemplates = {MakeTemplate("C", {{"", 0}})};
    ODM::FailWrites(1, 3);
    EXPECT_NE(m_oHelper.WriteTemplates(), Sxs_Ok);
    ODM::FailWrites(0);
    // Forced, because the collection in memory still holds C.
    ASSERT_EQ(m_oHelper.ReadTemplates(true), Sxs_Ok);
    ASSERT_EQ(oCollection.m_vecTemplates.size(), 2U);
    EXPECT_EQ(oCollection.m_vecTemplates[1].m_strName, StringC("B"));
}

TEST_F(CrossSections, AnAttributeFixedFlagThatIsMissingReadsAsFixed)
{
    QAF::WriteToJob([] {
        const ODM::DbDatabaseC oJob = QAF::GetMeasJob();
        RecordC oCollection(oJob.Add(ODM::DbAttachmentC{.strName = "SxsTemplates"}));
        // The count says two, yet one template is expected from the read: a record without a
        // number of elements is dropped even though it is counted and has a name.
        oCollection.WriteValue("_NumOfTemplates", ODM::DbValueC(std::int32_t{2}));
        RecordC oTemplate(oJob.Add(ODM::DbAttachmentC{.strName = "SxsTemplate00"}));
        oTemplate.WriteValue("00_TemplateName", StringC("OLD"));
        oTemplate.WriteValue("00_NumOfElements", ODM::DbValueC(std::int32_t{1}));
        // Only the element number is written; the flag is left out, and the element must still be
        // read.
        oTemplate.WriteValue("0000_ElementNo", ODM::DbValueC(std::int32_t{1}));
        // The second template has no elements, and is no template.
        RecordC oEmpty(oJob.Add(ODM::DbAttachmentC{.strName = "SxsTemplate01"}));
        oEmpty.WriteValue("01_TemplateName", StringC("EMPTY"));
    });
    ASSERT_EQ(m_oHelper.ReadTemplates(), Sxs_Ok);
    const auto& vecTemplates = m_oHelper.GetTemplateCollection().m_vecTemplates;
    ASSERT_EQ(vecTemplates.size(), 1U);
    EXPECT_TRUE(vecTemplates[0].m_vecElements[0].m_bAttributeFixed);
}

TEST_F(CrossSections, AFreeCodeIsStampedBeforeOrAfterItsPointAndAfterWithoutATiming)
{
    // 10:00:00.000 on a day, and a tenth of a second each way of it.
    const double dPoint = 47000.0 + 10.0 / 24.0;
    // Times are in days, so a tenth of a second is 0.1 / 86400, about 1.16e-6.
    const double dTenth = 0.1 / 86400.0;
    const TemplateElementC oBefore{.m_eCodeType = ECT_Free, .m_eCodingRecCode = CRC_BeforeMeas};
    const TemplateElementC oAfter{.m_eCodeType = ECT_Free, .m_eCodingRecCode = CRC_AfterMeas};
    // Doubles near 47000 lie about 7e-12 apart, more than the tolerance of 1e-12. The result must
    // therefore be the very same double as the sum or difference computed here.
    EXPECT_NEAR(oBefore.GetFreeCodeTime(dPoint), dPoint - dTenth, 1e-12);
    EXPECT_NEAR(oAfter.GetFreeCodeTime(dPoint), dPoint + dTenth, 1e-12);
    // Elements with a timing report nothing. Checking it here ties the single report counted at
    // the end to the stored element.
    EXPECT_TRUE(TakeAssertions().empty());

    // A stored free code whose timing is missing reads as none, and is recorded after its point, with a report.
    QAF::WriteToJob([] {
        const ODM::DbDatabaseC oJob = QAF::GetMeasJob();
        RecordC oCollection(oJob.Add(ODM::DbAttachmentC{.strName = "SxsTemplates"}));
        oCollection.WriteValue("_NumOfTemplates", ODM::DbValueC(std::int32_t{1}));
        RecordC oTemplate(oJob.Add(ODM::DbAttachmentC{.strName = "SxsTemplate00"}));
        oTemplate.WriteValue("00_TemplateName", StringC("OLD"));
        oTemplate.WriteValue("00_NumOfElements", ODM::DbValueC(std::int32_t{1}));
        oTemplate.WriteValue("0000_ElementNo", ODM::DbValueC(std::int32_t{1}));
        oTemplate.WriteValue("0000_CodeType", ODM::DbValueC(std::int32_t{ECT_Free}));
    });
    ASSERT_EQ(m_oHelper.ReadTemplates(), Sxs_Ok);
    // With at(), a missing template or element throws and fails the test instead of reading past
    // the end.
    const TemplateElementC& oStored = m_oHelper.GetTemplateCollection().m_vecTemplates.at(0).m_vecElements.at(0);
    EXPECT_EQ(oStored.m_eCodingRecCode, CRC_Undefined);
    EXPECT_NEAR(oStored.GetFreeCodeTime(dPoint), dPoint + dTenth, 1e-12);
    EXPECT_EQ(TakeAssertions().size(), 1U);
}

TEST(CrossSectionCodeTypes, OnlyAFreeCodeOrAThematicKindChoosesAnEditorLine)
{
    // Covers both edges of the accepted range: 1 and 6 lie just outside 2 to 5. The negative value
    // shows that any stored integer may be passed in, not just the known types.
    const std::pair<int, SxsCodeTypeE> aCases[] = {
        {0, SCT_Undefined},     {1, SCT_Undefined},     {2, SCT_FreeCode},  {3, SCT_ThematicCodes},
        {4, SCT_ThematicCodes}, {5, SCT_ThematicCodes}, {6, SCT_Undefined}, {-3, SCT_Undefined}};
    for (const auto& [nStored, eChoice] : aCases)
        EXPECT_EQ(GetCodeType(nStored), eChoice) << nStored;
}

} // namespace
} // namespace SXS
