#pragma once

#include "STO_ConfigTexts.hpp"
#include "Settings/QAF_AppConfigModel.hpp"

namespace CPI {
class ConfigSetArchiveC;
}

namespace STO {

/// What the configuration model and the stakeout model announce.
enum ItemT {
    ITEM_DisplayMask = 5000,
    ITEM_StakeMode = 5001,
    ITEM_OrientRefPt = 5002,
    ITEM_OrientRefLine = 5003,
    ITEM_DtmMode = 5004,
    ITEM_Orientation = 5005,
    ITEM_Beep = 5006,
    ITEM_AutoPos = 5007,
    ITEM_HeightEntry = 5008,
    ITEM_LastPtId = 5009,
    ITEM_DistMode = 5010,
    ITEM_StorePtId = 5011,
    ITEM_StakePtIdUnique = 5012,
    ITEM_StakePt = 5013,
    ITEM_NextPt = 5014,
    ITEM_HeightOffset = 5015,
    ITEM_HeightCheck = 5016,
    ITEM_PosCheck = 5017,
    ITEM_BullsEye = 5018,
    ITEM_AutoDist = 5019,
    ITEM_PointList = 5020,
};

// The numbers of these enumerations are stored in the settings, and handed over by calling applications.

enum DtmModeT { DTM_None = 0, DTM_Only = 1, DTM_AndPoints = 2 };
enum StakeModeT { SM_Polar = 0, SM_Orthogonal = 1 };
enum BeepDistTypeT { BEEP_Height = 0, BEEP_Position = 1, BEEP_PositionAndHeight = 2 };
enum StorePtIDMethodT { ID_Same = 0, ID_Prefix = 1, ID_Suffix = 2 };

/// What lies ahead in the guidance. "Stake" is the job of the design points, "store" the measurement job.
enum OrientationT {
    ORI_North = 0,
    ORI_Arrow = 1,
    ORI_LastPoint = 2,
    ORI_StakePoint = 3,
    ORI_StorePoint = 4,
    ORI_StakeLine = 5,
    ORI_StoreLine = 6,
    ORI_FromStation = 7,
    ORI_ToStation = 8,
    ORI_Instrument = 9,
    ORI_Sun = 10,
    ORI_GivenLine = 11, ///< The line that a calling application has put into the stakeout model.
};

// What the settings pages take, and what is taken back from the archive: a stored value beyond takes its default.
constexpr double MIN_LIMIT = 0.001;
constexpr double MIN_BEEP_DISTANCE = 0.01;
constexpr double MAX_LENGTH = 100.0;

/// The settings that both sensors have, with their defaults.
struct SettingsC {
    static constexpr int MAX_AFFIX_SIZE = 4;

    bool bDisplayMask = false;
    bool bNearestNextPt = false;
    bool bPosCheck = false;
    double dPosLimit = 0.02;
    bool bHeightCheck = false;
    double dHeightLimit = 0.02;
    bool bHeightOffset = false;
    double dHeightOffset = 0.0;
    bool bHeightEntry = false;
    DtmModeT eDtmMode = DTM_None;
    bool bBullsEye = true;
    StorePtIDMethodT eStorePtIDMethod = ID_Same;
    StringC strPrefixOrSuffix = V_SO_DEFAULT_AFFIX;
    StakeModeT eStakeMode = SM_Orthogonal;
    OrientationT eOrientation = ORI_North;
    StringC strOrientRefPtStake;
    StringC strOrientRefPtStore;
    StringC strOrientRefLineStake;
    StringC strOrientRefLineStore;
    bool bBeep = false;
    BeepDistTypeT eBeepDistType = BEEP_Position;
    double dBeepDist = 0.5;

    bool operator==(const SettingsC&) const = default;

    bool IsOrientedToPoint() const { return eOrientation == ORI_StakePoint || eOrientation == ORI_StorePoint; }
    bool IsOrientedToLine() const { return eOrientation == ORI_StakeLine || eOrientation == ORI_StoreLine; }
    /// The member that names an orientation's point or line; null if it has neither.
    static StringC SettingsC::*GetReferenceMember(OrientationT eOrientation);
    StringC GetOrientationReference() const;

    /// What is added to every design height.
    double GetHeightOffsetInUse() const { return bHeightOffset ? dHeightOffset : 0.0; }

    /// The id under which a design point is stored. A long id loses its start, never the prefix or suffix.
    StringC ApplyPrefixOrSuffix(const StringC& strId) const;
    bool HasPrefixOrSuffix(const StringC& strId) const;

    /// Takes over what is the same for both sensors: all but orientation, checks, display mask and bull's-eye.
    void TakeShared(const SettingsC& oOther);
};

// The archive holds a switch as 0 for on and 1 for off.
void ReadSwitch(CPI::ConfigSetArchiveC& oArchive, bool& bOn);
void WriteSwitch(CPI::ConfigSetArchiveC& oArchive, bool bOn);

/// The stakeout settings of one sensor. Every change is announced as an `ItemT` on the model's subject, once all
/// values are in place.
class ConfigModelC : public QAF::AppConfigModelC {
public:
    const SettingsC& GetSettings() const { return m_oSettings; }
    void SetSettings(const SettingsC& oSettings);

    template <class T>
    void Set(T SettingsC::*pMember, const T& oValue)
    {
        SettingsC oSettings = m_oSettings;
        oSettings.*pMember = oValue;
        SetSettings(oSettings);
    }

    void SetDspMaskName(const StringC& strName) override;

    /// A null archive gives the defaults. Once the model is loaded the stakeout type stays: it belongs to the running
    /// application, not to the surveyor's choices.
    void Read(CPI::ConfigSetArchiveC* poArchive);
    void Write(CPI::ConfigSetArchiveC& oArchive) const;

protected:
    ConfigModelC(int nSet, SDI::MeasSysT eSensor, OrientationT eDefaultOrientation);

    // A sensor's own values, which follow the common ones.
    virtual void ReadSensorValues(CPI::ConfigSetArchiveC* /*poArchive*/) {}
    virtual void WriteSensorValues(CPI::ConfigSetArchiveC& /*oArchive*/) const {}

private:
    SettingsC m_oSettings;
    OrientationT m_eDefaultOrientation;
};

} // namespace STO
