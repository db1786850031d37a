#pragma once

#include "CPI_ConfigSetArchive.hpp"
#include "OBS_Observer.hpp"
#include "SDI_TpsData.hpp"
#include "Settings/QAF_AppConfigModel.hpp"

namespace PLK {

/// The known point that the tie-point check measures.
struct TiepointInfoC {
    enum ModeT { TM_None = 0, TM_FromSetup = 1, TM_Chosen = 2 };

    int nMode = TM_None;
    StringC strPointId;
    /// From the set-up's target measurement, where the tie point came from there: its reflector height, and the
    /// constant of its reflector.
    double dReflectorHeight = 0.0;
    double dReflectorConstant = 0.0;

    bool operator==(const TiepointInfoC&) const = default;
};

/// The outcome of the last tie-point check. The differences of position are measured minus known, in metres; that of
/// the orientation is computed minus measured, in radians.
struct TiepointCheckResultC {
    enum StatusT { TS_None = 0, TS_WithinTolerance = 1, TS_OutOfTolerance = 2 };

    int nStatus = TS_None;
    double dOrientation = 0.0;
    double dEast = 0.0;
    double dNorth = 0.0;
    double dHeight = 0.0;

    bool operator==(const TiepointCheckResultC&) const = default;
};

/// The settings of machine guidance, in two entries of the settings archive: set 0 for the machine-guidance and
/// instrument pages, set 1 for the extended page, both of version 4. Distances are in metres, the orientation
/// tolerance in radians, the compensator time-out in minutes and the search delay in seconds.
///
/// The tie point and the last check's result are shared by the screens and the link, and never stored.
class ConfigModelC : public QAF::AppConfigModelC {
public:
    static constexpr std::uint32_t VERSION = 4;
    static constexpr int MAIN_SET = 0;
    static constexpr int EXTENDED_SET = 1;
    /// Announced through `GetSubject` after the log or the sub-pixel mode has been switched.
    static constexpr int EV_LogChanged = 5001;
    static constexpr int EV_SubpixelChanged = 5002;

    ConfigModelC();

    OBS::SubjectC& GetSubject() const { return m_oSubject; }

    /// Set 0; a null archive gives the defaults. The machine computer may always configure after a read. Read it
    /// before set 1: it begins the list of `GetReplaced`.
    void ReadMainSet(CPI::ConfigSetArchiveC* poArchive);
    void WriteMainSet(CPI::ConfigSetArchiveC& oArchive) const;
    /// Set 1, read and written on its own; an entry of another version gives the defaults.
    void LoadExtendedSet();
    bool StoreExtendedSet() const;
    /// Both sets. A value outside what its page takes (a damaged entry) takes its default, and is named in
    /// `GetReplaced` until `ForgetReplaced`.
    void Load();
    const std::vector<StringC>& GetReplaced() const { return m_aReplaced; }
    void ForgetReplaced() { m_aReplaced.clear(); }
    bool Store() const;

    void SetDefaultValues() override;
    /// The defaults of one page of the settings, and of it alone.
    void SetGuidanceDefaults();
    void SetInstrumentDefaults();
    /// The extended set as it is before anything was stored.
    void SetExtendedDefaults();

    bool GetPellockLog() const { return m_bPellockLog; }
    void SetPellockLog(bool bOn);
    bool GetSubpixelUse() const { return m_bSubpixelUse; }
    void SetSubpixelUse(bool bOn);

    const TiepointInfoC& GetTiepoint() const { return m_oTiepoint; }
    void SetTiepoint(const TiepointInfoC& oTiepoint) { m_oTiepoint = oTiepoint; }
    const TiepointCheckResultC& GetTiepointCheckResult() const { return m_oTiepointResult; }
    void SetTiepointCheckResult(const TiepointCheckResultC& oResult) { m_oTiepointResult = oResult; }

    // Set 0.
    int m_nStartScreen = 0; ///< stored only
    double m_dWrongPrismTolerance = 1.0;
    bool m_bAutoConfig = true;
    bool m_bAutoTracking = false;
    bool m_bFncKeyContr = false;
    bool m_bFncKeyMConf = false;
    bool m_bFncKeyPrismSel = false;
    double m_dMaxDistance = 250.0;
    double m_dCompTimeout = 15.0;
    double m_dTiepointOriTolerance;
    double m_dTiepointPosTolerance = 0.01;
    double m_dTiepointHgtTolerance = 0.01;
    // Set 1.
    bool m_bOutputWithOri = false; ///< stored and offered only
    bool m_bMeasRateReduction = false;
    std::uint16_t m_unSearchDelay = 0;
    bool m_bPredictionUse = true;
    std::int16_t m_nPredictionSize = 10;
    std::int16_t m_nPredictionDegree = 1;

private:
    double Checked(double dValue, double dLeast, double dMost, double dDefault, const UTL::TextC& oLabel);

    std::vector<StringC> m_aReplaced;
    bool m_bPellockLog = false;
    bool m_bSubpixelUse = false;
    TiepointInfoC m_oTiepoint;
    TiepointCheckResultC m_oTiepointResult;
    mutable OBS::SubjectC m_oSubject;
};

/// The name of the reflector in use when machine guidance last ended, in set 2 of its settings (version 1); empty
/// where none is kept.
StringC LoadReflectorName();
bool StoreReflectorName(const StringC& strName);

/// The reflector type of the prism on a machine, which the instrument's table gets if it has none of that type.
inline constexpr int RT_MachinePrism = 13;
/// The instrument's reflector table with the machine prism added where it has none; false where nothing was added.
bool AddMachinePrism(std::vector<SDI::ReflectorC>& aoReflectors);
/// Takes the reflector of that name from the table, with its constant; false where the table lacks it.
bool SelectReflector(SDI::TargetSettingsC& oConfig, const std::vector<SDI::ReflectorC>& aoReflectors,
                     const StringC& strName);

} // namespace PLK
