/*
 * Lets the surveyor enter the time window for monitoring and turns it into a number of sets to
 * measure. Start, end and interval are held in days, while runs are counted in whole seconds.
 * OnActivate splits the configured window into the date, time and minute values that the screen is
 * bound to. F1 joins them again in CommitValues, and CheckValues then works on the configuration,
 * so that order must be kept.
 */
#include "SOA_MonitTimer.hpp"

#include "GUI_Message.hpp"
#include "SOA_ConfigController.hpp"
#include "SOA_Help.hpp"
#include "SOA_Texts.hpp"
#include "UTL_Clock.hpp"
#include "UTL_Format.hpp"
#include "UTL_Verify.hpp"

#include <cmath>

namespace SOA {
namespace {

constexpr int DLG_DefMonitTimer = 0;
constexpr int MSG_EndBeforeStart = 5925;
constexpr int MSG_EndPassed = 5926;
constexpr int MSG_StartPassed = 5927;
constexpr int MSG_TooManyRuns = 5929;
constexpr int MSG_NoRunLeft = 5930;

constexpr double MINUTES_PER_DAY = 1440.0;
constexpr double ONE_SECOND = ConfigModelC::LEAST_INTERVAL;
constexpr double MOST_INTERVAL = ConfigModelC::MOST_INTERVAL;
/// A start that passed this little ago, untouched, is taken as now.
constexpr double START_GRACE = 2.0 / MINUTES_PER_DAY;

/// A time or span in days as whole seconds: the window is counted in them, so that a run due exactly at the end of
/// the window is not lost to the rounding of days.
std::int64_t ToSeconds(double dDays)
{
    return std::llround(dDays * UTL::SECONDS_PER_DAY);
}

// An interval below half a second rounds to 0 and would make the counts divide by zero. Infinity
// and NaN are ruled out first, since llround gives no meaningful result for them.
bool IsGoodInterval(double dInterval)
{
    return std::isfinite(dInterval) && ToSeconds(dInterval) >= 1;
}

// The control keeps a reference to the value, so the value has to live as long as the control
// does. An empty choice is stored as 0.
template <class EnumT>
GUI::ComboLineCtrlC& BindChoice(GUI::ComboLineCtrlC& oCtrl, EnumT& eValue)
{
    return oCtrl.Bind([&eValue] { return GUI::ItemValueC(static_cast<int>(eValue)); },
                      [&eValue](const GUI::ItemValueC& oValue) { eValue = static_cast<EnumT>(oValue.GetOr(0)); });
}

} // namespace

// Counts the runs from start to end, both included. From 08:00 to 09:00 every 15 minutes, 3600 /
// 900 gives 4, and the run at the start makes 5. If start and end are equal there is one run.
std::uint64_t CountMonitRuns(const MonitWindowC& oWindow)
{
    if (!IsGoodInterval(oWindow.dInterval) || !std::isfinite(oWindow.dStart) || !std::isfinite(oWindow.dEnd))
        return 0;
    const std::int64_t llSpan = ToSeconds(oWindow.dEnd) - ToSeconds(oWindow.dStart);
    if (llSpan < 0)
        return 0;
    // Counted in 64 bits: a long window at a short interval holds more runs than 16 bits can.
    return static_cast<std::uint64_t>(llSpan / ToSeconds(oWindow.dInterval)) + 1;
}

// Counts the runs that have come due by dNow, leaving out one that falls exactly on the end.
std::uint64_t CountPassedMonitRuns(const MonitWindowC& oWindow, double dNow)
{
    if (!IsGoodInterval(oWindow.dInterval) || !std::isfinite(dNow) || !std::isfinite(oWindow.dStart) ||
        !std::isfinite(oWindow.dEnd))
        return 0;
    const std::int64_t llStart = ToSeconds(oWindow.dStart);
    // The present time is rounded down, so that a run does not count as due before its second is
    // reached.
    const std::int64_t llPassed = static_cast<std::int64_t>(std::floor(dNow * UTL::SECONDS_PER_DAY)) - llStart;
    const std::int64_t llSpan = ToSeconds(oWindow.dEnd) - llStart;
    if (llPassed < 0 || llSpan <= 0)
        return 0;
    const std::int64_t llInterval = ToSeconds(oWindow.dInterval);
    const std::int64_t llDue = llPassed / llInterval + 1;
    // Rounding up gives the number of runs strictly before the end: 3600 s at 900 s gives 4. At
    // 08:20 in a window from 08:00 to 09:00, 1200 / 900 + 1 gives 2 due runs, and the smaller
    // number counts.
    const std::int64_t llBeforeEnd = (llSpan + llInterval - 1) / llInterval;
    return static_cast<std::uint64_t>(std::min(llDue, llBeforeEnd));
}

// Run 0 is at the start. Each time is computed from the start and not from the run before, so that
// rounding does not add up.
double GetMonitRunTime(const MonitWindowC& oWindow, std::uint64_t ulRun)
{
    return oWindow.dStart + static_cast<double>(ulRun) * oWindow.dInterval;
}

DefMonitTimerControllerC::DefMonitTimerControllerC(SetsModelC& oModel) : m_oModel(oModel)
{
    SetModel(&oModel);
}

void DefMonitTimerControllerC::OnInitialize()
{
    ConfigModelC& oConfig = *m_oModel.GetConfigModel();
    GUI::DialogC& oDialog = MakeDialog(DLG_DefMonitTimer, StringC(T_MONITORING));
    oDialog.SetHelpId(HELP_MonitoringTimer);
    // The start lines are kept as members because CheckValues asks them later whether the surveyor
    // changed them.
    m_poStartDate = &oDialog.AddLine(GUI::IC_Date, P_START_DATE).Required();
    m_poStartDate->Bind(m_dStartDate);
    m_poStartTime = &oDialog.AddLine(GUI::IC_Time, P_START_TIME).Required();
    m_poStartTime->Bind(m_dStartTime);
    oDialog.AddLine(GUI::IC_Date, P_END_DATE).Required().Bind(m_dEndDate);
    oDialog.AddLine(GUI::IC_Time, P_END_TIME).Required().Bind(m_dEndTime);
    oDialog.AddSpacer();
    // The screen works in minutes and the configuration in days, hence the converted limits.
    m_poInterval = &oDialog.AddLine(GUI::IC_Float, P_INTERVAL)
                        .Unit(StringC(U_MINUTES))
                        .Decimals(2)
                        .Range(ONE_SECOND * MINUTES_PER_DAY, MOST_INTERVAL * MINUTES_PER_DAY)
                        .Required();
    m_poInterval->Bind(m_dIntervalMinutes);
    oDialog.AddSpacer();
    m_poStopFor = &BindChoice(oDialog.AddChoice(P_STOP_FOR, {{V_ALL_MESSAGES, SF_AllMessages},
                                                             {V_TOL_EXCEEDED_ONLY, SF_TolExceedOnly},
                                                             {V_NEVER, SF_Never}}),
                              oConfig.m_eStopFor);
    m_poTimeOut = &BindChoice(oDialog.AddChoice(P_TIME_OUT, GetTimeOutChoices()), oConfig.m_eTimeOut);
    // If monitoring never stops for a message, a time-out has no meaning, so it is reset and
    // locked. This covers changes on the screen; OnActivate applies the same rule to the value
    // that the screen opens with.
    m_poStopFor->OnChange([this] {
        const bool bNever = m_poStopFor->GetSelectedId() == SF_Never;
        if (bNever)
            m_poTimeOut->SetSelectedId(TO_NoTimeOut);
        m_poTimeOut->SetCtrlState(bNever ? GUI::CS_Disabled : GUI::CS_ReadWrite);
    });
    SetKey(GUI::FK_F1, K_CONTINUE);
}

void DefMonitTimerControllerC::OnActivate()
{
    ConfigModelC& oConfig = *m_oModel.GetConfigModel();
    oConfig.ResetMonitWindow();
    // The whole part of a time is the day and the fraction the time of day: 100.75 becomes day 100
    // and 0.75, which is 18:00.
    m_dStartDate = std::floor(oConfig.m_dMonitStart);
    m_dStartTime = oConfig.m_dMonitStart - m_dStartDate;
    m_dEndDate = std::floor(oConfig.m_dMonitEnd);
    m_dEndTime = oConfig.m_dMonitEnd - m_dEndDate;
    m_dIntervalMinutes = oConfig.m_dMonitInterval * MINUTES_PER_DAY;
    const bool bNever = oConfig.m_eStopFor == SF_Never;
    if (bNever)
        oConfig.m_eTimeOut = TO_NoTimeOut;
    m_poTimeOut->SetCtrlState(bNever ? GUI::CS_Disabled : GUI::CS_ReadWrite);
}

void DefMonitTimerControllerC::CommitValues()
{
    ConfigModelC& oConfig = *m_oModel.GetConfigModel();
    // Only whole days are taken from the date and only the fraction from the time, so a stray part
    // in either cannot shift the window.
    oConfig.m_dMonitStart = std::trunc(m_dStartDate) + std::fmod(m_dStartTime, 1.0);
    oConfig.m_dMonitEnd = std::trunc(m_dEndDate) + std::fmod(m_dEndTime, 1.0);
    oConfig.m_dMonitInterval = m_dIntervalMinutes / MINUTES_PER_DAY;
}

// Returns true if the screen may close. If the end lies before the start or in the past, Yes
// switches monitoring off and leaves the number of sets alone; No keeps the screen open.
bool DefMonitTimerControllerC::CheckValues()
{
    ConfigModelC& oConfig = *m_oModel.GetConfigModel();
    const auto fnAsk = [](int nNumber, const StringC& strText) {
        return GUI::ShowMessage(GUI::MK_Question, nNumber, strText, GUI::MB_YesNo) == GUI::MB_Yes;
    };
    if (oConfig.m_dMonitEnd < oConfig.m_dMonitStart) {
        if (!fnAsk(MSG_EndBeforeStart, M_END_BEFORE_START))
            return false;
        m_oModel.SetMonitoringSetting(false);
        return true;
    }
    const double dNow = UTL::ClockC::Now();
    if (oConfig.m_dMonitEnd < dNow) {
        if (!fnAsk(MSG_EndPassed, M_END_PASSED))
            return false;
        m_oModel.SetMonitoringSetting(false);
        return true;
    }
    if (!IsGoodInterval(oConfig.m_dMonitInterval))
        return false;
    // Runs skipped in an earlier pass must not be taken off this window.
    m_oModel.SetMonitSkipped(0);
    MonitWindowC oWindow{oConfig.m_dMonitStart, oConfig.m_dMonitEnd, oConfig.m_dMonitInterval};
    if (oConfig.m_dMonitStart < dNow) {
        const bool bTouched = m_poStartDate->IsChangedByUser() || m_poStartTime->IsChangedByUser();
        if (dNow - oConfig.m_dMonitStart < START_GRACE && !bTouched) {
            // Configuration and local window move together, so that the stored start matches the
            // runs counted below. No run is skipped in this case.
            oConfig.m_dMonitStart = oWindow.dStart = dNow;
        } else {
            if (!fnAsk(MSG_StartPassed, M_START_PASSED))
                return false;
            m_oModel.SetMonitSkipped(CountPassedMonitRuns(oWindow, dNow));
        }
    }
    if (m_oModel.IsMonitoring())
        m_oModel.SetMonitSetCount(m_oModel.GetSetCount());
    const std::uint64_t ulRuns = CountMonitRuns(oWindow);
    // The comparison keeps the unsigned subtraction from wrapping. 5 runs less 2 skipped, plus 3
    // sets already there, make 6 sets.
    const std::uint64_t ulLeft = ulRuns > m_oModel.GetMonitSkipped() ? ulRuns - m_oModel.GetMonitSkipped() : 0;
    std::uint64_t ulTotal = ulLeft + m_oModel.GetSetCount();
    if (ulLeft == 0) {
        GUI::ShowError(M_NO_RUN_LEFT, MSG_NoRunLeft);
        return false;
    }
    if (ulTotal > unMAX_SETS) {
        if (!fnAsk(MSG_TooManyRuns, UTL::Format(M_TOO_MANY_RUNS, static_cast<unsigned long long>(ulRuns))))
            return false;
        // The cut comes before the cast to 16 bits, which could otherwise drop the upper part of a
        // large count.
        ulTotal = unMAX_SETS;
    }
    return m_oModel.SetSetsToMeasure(static_cast<std::uint16_t>(ulTotal));
}

void DefMonitTimerControllerC::OnF1Pressed()
{
    GUI::DialogC* poDialog = GetDialog(DLG_DefMonitTimer);
    if (!VERIFY(poDialog) || !poDialog->Commit())
        return;
    // The interval that the screen opened with has not been typed: it is checked as a typed one is.
    if (m_poInterval->CheckRange() != GUI::CHECK_Good) {
        poDialog->SetFocus(m_poInterval);
        return;
    }
    // CheckValues reads the configuration and not the screen's values, so they have to be
    // committed first.
    CommitValues();
    if (!CheckValues()) {
        poDialog->SetFocus(m_poStartDate);
        return;
    }
    ConfigControllerC oStorer(*m_oModel.GetConfigModel());
    VERIFY(oStorer.StoreConfigData());
    VERIFY(Close(GUI::EC_KEY_CONT));
}

} // namespace SOA
