#pragma once

#include "CPI_ConfigSetArchive.hpp"
#include "Settings/QAF_AppConfigModel.hpp"

namespace KVX {

/// Of the archive entries of the settings, the method switches and the info lines.
constexpr std::uint32_t KVX_CNF_VERSION_NR = 4;

// The values of the list items, as they are stored.
enum OrientationT {
    ORIENTATE_North,
    ORIENTATE_Sun,
    ORIENTATE_LastPoint,
    ORIENTATE_KnownPoint,
    ORIENTATE_Arrow,
    ORIENTATE_FromStation,
    ORIENTATE_ToStation,
    ORIENTATE_Alignment,
};
enum StakeModeT { STAKE_Polar, STAKE_Orthogonal, STAKE_ChainOffset };
enum BeepDistanceT { BEEPDISTANCE_1D, BEEPDISTANCE_2D, BEEPDISTANCE_3D };
enum TangentPointsT { TANGPNT_Hz = 1, TANGPNT_Vt = 2, TANGPNT_Hz_Vt = 3 };
/// A slope is positive if it rises to the right, towards the centreline, or away from it.
enum SlopeSignsT { SLOPESI_Mathematical, SLOPESI_RelTo, SLOPESI_RelFrom };
enum SlopeExtensionT { SLOPEEXP_No, SLOPEEXP_Yes, SLOPEEXP_Yes_Warning };
enum QualityCheckT { QUAL_ChOffHt = 1, QUAL_ChOff, QUAL_PosHt, QUAL_Pos, QUAL_Ht };
enum AutoPositionT { AUTOPOS_2D, AUTOPOS_3D, AUTOPOS_2DMeas, AUTOPOS_Advanced, AUTOPOS_Height };
enum LaserT { LASER_Off, LASER_OnAtPoint, LASER_AlwaysOn };

/// The count of iterations is stored less two.
constexpr int ITERATIONS_BIAS = 2;
constexpr int MAXITE_Six = 6 - ITERATIONS_BIAS;
constexpr int MOST_ITERATIONS = 10;

/// Settings that load themselves, also when the platform says that the archive has changed.
class BaseConfigModelC : public QAF::AppConfigModelC {
public:
    BaseConfigModelC(int nSet, const StringC& strTitle);

    /// An entry that is missing, short or of another version gives the defaults.
    virtual bool LoadConfigData();
    /// False if the entry is too short.
    virtual bool ReadConfigData(CPI::ConfigSetArchiveC& oArchive) = 0;

protected:
    /// For the settings of tunnel and rail, which have an entry of their own.
    BaseConfigModelC(int nApplication, int nSet, std::uint32_t ulVersion, const StringC& strTitle);

    virtual bool IsVersionConvertible(std::uint32_t /*ulEntry*/, std::uint32_t /*ulModel*/) const { return false; }

private:
    OBS::ObserverC m_oReloadObserver;
};

/// The settings of the road application. Its subject carries the EV_ codes of KVX_Ids.hpp.
/// Tunnel and rail add items from MI_Next on, and their values follow the road's in their archive entry.
class RoadConfigModelC : public BaseConfigModelC {
public:
    static constexpr int SET_NUMBER = 9;

    /// The ids of the items, and of the controls that edit them.
    enum : int {
        MI_nTPSOrientateType = 1,
        MI_nGPSOrientateType,
        MI_strLastPoint, ///< Not stored.
        MI_strKnowPoint,
        MI_nStakeModeType,
        MI_bBullsEyeNearestHalfMeter,
        MI_bBeepFaster,
        MI_nBeepFasterDistType,
        MI_dBeepStartDistance,
        MI_dWorkingCorridor,
        MI_bShowTangetPoint,
        MI_nTangetsType,
        MI_nSlopeSignsType,
        MI_bExtendLine,
        MI_nExtendSlopesType,
        MI_bApplyScaleFactor,
        MI_dScaleFactor,
        MI_bQualityCheck,
        MI_nQualityCheckType,
        MI_dChainageLimit,
        MI_dOffsetLimit,
        MI_dPositionLimit,
        MI_dHeightLimitUp,
        MI_dHeightLimitDown, ///< Negative, as a rule.
        MI_bShowDisplayMask,
        MI_bUpdateOnlyIsDistance,
        MI_bAutoPosition,
        MI_nAutoPositionType,
        MI_dAutoPositLimit,
        MI_dAutoPositHgtLimit,
        MI_dAutoPositChainLimit,
        MI_dAutoPositOffsetLimit,
        MI_nAutoPositLayerOn, ///< LaserT
        MI_nAutoPositIterationsMax,
        MI_Next,
    };

    RoadConfigModelC();

    /// Loads the info lines of the methods too.
    bool LoadConfigData() override;
    void SetDefaultValues() override;
    bool ReadConfigData(CPI::ConfigSetArchiveC& oArchive) override;
    void WriteConfigData(CPI::ConfigSetArchiveC& oArchive) const;

    /// What the settings page takes of an item, and what is taken back from the archive: a damaged value outside it
    /// takes the default, and the start of the application names it.
    static CPI::ConfigSetArchiveC::AllowedC GetAllowed(int nId);

    /// For the active sensor.
    OrientationT GetOrientation() const;

    /// Whether the map shows all layers, so that every layer must be cut for each position. Not stored.
    bool GetMapFlag() const { return m_bMapFlag; }
    void SetMapFlag(bool bAllLayers) { m_bMapFlag = bAllLayers; }

protected:
    /// Tunnel and rail: the road's items under their own entry, holding what the road has stored until the subclass
    /// has added its items and loaded that entry.
    RoadConfigModelC(int nApplication, int nSet, std::uint32_t ulVersion, const StringC& strTitle);

private:
    void ReadItems(CPI::ConfigSetArchiveC& oArchive, int nFirst, int nLast);
    void WriteItems(CPI::ConfigSetArchiveC& oArchive, int nFirst, int nLast) const;

    bool m_bMapFlag = false;
};

} // namespace KVX
