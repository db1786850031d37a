/*
 * Finds codes from typed characters and carries out the commands for free codes. Activate loads
 * the codes of the measurement job, OnKey narrows them down with each character, and Complete puts
 * the one found into the model. For a free code, RunFreeCodeCommand leaves the name in the shared
 * FreeCodeContextC and executes a command, whose function takes the name from there. The context
 * must therefore be filled before the command runs.
 */
#include "Measure/QAF_QuickCode.hpp"

#include "GUI_Message.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "Measure/QAF_SurveyModel.hpp"
#include "QAF_SurveyTexts.hpp"
#include "Start/QAF_Commands.hpp"
#include "UTL_Clock.hpp"
#include "UTL_Format.hpp"

#include <algorithm>

namespace QAF {
namespace {

using namespace SurveyTexts;

/// The entry of the measurement job's list of free codes, or a new one of that name, which recording adds to it.
ODM::DbCodeC FindFreeCode(const ODM::DbDatabaseC& oJob, const StringC& strName)
{
    if (const ODM::CodeRefC oCode = ODM::FindCode(oJob, ODM::DbCodeC::CT_Free, strName))
        return oCode.Get();
    return {.strName = strName, .eType = ODM::DbCodeC::CT_Free};
}

/// One of the free-code commands. A failure has its message shown already.
class FreeCodeCommandC : public CommandFactoryI {
public:
    using RunT = bool (*)();

