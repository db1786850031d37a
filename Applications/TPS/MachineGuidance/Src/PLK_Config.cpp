/*
 * Keeps the settings in two archive sets, a main and an extended one, and the chosen reflector's
 * name in a third. Values are read and written one after another without keys, so each read
 * sequence must mirror its write sequence. A set that cannot be loaded, or has another version
 * number, gives way to defaults, while a single number out of range is replaced alone and its
 * label recorded. The main set has to be read before the extended one, because reading it empties
 * that record. The functions at the end add the machine prism to a reflector list and copy a
 * chosen reflector into the target settings.
 */
#include "PLK_Config.hpp"

#include "MAT_Angle.hpp"
#include "PLK_Texts.hpp"

#include <algorithm>

namespace PLK {
namespace {

/// 0.01 gon.
constexpr double DEFAULT_ORIENTATION_TOLERANCE = MAT::PI / 20000.0;
// Angles are held in radians; 200 gon make PI, so this factor turns the gon limits below into
// radians.
constexpr double GON = MAT::PI / 200.0;

// A flag takes a whole 16-bit value in the archive, and any non-zero value reads as true.
bool ReadFlag(CPI::ConfigSetArchiveC& oArchive, bool bFallback)
{
    return static_cast<std::uint16_t>(oArchive.ReadShort(bFallback ? 1 : 0)) != 0;
}

void WriteFlag(CPI::ConfigSetArchiveC& oArchive, bool bValue)
{
    oArchive.WriteShort(bValue ? 1 : 0);
}

} // namespace

ConfigModelC::ConfigModelC()
    : AppConfigModelC(APPLICATION, MAIN_SET, VERSION, T_CONFIGURATION),
      m_dTiepointOriTolerance(DEFAULT_ORIENTATION_TOLERANCE)
{
    SetSensorKind(SDI::MS_Tps);
}

void ConfigModelC::SetPellockLog(bool bOn)
{
    if (bOn == m_bPellockLog)
        return;
    // The new value is in place before the notification, so an observer that reads it back sees
    // the new state. Setting an unchanged value notifies nobody.
    m_bPellockLog = bOn;
    m_oSubject.Notify(EV_LogChanged, 0);
}

void ConfigModelC::SetSubpixelUse(bool bOn)
{
    if (bOn == m_bSubpixelUse)
        return;
    m_bSubpixelUse = bOn;
    m_oSubject.Notify(EV_SubpixelChanged, 0);
}

// Passing null makes ReadMainSet take its defaults branch, which also empties the list of replaced
// values.
void ConfigModelC::SetDefaultValues()
{
    ReadMainSet(nullptr);
    SetExtendedDefaults();
}

// The log and subpixel flags go through their setters so that observers hear of a reset; the other
// values are assigned directly.
void ConfigModelC::SetExtendedDefaults()
{
    m_bOutputWithOri = false;
    SetPellockLog(false);
    m_bMeasRateReduction = false;
    m_unSearchDelay = 0;
    SetSubpixelUse(false);
    m_bPredictionUse = true;
    m_nPredictionSize = 20;
    m_nPredictionDegree = 2;
}

void ConfigModelC::SetGuidanceDefaults()
{
    m_dWrongPrismTolerance = 0.1;
    m_bAutoTracking = false;
    m_bFncKeyContr = false;
    m_bFncKeyMConf = false;
    m_bFncKeyPrismSel = false;
    m_dMaxDistance = 250.0;
    m_dCompTimeout = 1.0;
}

void ConfigModelC::SetInstrumentDefaults()
{
    m_dTiepointOriTolerance = DEFAULT_ORIENTATION_TOLERANCE;
    m_dTiepointPosTolerance = 0.01;
    m_dTiepointHgtTolerance = 0.01;
}

// Both limits are allowed values. NaN fails both comparisons and so is replaced too. A stored
// maximum distance of 1200 with limits 50 to 999 comes back as 250, the given default and not the
// previous value, and its label joins m_aReplaced.
double ConfigModelC::Checked(double dValue, double dLeast, double dMost, double dDefault, const UTL::TextC& oLabel)
{
    if (dValue >= dLeast && dValue <= dMost)
        return dValue;
    m_aReplaced.emplace_back(oLabel);
    CPI::ConfigSetArchiveC::NoteReset(oLabel);
    return dDefault;
}

void ConfigModelC::ReadMainSet(CPI::ConfigSetArchiveC* poArchive)
{
    // LoadExtendedSet appends to the same list, so calling it before this method would lose the
    // labels it recorded.
    m_aReplaced.clear();
    if (!poArchive) {
        m_nStartScreen = 1;
        SetGuidanceDefaults();
        SetInstrumentDefaults();
    } else {
        CPI::ConfigSetArchiveC& oArchive = *poArchive;
        m_nStartScreen = static_cast<std::uint16_t>(oArchive.ReadShort(static_cast<std::int16_t>(m_nStartScreen)));
        // What is read is checked as its page checks what is typed.
        m_dWrongPrismTolerance =
            Checked(oArchive.ReadDouble(m_dWrongPrismTolerance), 0.05, 10.0, 0.1, P_WRONG_PRISM_TOLERANCE);
        // The result is dropped on purpose, but the read must stay: WriteMainSet stores this flag
        // here, and without the read each later value would be taken from the wrong place.
        ReadFlag(oArchive, m_bAutoConfig);
        m_bAutoTracking = ReadFlag(oArchive, m_bAutoTracking);
        m_bFncKeyContr = ReadFlag(oArchive, m_bFncKeyContr);
        m_bFncKeyMConf = ReadFlag(oArchive, m_bFncKeyMConf);
        m_bFncKeyPrismSel = ReadFlag(oArchive, m_bFncKeyPrismSel);
        m_dMaxDistance = Checked(oArchive.ReadDouble(m_dMaxDistance), 50.0, 999.0, 250.0, P_MAX_DISTANCE);
        m_dCompTimeout = Checked(oArchive.ReadDouble(m_dCompTimeout), 1.0, 999.0, 1.0, P_COMP_TIMEOUT);
        // The limits are 0.001 gon and 100 gon, about 0.0000157 and 1.5708 in radians.
        m_dTiepointOriTolerance = Checked(oArchive.ReadDouble(m_dTiepointOriTolerance), 0.001 * GON, 100.0 * GON,
                                          DEFAULT_ORIENTATION_TOLERANCE, P_ORI_TOLERANCE);
        m_dTiepointPosTolerance =
            Checked(oArchive.ReadDouble(m_dTiepointPosTolerance), 0.001, 100.0, 0.01, P_POS_TOLERANCE);
        m_dTiepointHgtTolerance =
            Checked(oArchive.ReadDouble(m_dTiepointHgtTolerance), 0.001, 100.0, 0.01, P_HGT_TOLERANCE);
    }
    // No page offers it: whatever was stored, the machine computer may configure.
    m_bAutoConfig = true;
}

// The order here is the stored format. A value added, removed or moved must change in ReadMainSet
// at the same place.
void ConfigModelC::WriteMainSet(CPI::ConfigSetArchiveC& oArchive) const
{
    oArchive.WriteShort(static_cast<std::int16_t>(m_nStartScreen));
    oArchive.WriteDouble(m_dWrongPrismTolerance);
    WriteFlag(oArchive, m_bAutoConfig);
    WriteFlag(oArchive, m_bAutoTracking);
    WriteFlag(oArchive, m_bFncKeyContr);
    WriteFlag(oArchive, m_bFncKeyMConf);
    WriteFlag(oArchive, m_bFncKeyPrismSel);
    oArchive.WriteDouble(m_dMaxDistance);
    oArchive.WriteDouble(m_dCompTimeout);
    oArchive.WriteDouble(m_dTiepointOriTolerance);
    oArchive.WriteDouble(m_dTiepointPosTolerance);
    oArchive.WriteDouble(m_dTiepointHgtTolerance);
}

void ConfigModelC::LoadExtendedSet()
{
    CPI::ConfigSetArchiveC oArchive(APPLICATION, EXTENDED_SET);
    // The version is asked for only after a successful load. Falling back here records no label,
    // unlike a single value that is out of range.
    if (!oArchive.Load() || oArchive.GetVersionNumber() != VERSION) {
        SetExtendedDefaults();
        return;
    }
    m_bOutputWithOri = ReadFlag(oArchive, m_bOutputWithOri);
    SetPellockLog(ReadFlag(oArchive, m_bPellockLog));
    m_bMeasRateReduction = ReadFlag(oArchive, m_bMeasRateReduction);
    // The cast to unsigned comes before the check: a stored -1 becomes 65535, exceeds 10 and is
    // replaced by 0.
    m_unSearchDelay = static_cast<std::uint16_t>(
        Checked(static_cast<std::uint16_t>(oArchive.ReadShort(static_cast<std::int16_t>(m_unSearchDelay))), 0.0, 10.0,
                0.0, P_SEARCH_DELAY));
    SetSubpixelUse(ReadFlag(oArchive, m_bSubpixelUse));
    m_bPredictionUse = ReadFlag(oArchive, m_bPredictionUse);
    m_nPredictionSize =
        static_cast<std::int16_t>(Checked(oArchive.ReadShort(m_nPredictionSize), 4.0, 50.0, 20.0, P_PREDICTION_SIZE));
    m_nPredictionDegree =
        static_cast<std::int16_t>(Checked(oArchive.ReadShort(m_nPredictionDegree), 1.0, 3.0, 2.0, P_PREDICTION_DEGREE));
}

// Mirrors the read order of LoadExtendedSet and stamps the version that method compares against.
bool ConfigModelC::StoreExtendedSet() const
{
    CPI::ConfigSetArchiveC oArchive(APPLICATION, EXTENDED_SET, VERSION);
    WriteFlag(oArchive, m_bOutputWithOri);
    WriteFlag(oArchive, m_bPellockLog);
    WriteFlag(oArchive, m_bMeasRateReduction);
    oArchive.WriteShort(static_cast<std::int16_t>(m_unSearchDelay));
    WriteFlag(oArchive, m_bSubpixelUse);
    WriteFlag(oArchive, m_bPredictionUse);
    oArchive.WriteShort(m_nPredictionSize);
    oArchive.WriteShort(m_nPredictionDegree);
    return oArchive.Store();
}

void ConfigModelC::Load()
{
    CPI::ConfigSetArchiveC oArchive(APPLICATION, MAIN_SET);
    const bool bRead = oArchive.Load() && oArchive.GetVersionNumber() == VERSION;
    ReadMainSet(bRead ? &oArchive : nullptr);
    LoadExtendedSet();
}

bool ConfigModelC::Store() const
{
    CPI::ConfigSetArchiveC oArchive(APPLICATION, MAIN_SET, VERSION);
    WriteMainSet(oArchive);
    // If the main set cannot be stored, the extended set is not tried. False can also mean that
    // the main set was stored and the extended one was not.
    return oArchive.Store() && StoreExtendedSet();
}

namespace {
constexpr int REFLECTOR_SET = 2;
constexpr std::uint32_t REFLECTOR_VERSION = 1;
/// The constant of the machine prism, in metres.
constexpr double MACHINE_PRISM_CONSTANT = 0.0281;
} // namespace

// Returns an empty name when there is no usable set; SelectReflector refuses such a name.
StringC LoadReflectorName()
{
    CPI::ConfigSetArchiveC oArchive(APPLICATION, REFLECTOR_SET);
    if (!oArchive.Load() || oArchive.GetVersionNumber() != REFLECTOR_VERSION)
        return {};
    return oArchive.ReadString();
}

bool StoreReflectorName(const StringC& strName)
{
    CPI::ConfigSetArchiveC oArchive(APPLICATION, REFLECTOR_SET, REFLECTOR_VERSION);
    oArchive.WriteString(strName);
    return oArchive.Store();
}

// The prism is recognised by its type, not its name, so a second call adds nothing. The result
// tells whether the list has grown.
bool AddMachinePrism(std::vector<SDI::ReflectorC>& aoReflectors)
{
    if (std::ranges::any_of(aoReflectors, [](const SDI::ReflectorC& oOne) { return oOne.nType == RT_MachinePrism; }))
        return false;
    aoReflectors.push_back({StringC(V_MACHINE_PRISM), MACHINE_PRISM_CONSTANT, RT_MachinePrism});
    return true;
}

// Name and constant are taken from the same entry, the first whose name matches. On false the
// target settings stay as they were.
bool SelectReflector(SDI::TargetSettingsC& oConfig, const std::vector<SDI::ReflectorC>& aoReflectors,
                     const StringC& strName)
{
    const auto itFound =
        std::ranges::find_if(aoReflectors, [&](const SDI::ReflectorC& oOne) { return oOne.strName == strName; });
    // An empty name is refused even if an entry in the list has one.
    if (strName.IsEmpty() || itFound == aoReflectors.end())
        return false;
    oConfig.strReflector = itFound->strName;
    oConfig.dReflectorConstant = itFound->dConstant;
    return true;
}

} // namespace PLK
