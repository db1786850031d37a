#pragma once

#include "Define/KVX_DefineDialog.hpp"
#include "Select/KVX_SelectElementModel.hpp"

namespace KVX {

/// What the active method works on: layer, chainage, lines, terrain model. Its model is a SelectElementModelC.
///
/// Filling a list of lines also selects in it, so the models always agree with what is on show.
class RoadDefineDialogC : public DefineDialogC {
public:
    enum : int {
        LID_Line = LID_Chainage + 1,
        LID_LeftLine,
        LID_RightLine,
        LID_Use2ndLine,
        LID_2ndLine,
        LID_SlopeLeftLine,
        LID_SlopeRightLine,
        LID_ApplyHinge,
        LID_Reference,
        LID_HingeType,
        LID_HingeOffset,
        LID_HingeHeight,
        LID_Direction,
        LID_UseCut,
        LID_CutRatio,
        LID_UseFill,
        LID_FillRatio,
        LID_ExtendEndSlopes,
        LID_Dtm,
        LID_Triangles,
        LID_Centreline,
    };

    using DefineDialogC::DefineDialogC;

    /// The list behind LID_Line, LID_2ndLine or LID_SlopeLeftLine.
    static ListTypeT GetListType(int nLineId);
    /// What the chainage line holds, in the scope of the model's chainage. It is the controller that applies it.
    ChainageC GetEnteredChainage();

protected:
    int GetLineId(int nPosition) const override;
    std::unique_ptr<GUI::BaseCtrlC> CreateLineCtrl(int nLineId) override;
    void UpdateLineCtrl(int nLineId) override;
    void OnLineChanged(int nEvent, int nLineId) override;
    /// Greys the lines that do not apply.
    virtual void UpdateCtrlStates();
    void UpdateFromModel() override;

    SelectElementModelC& GetElements() const { return *GetModelAs<SelectElementModelC>(); }
    /// Where the method's line passes through the cross section; null if it does not.
    CrossSectionNodePtrC FindMethodNode(bool bWithHeight) const;

private:
    void FillChainage();
    void FillLineList(int nLineId);
    void FillReference();
    void OnLayerChanged();
    void OnListChanged(int nLineId);
    void AdoptIndividualLine();
};

/// The line, the side and the ratios of a manual slope.
class RoadDefineManualSlopeDialogC : public RoadDefineDialogC {
protected:
    int GetLineId(int nPosition) const override;
    std::unique_ptr<GUI::BaseCtrlC> CreateLineCtrl(int nLineId) override;
    void UpdateLineCtrl(int nLineId) override;
    void OnLineChanged(int nEvent, int nLineId) override;
    void UpdateCtrlStates() override;
};

/// The hinge of a manual slope, where that is not on the line itself.
///
/// An absolute height starts as the line's, and again once the surveyor has changed layer, line, chainage or type.
class RoadDefineManualSlopeHingeOffDialogC : public RoadDefineDialogC {
public:
    RoadDefineManualSlopeHingeOffDialogC() : RoadDefineDialogC(DLG_DefineManualSlopeHingeOff) {}

    /// The height belongs to the layer, line and chainage as they are now, as after loading a task.
    void KeepHingeHeight() { m_oHeightBasis = GetBasis(); }

protected:
    int GetLineId(int nPosition) const override;
    std::unique_ptr<GUI::BaseCtrlC> CreateLineCtrl(int nLineId) override;
    void UpdateLineCtrl(int nLineId) override;
    void OnLineChanged(int nEvent, int nLineId) override;
    void UpdateCtrlStates() override;

private:
    using BasisT = std::tuple<std::size_t, ElementIdentityC, ChainageC>;

    BasisT GetBasis() const;
    void FillHingeTypes();
    void FillHingeHeight();

    std::optional<BasisT> m_oHeightBasis;
};

} // namespace KVX
