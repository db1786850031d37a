#include "AppBaseFixture.hpp"
#include "Measure/QAF_CodePage.hpp"
#include "Measure/QAF_QuickCode.hpp"
#include "Measure/QTF_SurveyModel.hpp"
#include "Start/QAF_Commands.hpp"
#include "UTL_Clock.hpp"

#include <optional>

namespace {

using QAF::QuickCodeC;

class QuickCodeTest : public AppBaseFixtureC {
protected:
    static void AddCode(const StringC& strName, ODM::DbCodeC::TypeT eType)
    {
        QAF::GetMeasJob().Add(ODM::DbCodeC{.strName = strName, .eType = eType});
    }

    /// Types the characters one by one; the quick code that the last completed, and whether every one was taken.
    std::optional<QuickCodeC> Type(const std::string& strKeys, bool* pbAllTaken = nullptr)
    {
        std::optional<QuickCodeC> oCompleted;
        bool bAllTaken = true;
        for (const char cKey : strKeys) {
            bool bGoOn = true;
            if (m_oProcessor.OnKey(StringC(std::string(1, cKey)), bGoOn)) {
                EXPECT_NE(m_poModel->GetQuickCode(), nullptr);
                oCompleted = *m_poModel->GetQuickCode();
            }
            bAllTaken = bAllTaken && !bGoOn;
        }
        if (pbAllTaken)
            *pbAllTaken = bAllTaken;
        return oCompleted;
    }