    FreeCodeCommandC(FreeCodeCommandT eId, const UTL::TextC& oTitle, RunT fnRun)
        : CommandFactoryI(eId, oTitle), m_fnRun(fnRun)
    {
    }

protected:
    bool Run() override { return m_fnRun(); }

private:
    RunT m_fnRun;
};

bool RecordFreeCode()
{
    const StringC strName = FreeCodeContextC::Instance().TakeFreeCode();
    const ODM::DbDatabaseC oJob = GetMeasJob();
    if (strName.IsEmpty() || !oJob)
        return false;
    const bool bStored = WriteToJob([&] {
        // One reading of the clock serves the record and the code in it, so that their times
        // agree.
        const double dNow = UTL::ClockC::Now();
        oJob.Add(ODM::DbFreeCodeC{dNow, {{.oCode = FindFreeCode(oJob, strName), .dTime = dNow}}});
    });
    if (bStored)
        GUI::ShowStatus(UTL::Format(I_FREE_CODE_RECORDED, strName));
    return bStored;
}

// Writes nothing to the job. The code waits in the model until MeasResultC::Write records it with
// the next stored point.
bool GiveFreeCodeToPoint()
{
    SurveyModelC* poModel = nullptr;
    const StringC strName = FreeCodeContextC::Instance().TakePointFreeCode(poModel);
    const ODM::DbDatabaseC oJob = GetMeasJob();
    if (strName.IsEmpty() || !poModel || !oJob)
        return false;
    ODM::DbCodeC oCode;
    // Only the look-up needs the job; the code is copied out, so the model can be changed after
    // the read has ended.
    if (!ReadFromJob([&] { oCode = FindFreeCode(oJob, strName); }))
        return false;
    poModel->SetFreeCode(oCode);
    GUI::ShowStatus(UTL::Format(I_FREE_CODE_WITH_POINT, strName));
    return true;
}

const FreeCodeCommandC s_oRecordFreeCode{CMD_RECORD_FREE_CODE, T_RECORD_FREE_CODE, RecordFreeCode};
const FreeCodeCommandC s_oFreeCodeWithPoint{CMD_FREE_CODE_WITH_POINT, T_FREE_CODE_WITH_POINT, GiveFreeCodeToPoint};

} // namespace

FreeCodeContextC& FreeCodeContextC::Instance()
{
    static FreeCodeContextC s_oContext;
    return s_oContext;
}

// False for a quick code that is not free, as well as for a command that fails.
bool RunFreeCodeCommand(SurveyModelC& oModel, const QuickCodeC& oQuickCode)
{
    FreeCodeContextC& oContext = FreeCodeContextC::Instance();
    switch (oQuickCode.eKind) {
    case QuickCodeC::QK_FreeCode:
        oContext.SetFreeCode(oQuickCode.oCode.strName);
        return CommandFactoryContainerC::Instance()->ExecuteCommand(CMD_RECORD_FREE_CODE);
    case QuickCodeC::QK_FreeCodeWithPoint:
        oContext.SetPointFreeCode(oModel, oQuickCode.oCode.strName);
        return CommandFactoryContainerC::Instance()->ExecuteCommand(CMD_FREE_CODE_WITH_POINT);
    default: return false;
    }
}

QuickCodeProcessorC::QuickCodeProcessorC(SurveyModelC& oModel) : m_oModel(oModel) {}

void QuickCodeProcessorC::Activate()
{
    Reset();
    m_aoCodes.clear();
    // Stays false without a job or after a failed read, and OnKey then takes no keys.
    m_bActive = false;
    const ODM::DbDatabaseC oJob = GetMeasJob();
    if (!oJob)
        return;
    m_bActive = ReadFromJob([&] {
        for (const ODM::DbCodeC::TypeT eType :
             {ODM::DbCodeC::CT_Point, ODM::DbCodeC::CT_LineOrArea, ODM::DbCodeC::CT_Free})
            for (const ODM::CodeRefC& oRef : ODM::SelectCodes(oJob, eType)) {
                ODM::DbCodeC oCode = oRef.Get();
                // The first code of a name wins, whatever its case, in the order point, line or
                // area, free. With a point code "TREE" and a free code "tree", only the point code
                // can be typed.
                const bool bNamed = std::ranges::any_of(
                    m_aoCodes, [&](const ODM::DbCodeC& oHeld) { return oHeld.strName.EqualsNoCase(oCode.strName); });
                if (!oCode.strName.IsEmpty() && !bNamed)
                    m_aoCodes.push_back(std::move(oCode));
            }
    });
}

bool QuickCodeProcessorC::IsReady() const
{
    return m_bActive && !m_aoCodes.empty();
}

// The pointers lead into m_aoCodes and hold until Activate fills it again.
std::vector<const ODM::DbCodeC*> QuickCodeProcessorC::Match(const StringC& strTyped) const
{
    std::vector<const ODM::DbCodeC*> apoMatches;
    for (const ODM::DbCodeC& oCode : m_aoCodes)
        if (oCode.strName.StartsWithNoCase(strTyped))
            apoMatches.push_back(&oCode);
    return apoMatches;
}

// True when the key completes a code. bGoOn is set to false when the key belongs to a quick code
// and is otherwise left as it was. With the codes TR, TREE and WALL, "W" completes WALL at once,
// while "T" and "R" each leave two matches and wait. An "E" then completes TREE, and a space
// completes TR.
bool QuickCodeProcessorC::OnKey(const StringC& strCharacter, bool& bGoOn)
{
    if (!IsReady() || strCharacter.GetLength() != 1)
        return false;
    if (strCharacter == " ") {
        // A space ends a quick code that is a whole name and the start of others.
        const auto itWhole = std::ranges::find_if(
            m_aoCodes, [&](const ODM::DbCodeC& oCode) { return oCode.strName.EqualsNoCase(m_strTyped); });
        if (m_strTyped.IsEmpty() || itWhole == m_aoCodes.end())
            return false;
        bGoOn = false;
        Complete(*itWhole);
        return true;
    }
    StringC strTyped = m_strTyped + strCharacter;
    std::vector<const ODM::DbCodeC*> apoMatches = Match(strTyped);
    // After "TR" in the example above, a "W" fits no code as "TRW", so the search starts afresh
    // with "W" and completes WALL.
    if (apoMatches.empty() && !m_strTyped.IsEmpty()) {
        // A character that no code goes on with may begin another quick code.
        strTyped = strCharacter;
        apoMatches = Match(strTyped);
    }
    if (apoMatches.empty()) {
        // The key fits nowhere: the typed start is dropped, and with bGoOn untouched the key is
        // left to the caller.
        m_strTyped.Clear();
        return false;
    }
    bGoOn = false;
    if (apoMatches.size() == 1) {
        Complete(*apoMatches.front());
        return true;
    }
    // Several codes still fit, so the start is kept for the next key.
    m_strTyped = strTyped;
    return false;
}

void QuickCodeProcessorC::Complete(const ODM::DbCodeC& oCode)
{
    // A free code is not the code of the point, so it does not go to SetCode. Its kind comes from
    // m_eFreeCodeKind and decides which command RunFreeCodeCommand executes.
    const bool bFree = oCode.eType == ODM::DbCodeC::CT_Free;
    const QuickCodeC oQuick{.oCode = oCode,
                            .eKind = bFree                                        ? m_eFreeCodeKind
                                     : oCode.eType == ODM::DbCodeC::CT_LineOrArea ? QuickCodeC::QK_LineCode
                                                                                  : QuickCodeC::QK_PointCode};
    m_strTyped.Clear();
    if (!bFree)
        m_oModel.SetCode(oCode);
    // Set last, so that whoever reacts to the quick code finds the point's code already in the
    // model.
    m_oModel.SetQuickCode(oQuick);
}

void QuickCodeProcessorC::Reset()
{
    m_strTyped.Clear();
    m_oModel.SetQuickCode(std::nullopt);
}

} // namespace QAF
