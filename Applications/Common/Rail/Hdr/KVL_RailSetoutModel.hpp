#pragma once

#include "Setout/KVX_SetoutModel.hpp"

namespace KVL {

/// The items of the rail methods, beside those of the road (KVX_SetoutItems.hpp). Offsets are positive to the right,
/// cant is left rail minus right rail and counts from the lower rail.
enum : int {
    MVI_ActStaTrack = 402,       ///< chainage: the measured one on the track centre line, before it is replaced
    MVI_DefStaTrack = 403,       ///< chainage: the one to stake, on the track centre line
    MVI_TrackLong = 404,         ///< long
    MVI_ActSuperElevation = 405, ///< from two measured points
    MVI_ActSuperElvDesign = 406, ///< of the design at the measured chainage
    MVI_DefSuperElvLeft = 407,   ///< entered: the left rail above the lower rail
    MVI_DefSuperElvRight = 408,  ///< entered: the right rail above the lower rail
    MVI_DefHgtLowerRail = 409,   ///< entered
    MVI_ActHgtLowerRail = 410,
    MVI_ActDiffHgtLowerRail = 411,
    MVI_ActRailOffset = 412, ///< from the selected line
    MVI_ActRailHtDiff = 413,
    MVI_ActCantOffset = 414, ///< along the plane of the rails
    MVI_ActCantHtDiff = 415, ///< square to it
    MVI_ActOffsetLRail = 416,
    MVI_ActHtDiffLRail = 417,
    MVI_ActOffsetRRail = 418,
    MVI_ActHtDiffRRail = 419,
    MVI_ActCantBaseHeight = 420, ///< the mean height of the ends of the base line
    MVI_NameTskRail = 421,       ///< string
    MVI_NameSelectedRail = 422,  ///< string
    MVI_CantBaseLine = 423,      ///< line in (offset, height)
    MVI_CantFirstPoint = 424,    ///< point: the first of a measurement of cant
    MVI_DefSuperElvDesign = 425,
    MVI_CantFirstOffset = 426,
    MVI_DefPendLength = 427,
    MVI_DefPendHzOffset = 428,
    MVI_DefPendAngle = 429,
    MVI_ActPendHzOffset = 430,
    MVI_ActPendAngle = 431,
    MVI_OffsetLRailNoShift = 432,
    MVI_OffsetRRailNoShift = 433,
    MVI_HeightLRailNoShift = 434,
    MVI_HeightRRailNoShift = 435,
    MVI_UsePendulum = 436, ///< bool
    MVI_OffsetType = 437,  ///< long: 0 keyed in, 1 from a fix point
    MVI_UseMeasCant = 438, ///< bool
    MVI_DefMeasCant = 439,
    MVI_ActCantDiff = 440,
};

/// The pendulum's default length, in metres.
constexpr double DEFAULT_PENDULUM_LENGTH = 1.6;

/// The rail items of a setout model.
class RailDataC : public KVX::SetoutItemGroupC {
public:
    static constexpr int SDT_Rail = 101;

    RailDataC();
};

/// The setout model of stake track and check track. It stores each point with its rail values, and keeps the
/// pendulum and offset switches of the measuring pages between runs.
class RailSetoutModelC : public KVX::SetoutModelC {
public:
    /// Announced once the second rail head of a measurement of cant is stored, which ends that measurement.
    static constexpr int EV_SecondRailStored = 5201;

    RailSetoutModelC();

    // These announce the change of a rail item that a line shows.
    void SetItemEmpty(int nId);
    void SetDouble(int nId, const KVX::ValueC& oValue);
    void SetLong(int nId, int nValue);
    void SetStr(int nId, const StringC& strValue);
    using SetoutModelC::GetDouble;

    /// Set while the second point of a measurement of cant is awaited.
    bool GetSecondPointFlag() const { return m_bSecondPoint; }
    void SetSecondPointFlag(bool bSet) { m_bSecondPoint = bSet; }

    /// The rail job; empty while none is open.
    ODM::DbDatabaseC GetRailJobDatabase() const;

    bool StoreSetoutPoint(const ODM::DbRefC& oPoint) override;
    bool StoreApplSettings() override;
    bool LoadSettings() override;
    /// Stored under the road's version; read from it, and from the version 2 under which earlier builds stored the
    /// same four values.
    bool SaveSettings() const override;

protected:
    /// The rail values, the settings that they were computed with, and the road's.
    void WritePoint(const ODM::DbRefC& oPoint) const;

private:
    void Announce(int nId) const;

    bool m_bSecondPoint = false;
};

class StakeTrackModelC : public RailSetoutModelC {
public:
    void WriteMethodName(KVX::DbHeaderAccessorC& oRecord) const override;
};

class CheckTrackModelC : public RailSetoutModelC {
public:
    void WriteMethodName(KVX::DbHeaderAccessorC& oRecord) const override;
};

/// The active setout model as a rail model; null under any other.
RailSetoutModelC* ActiveRailModel();

} // namespace KVL