    UTL::RefPtrC<QTF::SurveyModelC> m_poModel = new QTF::SurveyModelC;
    QAF::QuickCodeProcessorC m_oProcessor{*m_poModel};
};

TEST_F(QuickCodeTest, TheLeadingCharactersOfAJobCodeChooseIt)
{
    AddCode("Wall", ODM::DbCodeC::CT_Point);
    AddCode("Water", ODM::DbCodeC::CT_LineOrArea);
    AddCode("Fence", ODM::DbCodeC::CT_Free);
    AddCode("T", ODM::DbCodeC::CT_Point);
    AddCode("TR", ODM::DbCodeC::CT_Point);

    struct CaseC {
        const char* szKeys;
        const char* szCode; ///< Null: no quick code completes.
        QuickCodeC::KindT eKind;
    };
    const CaseC aoCases[] = {
        {"wal", "Wall", QuickCodeC::QK_PointCode}, // narrowed by each character, without regard to case
        {"WAT", "Water", QuickCodeC::QK_LineCode}, //
        {"f", "Fence", QuickCodeC::QK_FreeCode},   // one character, when no other code begins with it
        {"tr", "TR", QuickCodeC::QK_PointCode},    //
        {"t ", "T", QuickCodeC::QK_PointCode},     // a whole name that begins another, ended by a space
        {"wf", "Fence", QuickCodeC::QK_FreeCode},  // a character that ends no quick code begins the next
        {"wtr", "TR", QuickCodeC::QK_PointCode},   // and the next goes on from that character alone
        {"wa", nullptr, QuickCodeC::QK_PointCode}, // still two codes to choose from
        {" ", nullptr, QuickCodeC::QK_PointCode},  // a space ends nothing that has not been begun
    };
    for (const CaseC& oCase : aoCases) {
        SCOPED_TRACE(oCase.szKeys);
        m_poModel->SetCode(ODM::DbCodeC{});
        m_oProcessor.Activate();
        ASSERT_TRUE(m_oProcessor.IsReady());
        const std::optional<QuickCodeC> oCompleted = Type(oCase.szKeys);
        if (!oCase.szCode) {
            EXPECT_FALSE(oCompleted);
            EXPECT_EQ(m_poModel->GetQuickCode(), nullptr);
            EXPECT_TRUE(m_poModel->GetCode().strName.IsEmpty());
            continue;
        }
        ASSERT_TRUE(oCompleted);
        EXPECT_EQ(oCompleted->oCode.strName, oCase.szCode);
        EXPECT_EQ(oCompleted->eKind, oCase.eKind);
        EXPECT_TRUE(m_oProcessor.GetTyped().IsEmpty());
        // A point or line code is the next point's; a free code is not.
        EXPECT_EQ(m_poModel->GetCode().strName, oCase.eKind == QuickCodeC::QK_FreeCode ? "" : oCase.szCode);
    }
}

TEST_F(QuickCodeTest, CharactersThatBeginNoCodeGoOnToThePage)
{
    AddCode("Wall", ODM::DbCodeC::CT_Point);
    AddCode("Water", ODM::DbCodeC::CT_Point);
    m_oProcessor.Activate();
    bool bAllTaken = false;
    EXPECT_FALSE(Type("w", &bAllTaken));
    EXPECT_TRUE(bAllTaken);
    EXPECT_EQ(m_oProcessor.GetTyped(), "w");

    // A character that breaks off the quick code, and begins none, is left to the page, and the typing is forgotten.
    bool bGoOn = true;
    EXPECT_FALSE(m_oProcessor.OnKey("x", bGoOn));
    EXPECT_TRUE(bGoOn);
    EXPECT_TRUE(m_oProcessor.GetTyped().IsEmpty());

    EXPECT_FALSE(Type("wa", &bAllTaken));
    m_oProcessor.Reset();
    EXPECT_TRUE(m_oProcessor.GetTyped().IsEmpty());
    EXPECT_EQ(Type("wal")->oCode.strName, "Wall");
    m_oProcessor.Reset();
    EXPECT_EQ(m_poModel->GetQuickCode(), nullptr);
}

TEST_F(QuickCodeTest, ReadyOnlyWithTheJobsCodesRead)
{
    // Before it is activated, and on a job without codes, it takes nothing.
    AddCode("Wall", ODM::DbCodeC::CT_Point);
    bool bGoOn = true;
    EXPECT_FALSE(m_oProcessor.IsReady());
    EXPECT_FALSE(m_oProcessor.OnKey("w", bGoOn));
    EXPECT_TRUE(bGoOn);

    m_oProcessor.Activate();
    EXPECT_TRUE(m_oProcessor.IsReady());

    const ODM::DbDatabaseInfoC oEmpty = AddJob("Empty");
    ASSERT_TRUE(QAF::AppSystemInfoC::Instance()->SetDatabase(oEmpty, QAF::AppSystemInfoC::JM_MeasJob));
    m_oProcessor.Activate();
    EXPECT_FALSE(m_oProcessor.IsReady());
    EXPECT_FALSE(m_oProcessor.OnKey("w", bGoOn));
    EXPECT_TRUE(bGoOn);

    // Codes added since are read at the next showing; a name that several kinds share is the point code's.
    AddCode("Kerb", ODM::DbCodeC::CT_LineOrArea);
    AddCode("KERB", ODM::DbCodeC::CT_Free);
    AddCode("kerb", ODM::DbCodeC::CT_Point);
    m_oProcessor.Activate();
    const std::optional<QuickCodeC> oKerb = Type("k");
    ASSERT_TRUE(oKerb);
    EXPECT_EQ(oKerb->eKind, QuickCodeC::QK_PointCode);
}

TEST_F(QuickCodeTest, AFreeCodeIsRecordedAtOnceOrGivenToTheNextPoint)
{
    // The job's free code is recorded as it stands, with its description.
    const ODM::DbCodeC oFence{.strName = "Fence", .strDescription = "Post and wire", .eType = ODM::DbCodeC::CT_Free};
    QAF::GetMeasJob().Add(oFence);
    m_oProcessor.Activate();
    const auto fnRecords = [] {
        std::vector<ODM::DbFreeCodeC> aoRecords;
        for (const ODM::FreeCodeRefC& oRef : ODM::SelectFreeCodes(QAF::GetMeasJob()))
            aoRecords.push_back(oRef.Get());
        return aoRecords;
    };

    // At first a free code is recorded by itself, stamped with the time of the command.
    UTL::ClockC::MakeVirtual();
    const double dTyped = UTL::ClockC::Now();
    const std::optional<QuickCodeC> oNow = Type("f");
    ASSERT_TRUE(oNow);
    EXPECT_EQ(oNow->eKind, QuickCodeC::QK_FreeCode);
    EXPECT_TRUE(QAF::RunFreeCodeCommand(*m_poModel, *oNow));
    std::vector<ODM::DbFreeCodeC> aoRecords = fnRecords();
    ASSERT_EQ(aoRecords.size(), 1u);
    EXPECT_EQ(aoRecords[0].dTime, dTyped);
    ASSERT_EQ(aoRecords[0].aoCodes.size(), 1u);
    EXPECT_EQ(aoRecords[0].aoCodes[0].oCode, oFence);
    EXPECT_TRUE(m_poModel->GetFreeCode().strName.IsEmpty());

    // Asked for, it becomes the survey model's, which records it beside its next point.
    m_oProcessor.SetFreeCodeKind(QuickCodeC::QK_FreeCodeWithPoint);
    const std::optional<QuickCodeC> oWithPoint = Type("f");
    ASSERT_TRUE(oWithPoint);
    EXPECT_EQ(oWithPoint->eKind, QuickCodeC::QK_FreeCodeWithPoint);
    EXPECT_TRUE(QAF::RunFreeCodeCommand(*m_poModel, *oWithPoint));
    EXPECT_EQ(m_poModel->GetFreeCode(), oFence);
    EXPECT_EQ(fnRecords().size(), 1u);

    // Neither command runs again on what it was given before, nor for a code that is no free code.
    EXPECT_FALSE(QAF::CommandFactoryContainerC::Instance()->ExecuteCommand(QAF::CMD_RECORD_FREE_CODE));
    EXPECT_FALSE(QAF::CommandFactoryContainerC::Instance()->ExecuteCommand(QAF::CMD_FREE_CODE_WITH_POINT));
    EXPECT_FALSE(QAF::RunFreeCodeCommand(*m_poModel, {.eKind = QuickCodeC::QK_PointCode}));
    EXPECT_EQ(fnRecords().size(), 1u);
}

TEST_F(QuickCodeTest, StoringAPointAgainAsksOnlyAboutAnotherCode)
{
    ODM::DbPointC oStored;
    oStored.strName = "A1";
    oStored.oPosition = SDI::PositionC::FromEastNorth(0.0, 0.0, 10.0);
    oStored.aoCodes = {{.oCode = {.strName = "Tree", .eType = ODM::DbCodeC::CT_Point}}};
    QAF::GetMeasJob().Add(oStored);
    QAF::CodeControllerConfigC oCodes;
    const std::unique_ptr<GUI::DialogC> poPage = oCodes.CreateCodePage(m_poModel.get());

    // The same code typed in capitals is no other code; another one is asked about, and declined here.
    for (const auto& [szCode, bStored] : {std::pair("TREE", true), std::pair("Bush", false)}) {
        m_poModel->SetCode(ODM::DbCodeC{.strName = szCode, .eType = ODM::DbCodeC::CT_Point});
        EXPECT_EQ(oCodes.CheckMissmatch("a1"), bStored) << szCode;
        EXPECT_EQ(TakeMessages().size(), bStored ? 0U : 1U) << szCode;
    }

    // A deleted record is the point's no more: its code is not asked about.
    ODM::DbPointC oDeleted = oStored;
    oDeleted.strName = "B1";
    oDeleted.nFlags = ODM::PF_Deleted;
    QAF::GetMeasJob().Add(oDeleted);
    EXPECT_TRUE(oCodes.CheckMissmatch("B1"));
    EXPECT_EQ(TakeMessages(), std::vector<int>{});
}

/// A code page tells whether its code or attributes changed since they were last accepted, the last attribute too;
/// attributes without a code are refused.
TEST_F(QuickCodeTest, TheCodePageTellsWhatChangedSinceItsLastAcceptance)
{
    QAF::CodeControllerConfigC oCodes;
    const std::unique_ptr<GUI::DialogC> poPage = oCodes.CreateCodePage(m_poModel.get());
    EXPECT_FALSE(oCodes.IsCodeChanged());
    m_poModel->SetAttribute(QAF::SurveyModelC::ATTRIBUTE_COUNT - 1, "Oak");
    EXPECT_TRUE(oCodes.IsCodeChanged());
    EXPECT_FALSE(oCodes.CheckBeforeStore());
    EXPECT_EQ(m_strLastMessage, "Attributes are stored with a code. Choose a code or clear them.");
    EXPECT_TRUE(oCodes.IsCodeChanged());

    m_poModel->SetCode(ODM::DbCodeC{.strName = "Tree", .eType = ODM::DbCodeC::CT_Point});
    EXPECT_TRUE(oCodes.CheckBeforeStore());
    EXPECT_FALSE(oCodes.IsCodeChanged());
    m_poModel->SetCode(ODM::DbCodeC{.strName = "Bush", .eType = ODM::DbCodeC::CT_Point});
    EXPECT_TRUE(oCodes.IsCodeChanged());
}

/// The code page offers four attributes and the free code only where the survey's options ask for them.
TEST_F(QuickCodeTest, TheCodePageShowsTheAttributesAndFreeCodeThatTheOptionsAsk)
{
    using ModelC = QAF::SurveyModelC;
    const auto fnLabels = [this](unsigned uOptions) {
        m_poModel->SetOptions(uOptions);
        QAF::CodeControllerConfigC oCodes;
        auto poController = std::make_unique<GUI::ControllerC>();
        poController->AddDialog(0, oCodes.CreateCodePage(m_poModel.get()), true);
        GUI::StartApplication(std::make_unique<GUI::SingleControllerAppC>(std::move(poController)));
        Desktop().Settle();
        std::vector<std::string> astrLabels;
        for (const GUI::ScreenControlC& oCtrl : Desktop().BuildScreen().oControls)
            astrLabels.push_back(oCtrl.strLabel);
        Back();
        return astrLabels;
    };
    using LabelsT = std::vector<std::string>;
    EXPECT_EQ(fnLabels(ModelC::ALL_OPTIONS), (LabelsT{"Code", "Description", "Attribute 1", "Attribute 2",
                                                      "Attribute 3", "Attribute 4", "Free code"}));
    EXPECT_EQ(fnLabels(ModelC::ALL_OPTIONS & ~ModelC::OPT_Attributes), (LabelsT{"Code", "Description", "Free code"}));
    EXPECT_EQ(fnLabels(ModelC::OPT_Attributes),
              (LabelsT{"Code", "Description", "Attribute 1", "Attribute 2", "Attribute 3", "Attribute 4"}));
}

} // namespace
