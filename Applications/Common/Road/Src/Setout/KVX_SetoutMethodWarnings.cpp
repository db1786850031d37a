/*
 * Tells the surveyor when a position lies beyond the ends of a line or outside the working
 * corridor, when lines are missing, or when no shift can be computed. To keep a stream of
 * positions from repeating a message, the method remembers its own warnings in flags, while
 * extensions are remembered by the lines themselves. The extension question does more than inform:
 * its answer is stored in each line it covers as the accepted extensions.
 */
#include "Data/KVX_ObjectWizardModel.hpp"
#include "GUI_Codes.hpp"
#include "GUI_Message.hpp"
#include "KVX_Active.hpp"
#include "KVX_Routines.hpp"
#include "KVX_Texts.hpp"
#include "Setout/KVX_SetoutMethod.hpp"
#include "UTL_Format.hpp"

namespace KVX {
namespace {

constexpr int MSG_EXTEND_LINES = 6601;
constexpr int MSG_OUTSIDE_CORRIDOR = 6615;
constexpr int MSG_NO_SHIFT = 6616;

/// Shows a warning while something is wrong: for each single position, but only for the first of a stream.
void Warn(bool bWrong, bool& bShown, const UTL::TextC& oText, int nNumber)
{
    // The flag follows the current state even when nothing is shown, so a good position arms the
    // warning again: in a stream of wrong, wrong, right, wrong it appears at the first and the
    // fourth.
    const bool bShownBefore = std::exchange(bShown, bWrong);
    if (bWrong && !(bShownBefore && IsStreaming()))
        GUI::ShowError(oText, nNumber);
}

/// Gathers the lines that are first met beyond their ends, and asks about all of them at once.
class ExtensionQuestionC {
public:
    void Consider(RoadStringlineC& oLine, const KSN::Project3DResultC& oPlace, const UTL::TextC& oName)
    {
        const LineC oEntry{&oLine, oPlace.GetExtStatus(KSN::ALN_Horizontal), oPlace.GetExtStatus(KSN::ALN_Vertical)};
        const auto IsNew = [&](KSN::AlignmentE eAlignment, KSN::ExtStatusE eStatus) {
            return IsOnExtension(eStatus) && !oLine.TestAndSetMessageShown(eAlignment, eStatus);
        };
        // Both calls are made before the test, so that each direction is marked as asked; a
        // combined condition could skip the second.
        const bool bInPlan = IsNew(KSN::ALN_Horizontal, oEntry.eInPlan);
        const bool bInHeight = IsNew(KSN::ALN_Vertical, oEntry.eInHeight);
        if (!bInPlan && !bInHeight)
            return;
        m_bInPlan = m_bInPlan || bInPlan;
        m_bInHeight = m_bInHeight || bInHeight;
        // Only newly met extensions shape the wording; a status already asked about enters as
        // EXT_None.
        for (const KSN::ExtStatusE eStatus :
             {bInPlan ? oEntry.eInPlan : KSN::EXT_None, bInHeight ? oEntry.eInHeight : KSN::EXT_None}) {
            m_bBeforeStart = m_bBeforeStart || eStatus == KSN::EXT_Start;
            m_bBeyondEnd = m_bBeyondEnd || eStatus == KSN::EXT_End;
        }
        // The entry holds a plain pointer, so the line has to live until Ask has stored the
        // answer.
        m_aoLines.push_back(oEntry);
        m_strNames += oLine.GetName().IsEmpty() ? UTL::Format("\n - %s", oName)
                                                : UTL::Format("\n - %s %s", oName, oLine.GetName());
    }

    void Ask() const
    {
        if (m_aoLines.empty())
            return;
        // The question says which end the position has passed: a pole before the start is not beyond the end.
        const UTL::TextC& oText = !m_bBeforeStart ? M_KVX_EXTEND_LINES_TOK
                                  : m_bBeyondEnd  ? M_KVX_EXTEND_LINES_EITHER_END
                                                  : M_KVX_EXTEND_LINES_BEFORE_START;
        GUI::MessageDialogC oMessage(GUI::MK_Warning, MSG_EXTEND_LINES, UTL::Format(oText, m_strNames));
        if (m_bInPlan)
            oMessage.SetKey(KEY_IN_PLAN, K_KVX_EXTEND_HZ_TOK);
        // The key for both directions appears only if each of them is in question for at least one
        // line.
        if (m_bInPlan && m_bInHeight)
            oMessage.SetKey(KEY_BOTH, K_KVX_EXTEND_BOTH_TOK);
        if (m_bInHeight)
            oMessage.SetKey(KEY_IN_HEIGHT, K_KVX_EXTEND_VT_TOK);
        const int nKey = oMessage.SetKey(KEY_NEITHER, K_KVX_EXTEND_NONE_TOK).Run();

        // A key accepts only its own direction, and only an extension really met: beyond the end
        // in plan but within the line in height, KEY_BOTH gives EXT_End and EXT_None. KEY_NEITHER
        // stores EXT_None for both.
        const auto Accepted = [&](int nOwnKey, KSN::ExtStatusE eStatus) {
            return (nKey == nOwnKey || nKey == KEY_BOTH) && IsOnExtension(eStatus) ? eStatus : KSN::EXT_None;
        };
        for (const LineC& oEntry : m_aoLines)
            oEntry.poLine->SetAcceptedExtStatuses(Accepted(KEY_IN_PLAN, oEntry.eInPlan),
                                                  Accepted(KEY_IN_HEIGHT, oEntry.eInHeight));
    }

private:
    // No is where every question has it.
    enum { KEY_IN_PLAN = GUI::FK_F1, KEY_BOTH, KEY_IN_HEIGHT, KEY_NEITHER = GUI::FK_F6 };

