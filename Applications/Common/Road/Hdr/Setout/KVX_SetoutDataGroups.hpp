#pragma once

#include "Setout/KVX_SetoutData.hpp"

/// The groups of items of the road. The names of lines, layers and terrain models are not stored: they are those that
/// the object wizard model has selected, and are empty where it has none.
namespace KVX {

/// The reference line, the stake offsets and the stake differences.
class SetoutStringlineDataC : public SetoutItemGroupC {
public:
    SetoutStringlineDataC();
    bool GetDouble(int nId, ValueC& oValue) const override;
    bool SetItemEmpty(int nId) override;
    void ClearAll() override;
};

/// The chainage to stake, and the measured point against the centreline.
class SetoutCentrelineDataC : public SetoutItemGroupC {
public:
    SetoutCentrelineDataC();
    bool GetDouble(int nId, ValueC& oValue) const override;
    bool GetStr(int nId, StringC& strValue) const override;
};

/// The points: measured, to stake, of the design, and to orient on.
class SetoutCoordinateDataC : public SetoutItemGroupC {
public:
    SetoutCoordinateDataC();
    bool GetDouble(int nId, ValueC& oValue) const override;
    bool SetDouble(int nId, const ValueC& oValue) override;
    bool SetItemEmpty(int nId) override;
};

/// The guidance to the point to stake.
class SetoutBullseyeDataC : public SetoutItemGroupC {
public:
    SetoutBullseyeDataC();
};

/// The measured point against the terrain model that is checked.
class SetoutDtmDataC : public SetoutItemGroupC {
public:
    SetoutDtmDataC();
    bool GetStr(int nId, StringC& strValue) const override;
};

/// The measured point against a second terrain model.
class Setout2ndDtmDataC : public SetoutItemGroupC {
public:
    Setout2ndDtmDataC();
};

/// The measured point against the terrain model that gives the design heights.
class SetoutManDtmDataC : public SetoutItemGroupC {
public:
    SetoutManDtmDataC();
};

/// The measured point against a slope, and the definition of a manual slope and its pegs.
class SetoutSlopeDataC : public SetoutItemGroupC {
public:
    SetoutSlopeDataC();
    bool SetDouble(int nId, const ValueC& oValue) override;
    bool GetStr(int nId, StringC& strValue) const override;
};

/// The measured point against a cross slope, and the reference shift.
class SetoutXSlopeDataC : public SetoutItemGroupC {
public:
    SetoutXSlopeDataC();
    bool GetStr(int nId, StringC& strValue) const override;
};

/// The measured point against a crown.
class SetoutCrownDataC : public SetoutItemGroupC {
public:
    SetoutCrownDataC();
    bool GetStr(int nId, StringC& strValue) const override;
};

/// The measured point against the surface of a layer.
class SetoutLayerDataC : public SetoutItemGroupC {
public:
    SetoutLayerDataC();
    bool GetStr(int nId, StringC& strValue) const override;
};

/// The names of the lines that are missing at this chainage.
class SetoutErrorDataC : public SetoutItemGroupC {
public:
    SetoutErrorDataC();
};

/// The definition of a box setout.
class SetoutBoxDataC : public SetoutItemGroupC {
public:
    SetoutBoxDataC();
};

/// The measured point against the second line.
class Setout2ndLineDataC : public SetoutItemGroupC {
public:
    Setout2ndLineDataC();
    bool GetDouble(int nId, ValueC& oValue) const override;
};

} // namespace KVX
