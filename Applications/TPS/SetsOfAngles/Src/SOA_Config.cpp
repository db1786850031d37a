/*
 * Keeps the settings and carries them to and from the configuration archive. The entries are read
 * and written without names, so ReadArchive and WriteArchive must go through the same fields in
 * the same order. A checked value outside its range takes its default, and its label is both kept
 * in m_aReplaced and passed to NoteReset. Without an archive, SetDefaultValues fills in the
 * settings.
 */
#include "SOA_Config.hpp"

#include "MAT_Angle.hpp"
#include "SOA_Texts.hpp"
#include "UTL_Clock.hpp"
#include "UTL_Verify.hpp"

#include <cmath>

namespace SOA {
namespace {

/// One arc-second, as a single-precision value would hold it.
const double ONE_SECOND = static_cast<float>(1.0 / 3600.0 * MAT::PI / 180.0);
// 200 gon are pi radians, so the result is in radians, about 0.0000785.
constexpr double DEFAULT_ANGLE_TOLERANCE = MAT::PI * 0.005 / 200.0; // 0.005 gon
constexpr double DEFAULT_DIST_TOLERANCE = 0.01;
// Times here are fractions of a day: 1/24 is one hour, and 1/2880 is 30 seconds.
constexpr double ONE_HOUR = 1.0 / 24.0;
constexpr double HALF_A_MINUTE = 1.0 / 2880.0;

/// A whole number of the archive, as it was written, before it is narrowed.
std::int64_t ReadWhole(CPI::ConfigSetArchiveC& oArchive, std::int64_t llFallback)
{
    // The wide type lets CheckedEnum see the whole number: narrowed to 16 bits first, 65536 would
    // become 0 and pass as valid.
    oArchive.Read(llFallback);
    return llFallback;
}

} // namespace

// The tolerances of one second hold until ReadArchive or SetDefaultValues sets others.
ConfigModelC::ConfigModelC()
    : AppConfigModelC(APPLICATION, SET_NUMBER, VERSION, T_SETS_OF_ANGLES), m_dHzTolerance(ONE_SECOND),
      m_dVTolerance(ONE_SECOND)
{
    SetSensorKind(SDI::MS_Tps);
    SetLogFile("Sets.txt");
    SetFormatFile("Sets.frt");
}

// Observers hear only of a name that differs, and only after the base class has taken it, so they
// can already read the new one. Loading and resetting come through here too and can notify as
// well.
void ConfigModelC::SetDspMaskName(const StringC& strName)
{
    if (strName == GetDspMaskName())
        return;
    AppConfigModelC::SetDspMaskName(strName);
    m_oChangeSubject.Notify(EV_DisplayMaskChanged, 0);
}

// The log settings and the start and end of the monitoring are left as they are.
void ConfigModelC::SetDefaultValues()
{
    SetDspMaskName({});
    m_bUseTolerance = true;
    m_eMethod = MM_A1A2B2B1;
    m_dHzTolerance = DEFAULT_ANGLE_TOLERANCE;
    m_dVTolerance = DEFAULT_ANGLE_TOLERANCE;
    m_dDistTolerance = DEFAULT_DIST_TOLERANCE;
    m_eStopFor = SF_AllMessages;
    m_eTimeOut = TO_NoTimeOut;
    m_bMonitTimer = false;
    m_eReMeasure = RM_Never;
    m_bAdvancedFlag = true;
    m_dMonitInterval = ONE_HOUR;
}

// Both ends come from one reading of the clock: the window opens 30 seconds from now and closes
// one day from now, so it lasts 23 h 59 min 30 s.
void ConfigModelC::ResetMonitWindow()
{
    const double dNow = UTL::ClockC::Now();
    m_dMonitStart = dNow + HALF_A_MINUTE;
    m_dMonitEnd = dNow + 1.0;
}

// Accepts 0 up to and including eLast, so eLast has to be the highest enumerator; one added above
// it is replaced by the default until the caller's bound is raised.
template <class EnumT>
EnumT ConfigModelC::CheckedEnum(std::int64_t llValue, EnumT eLast, EnumT eDefault, const UTL::TextC& oLabel)
{
    if (llValue >= 0 && llValue <= eLast)
        return static_cast<EnumT>(llValue);
    m_aReplaced.emplace_back(oLabel);
    CPI::ConfigSetArchiveC::NoteReset(oLabel);
    return eDefault;
}

// Both limits belong to the range. A NaN fails the comparisons and so takes the default too.
double ConfigModelC::CheckedValue(double dValue, double dLeast, double dMost, double dDefault, const UTL::TextC& oLabel)
{
    if (dValue >= dLeast && dValue <= dMost)
        return dValue;
    m_aReplaced.emplace_back(oLabel);
    CPI::ConfigSetArchiveC::NoteReset(oLabel);
    return dDefault;
}

void ConfigModelC::ReadArchive(CPI::ConfigSetArchiveC* poArchive)
{
    // Labels from an earlier read go first, so that GetReplaced speaks only of this one.
    m_aReplaced.clear();
    if (!poArchive) {
        SetDefaultValues();
        return;
    }
    // What is read is checked as the screens check what is typed; what fails takes its default.
    CPI::ConfigSetArchiveC& oArchive = *poArchive;
    SetDspMaskName(oArchive.ReadString(GetDspMaskName()));
    m_bUseTolerance = oArchive.ReadShort(m_bUseTolerance ? 1 : 0) != 0;
    // The method is kept as a double in the archive, and truncated.
    const double dMethod = oArchive.ReadDouble(m_eMethod);
    // The size is tested before the cast, because converting a double that does not fit the
    // integer type is undefined. A huge value or a NaN becomes −1, which CheckedEnum replaces; 2.9
    // becomes 2.
    m_eMethod = CheckedEnum(std::fabs(dMethod) < 1e9 ? static_cast<std::int64_t>(dMethod) : -1, MM_A1B1C1D1,
                            MM_A1A2B2B1, P_METHOD);
    m_dHzTolerance = CheckedValue(oArchive.ReadDouble(m_dHzTolerance), 0.0, MOST_ANGLE_TOLERANCE,
                                  DEFAULT_ANGLE_TOLERANCE, P_HZ_TOLERANCE);
    m_dVTolerance = CheckedValue(oArchive.ReadDouble(m_dVTolerance), 0.0, MOST_ANGLE_TOLERANCE, DEFAULT_ANGLE_TOLERANCE,
                                 P_V_TOLERANCE);
    m_dDistTolerance = CheckedValue(oArchive.ReadDouble(m_dDistTolerance), 0.0, MOST_DIST_TOLERANCE,
                                    DEFAULT_DIST_TOLERANCE, P_DIST_TOLERANCE);
    SetLogOn(oArchive.ReadBool(IsLogOn()));
    SetLogFile(oArchive.ReadString(GetLogFile()));
    SetFormatFile(oArchive.ReadString(GetFormatFile()));
    m_eStopFor = CheckedEnum(ReadWhole(oArchive, m_eStopFor), SF_Never, SF_AllMessages, P_STOP_FOR);
    m_eTimeOut = CheckedEnum(ReadWhole(oArchive, m_eTimeOut), TO_60sec, TO_NoTimeOut, P_TIME_OUT);
    m_bMonitTimer = oArchive.ReadBool(m_bMonitTimer);

    const std::optional<std::uint32_t> oVersion = oArchive.GetVersionNumber();
    VERIFY(oVersion.has_value());
    // A missing version counts as 0, the oldest form. Later fields are read only from the version
    // that brought them: 3 for re-measuring and the flag after it, 4 for the interval. Below that
    // the model keeps what it has.
    const std::uint32_t ulVersion = oVersion.value_or(0);
    if (ulVersion >= 3) {
        m_eReMeasure = CheckedEnum(ReadWhole(oArchive, m_eReMeasure), RM_Manual, RM_Never, P_REMEASURE);
        m_bAdvancedFlag = oArchive.ReadBool(m_bAdvancedFlag);
    }
    // For an older entry an interval already in the model stays if it is within the limits;
    // otherwise it becomes one hour, without a label being noted.
    if (ulVersion >= 4) {
        m_dMonitInterval =
            CheckedValue(oArchive.ReadDouble(m_dMonitInterval), LEAST_INTERVAL, MOST_INTERVAL, ONE_HOUR, P_INTERVAL);
    } else if (!(m_dMonitInterval >= LEAST_INTERVAL && m_dMonitInterval <= MOST_INTERVAL)) {
        // An older entry has no interval; the 0 of a new model is none either.
        m_dMonitInterval = ONE_HOUR;
    }
}

// Writes all fields in the newest form, whatever version was read. A new field belongs at the end,
// with its own version test in ReadArchive, or older entries would be read out of step.
void ConfigModelC::WriteArchive(CPI::ConfigSetArchiveC& oArchive) const
{
    oArchive.WriteString(GetDspMaskName());
    oArchive.WriteShort(m_bUseTolerance ? 1 : 0);
    oArchive.WriteDouble(static_cast<double>(m_eMethod));
    oArchive.WriteDouble(m_dHzTolerance);
    oArchive.WriteDouble(m_dVTolerance);
    oArchive.WriteDouble(m_dDistTolerance);
    oArchive.WriteBool(IsLogOn());
    oArchive.WriteString(GetLogFile());
    oArchive.WriteString(GetFormatFile());
    oArchive.WriteShort(static_cast<std::int16_t>(m_eStopFor));
    oArchive.WriteShort(static_cast<std::int16_t>(m_eTimeOut));
    oArchive.WriteBool(m_bMonitTimer);
    oArchive.WriteShort(static_cast<std::int16_t>(m_eReMeasure));
    oArchive.WriteBool(m_bAdvancedFlag);
    oArchive.WriteDouble(m_dMonitInterval);
}

} // namespace SOA
