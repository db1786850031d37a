#pragma once

#include "GUI_ComboLineCtrl.hpp"
#include "GUI_Model.hpp"
#include "KVX_Values.hpp"

namespace KVX {

class SetoutModelC;

/// Whether a line shows its length, or its chainage, with the road's scale factor.
enum ScaleModeT { SCALE_None = 0, SCALE_Applied = 1 };

/// Ties a control to one item of a setout model: at first that of the active method.
class SetoutItemHandlerC : public GUI::ModelHandlerC {
public:
    /// Takes only a SetoutModelC.
    bool SetModel(GUI::ModelC* poModel) override;
    int GetItemId() const { return m_nItemId; }
    /// Shows what the model holds.
    virtual void Refresh() = 0;

protected:
    explicit SetoutItemHandlerC(int nItemId);

    SetoutModelC& GetSetoutModel() const;
    /// The code is an item's id, or EV_ValuesComputed.
    virtual void OnModelChanged(int nCode, int nValue) = 0;
    void AnnounceItem() const;

private:
    int m_nItemId;
    OBS::ObserverC m_oModelObserver{this, &SetoutItemHandlerC::OnModelChanged};
};

/// A line that shows an item. It fills itself whenever its page comes up.
class RoadComboLineC : public GUI::ComboLineCtrlC, public SetoutItemHandlerC {
public:
    RoadComboLineC(GUI::InputKindT eKind, const StringC& strLabel, int nItemId, ScaleModeT eScaleMode = SCALE_None);

    /// Lengths, chainages and plain numbers of this size or more show as empty.
    void SetDisplayLimit(double dLimit) { m_dDisplayLimit = dLimit; }
    /// Shows a stored value, which need not be the item's.
    void ShowValue(const ValueC& oValue);
    void Refresh() override;

protected:
    /// Follows its own item and every computation.
    void OnModelChanged(int nCode, int nValue) override;
    /// The surveyor has entered a value.
    virtual void OnInputChanged() {}
    /// What the line holds, as it is stored.
    ValueC GetStoredValue() const;
    void OnShown() override;

private:
    ScaleModeT m_eScaleMode;
    double m_dDisplayLimit = 1e10;
};

/// A line that is only read.
template <GUI::InputKindT KIND>
class OutComboLineC : public RoadComboLineC {
public:
    OutComboLineC(const StringC& strLabel, int nItemId, ScaleModeT eScaleMode = SCALE_None)
        : RoadComboLineC(KIND, strLabel, nItemId, eScaleMode)
    {
        ReadOnly();
    }
};

using DistanceOutComboLineC = OutComboLineC<GUI::IC_Distance>;
using DoubleOutComboLineC = OutComboLineC<GUI::IC_Float>;
using ChainageOutComboLineC = OutComboLineC<GUI::IC_Chainage>;
using AngleHzOutComboLineC = OutComboLineC<GUI::IC_AngleHz>;
using AngleOutComboLineC = OutComboLineC<GUI::IC_Angle>;
using GradeOutComboLineC = OutComboLineC<GUI::IC_CrossFall>;
using SlopeOutComboLineC = OutComboLineC<GUI::IC_Slope>;
using StringOutComboLineC = OutComboLineC<GUI::IC_String>;

/// A line whose input goes into its item at once, and is announced. A computation leaves what was typed as it is.
class RoadInComboLineC : public RoadComboLineC {
public:
    using RoadComboLineC::RoadComboLineC;

protected:
    void OnModelChanged(int nCode, int nValue) override;
    void OnInputChanged() override;
};

template <GUI::InputKindT KIND>
class InComboLineC : public RoadInComboLineC {
public:
    InComboLineC(const StringC& strLabel, int nItemId, ScaleModeT eScaleMode = SCALE_None)
        : RoadInComboLineC(KIND, strLabel, nItemId, eScaleMode)
    {
    }
};

using DistanceInComboLineC = InComboLineC<GUI::IC_Distance>;
using AngleInComboLineC = InComboLineC<GUI::IC_Angle>;
using AngleHzInComboLineC = InComboLineC<GUI::IC_AngleHz>;

/// A check box for a flag item.
class RoadCheckBoxC : public GUI::CheckBoxCtrlC, public SetoutItemHandlerC {
public:
    RoadCheckBoxC(const StringC& strLabel, int nItemId);

    void Refresh() override;

protected:
    void OnModelChanged(int nCode, int nValue) override;
    /// Writes and announces the item.
    virtual void OnToggled();
    void OnShown() override { Refresh(); }
};

} // namespace KVX
