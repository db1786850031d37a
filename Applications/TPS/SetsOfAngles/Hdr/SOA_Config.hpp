#pragma once

#include "CPI_ConfigSetArchive.hpp"
#include "Settings/QAF_AppConfigModel.hpp"

namespace SOA {

/// The order of targets and faces in a set. Letters are the targets in list order, digits the face.
enum MethodT : int { MM_A1A2B2B1 = 0, MM_A1A2B1B2 = 1, MM_A1B1A2B2 = 2, MM_A1B1B2A2 = 3, MM_A1B1C1D1 = 4 };
/// Which messages of a measuring run wait for the surveyor.
enum StopForT : int { SF_AllMessages = 0, SF_TolExceedOnly = 1, SF_Never = 2 };
/// How long such a message waits before the run goes on.
enum TimeOutT : int { TO_NoTimeOut = 0, TO_1sec = 1, TO_5sec = 2, TO_10sec = 3, TO_60sec = 4 };
/// How a target that could not be measured is measured again.
enum ReMeasureT : int { RM_Never = 0, RM_Automatic = 1, RM_Manual = 2 };

/// The settings of the sets of angles. Tolerances are in radians and metres; the monitoring window and interval are in
/// days, as the clock counts them.
class ConfigModelC : public QAF::AppConfigModelC {
public:
    /// Announced through `GetSubject` when the display mask changes.
    static constexpr int EV_DisplayMaskChanged = 5000;
    static constexpr int SET_NUMBER = 1;
    static constexpr std::uint32_t VERSION = 4;
    /// The largest tolerances and the limits of the interval that the screens take.
    static constexpr double MOST_ANGLE_TOLERANCE = 0.05 * 3.14159265358979323846; // 10 gon
    static constexpr double MOST_DIST_TOLERANCE = 100.0;
    static constexpr double LEAST_INTERVAL = 1.0 / 86400.0; // one second
    static constexpr double MOST_INTERVAL = 182.0 / 24.0;   // 182 hours

    ConfigModelC();

    OBS::SubjectC& GetSubject() const { return m_oChangeSubject; }
    void SetDspMaskName(const StringC& strName) override;
    void SetDefaultValues() override;

    /// The monitoring window that the timer screen offers at first: from half a minute from now to a day from now.
    void ResetMonitWindow();

    /// The entry of the settings archive. A null archive gives the defaults, and so does a value outside what the
    /// screens take (a damaged entry): such a value is named in `GetReplaced`. An entry older than the interval gives
    /// the interval its default, one hour.
    void ReadArchive(CPI::ConfigSetArchiveC* poArchive);
    /// The labels of the settings whose stored values could not be used, since the last read.
    const std::vector<StringC>& GetReplaced() const { return m_aReplaced; }
    void ForgetReplaced() { m_aReplaced.clear(); }
    void WriteArchive(CPI::ConfigSetArchiveC& oArchive) const;

    bool m_bUseTolerance = true;
    MethodT m_eMethod = MM_A1A2B2B1;
    double m_dHzTolerance;
    double m_dVTolerance;
    double m_dDistTolerance = 0.0;
    StopForT m_eStopFor = SF_AllMessages;
    ReMeasureT m_eReMeasure = RM_Never;
    TimeOutT m_eTimeOut = TO_NoTimeOut;
    bool m_bMonitTimer = false;
    double m_dMonitStart = 0.0; ///< not stored
    double m_dMonitEnd = 0.0;   ///< not stored
    double m_dMonitInterval = 0.0;
    bool m_bAdvancedFlag = true; ///< stored and restored; nothing else reads it

private:
    template <class EnumT>
    EnumT CheckedEnum(std::int64_t llValue, EnumT eLast, EnumT eDefault, const UTL::TextC& oLabel);
    double CheckedValue(double dValue, double dLeast, double dMost, double dDefault, const UTL::TextC& oLabel);

    mutable OBS::SubjectC m_oChangeSubject;
    std::vector<StringC> m_aReplaced;
};

} // namespace SOA