    struct LineC {
        RoadStringlineC* poLine;
        KSN::ExtStatusE eInPlan;
        KSN::ExtStatusE eInHeight;
    };

    std::vector<LineC> m_aoLines;
    StringC m_strNames;
    bool m_bInPlan = false;
    bool m_bInHeight = false;
    bool m_bBeforeStart = false;
    bool m_bBeyondEnd = false;
};

} // namespace

void SetoutMethodI::WarnLineExtensions(RoadStringlineC& oCentreline, const KSN::Project3DResultC& oFoot)
{
    const ObjectWizardModelC& oWizard = ActiveWizard();
    const auto GetOtherLine = [&](LineTypeT eLineType) {
        const RoadStringlinePtrC spLine = IsStringlineMethod() ? oWizard.GetSelectedLine(eLineType) : nullptr;
        // A line that is also the centreline is left out, since it is considered as the centreline
        // already.
        return spLine == &oCentreline ? nullptr : spLine;
    };
    const RoadStringlinePtrC spReference = GetOtherLine(LINE_Mid);
    const CrossSectionPtrC spSection = GetSetoutModel()->GetCurrentCrossSection();

    ExtensionQuestionC oQuestion;
    const auto ConsiderNode = [&](const RoadStringlinePtrC& spLine, const UTL::TextC& oName) {
        // Uses the line's crossing in the current section, which UpdateCrossSections has to fill
        // first; a line without a node there raises no question.
        if (const auto spNode = spLine && spSection ? spSection->FindNode(spLine->GetIdentity()) : nullptr)
            oQuestion.Consider(*spLine, spNode->GetCrossing(), oName);
    };
    oQuestion.Consider(oCentreline, oFoot, spReference ? V_KVX_THE_CENTRELINE_TOK : V_KVX_THE_LINE_TOK);
    ConsiderNode(spReference, V_KVX_THE_LINE_TOK);
    if (oWizard.GetProj2ndLine())
        ConsiderNode(GetOtherLine(LINE_2nd), V_KVX_THE_SECOND_LINE);
    oQuestion.Ask();
}

void SetoutMethodI::CheckWorkingCorridor(const KSN::Project3DResultC& oFoot)
{
    const ValueC oOffset = oFoot.GetOffset(KSN::ALN_Horizontal);
    // In a gap, or without an offset, the flag stays as it was. Otherwise only the size counts:
    // with a corridor of 50, offsets of 60 and -60 both warn, and exactly 50 does not.
    if (oOffset.IsValid() && oFoot.GetExtStatus(KSN::ALN_Horizontal) != KSN::EXT_Gap)
        Warn(oOffset.Abs() > std::abs(GetWorkingCorridor()), m_bCorridorWarningShown, M_KVX_OUTSIDE_CORRIDOR_TOK,
             MSG_OUTSIDE_CORRIDOR);
}

void SetoutMethodI::CheckNamedItems()
{
    const SetoutModelC& oModel = *GetSetoutModel();
    const bool bMissing =
        !(oModel.GetStr(MVI_ErrNamLin1) + oModel.GetStr(MVI_ErrNamLin2) + oModel.GetStr(MVI_ErrNamLin3)).IsEmpty();
    // The status appears only on the change from no names to some, streaming or not. The flag
    // falls again once all three names are empty.
    if (!std::exchange(m_bLineNamesShown, bMissing) && bMissing)
        GUI::ShowStatus(M_KVX_LINES_MISSING_TOK);
}

void SetoutMethodI::ShowMessageOnce(bool bShiftIsValid)
{
    Warn(!bShiftIsValid, m_bShiftMessageShown, M_KVX_NO_SHIFT_TOK, MSG_NO_SHIFT);
}

} // namespace KVX
