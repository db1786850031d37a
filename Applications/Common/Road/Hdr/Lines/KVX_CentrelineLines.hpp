#pragma once

#include "Lines/KVX_RoadComboLine.hpp"

namespace KVX {

/// The kind of the centreline's element at the measured position.
class ActTypCtlComboLineC : public StringOutComboLineC {
public:
    ActTypCtlComboLineC();
    void Refresh() override;
};

/// The chainage to stake. A typed one has no scope yet, so the line leaves the model as it is and raises EV_LineEdited:
/// the measuring controller settles the chainage, and announces MVI_DefSta whatever comes of it.
class DefStaComboLineC : public RoadInComboLineC {
public:
    DefStaComboLineC();

    /// With the scope of the chainage that it replaces.
    ChainageC GetTypedChainage() const;

protected:
    void OnInputChanged() override;
};

/// The same, to be read only.
class DefStaOutComboLineC : public ChainageOutComboLineC {
public:
    DefStaOutComboLineC();
};

/// Typing an increment starts its grid at the chainage to stake.
class DefStaIncComboLineC : public DistanceInComboLineC {
public:
    DefStaIncComboLineC();

protected:
    void OnInputChanged() override;
};

/// One of the values that lead to the design point. Which it is, and its label, follow from the stake mode, the
/// orientation and the value's sign.
class DelValComboLineC : public DistanceOutComboLineC {
protected:
    explicit DelValComboLineC(double dDisplayLimit);

    void Show(const StringC& strLabel, const ValueC& oValue);
    /// Under orthogonal guidance: the second label is for the way back, as the surveyor faces. The label gives the
    /// sense, so the value is a magnitude.
    void ShowOrthogonal(int nItemId, const UTL::TextC& oPositive, const UTL::TextC& oNegative);
    /// The height from the pole up to the design: signed under the label "to go" when staking by chainage and offset,
    /// else as cut or fill, a magnitude.
    void ShowHeight(const ValueC& oUp, const UTL::TextC& oToGo, const UTL::TextC& oCut, const UTL::TextC& oFill);
    virtual void OnConfigChanged(int nCode, int nValue);

private:
    OBS::ObserverC m_oConfigObserver{this, &DelValComboLineC::OnConfigChanged};
};

/// The angle, the way forward, or the chainage to go.
class DelValOneComboLineC : public DelValComboLineC {
public:
    DelValOneComboLineC();
    void Refresh() override;
};

/// The distance, the way across, or the offset to go.
class DelValTwoComboLineC : public DelValComboLineC {
public:
    DelValTwoComboLineC();
    void Refresh() override;
};

/// The height to go, or cut or fill; for a crown, that of its left slope.
class DelValThreeComboLineC : public DelValComboLineC {
public:
    DelValThreeComboLineC();
    void Refresh() override;
};

/// The height to go, or cut or fill, of a crown's right slope.
class DelValFourComboLineC : public DelValThreeComboLineC {
public:
    void Refresh() override;
};

} // namespace KVX
