#pragma once

#include "Map/KVX_RoadBaseMapController.hpp"
#include "Select/KVX_SelectElementModel.hpp"

namespace KVX {

/// The page on which lines are chosen in plan or in cross section. Every choice goes into the model at once.
///
/// As a page of the definition it has no step keys, and taps in plan alternate between the line and the second line.
class SelectElementMapControllerC : public RoadBaseMapControllerC {
public:
    SelectElementMapControllerC(SelectElementModelC& oModel, bool bDefineMode);

protected:
    ElementIdentityC GetStringlineIdentity() const override;
    ChainageC GetChainage() const override { return GetElements().GetChainage(); }
    GMP::Point3DC GetCentrePoint() const override;
    void CreateInfoCtrls() override;
    void UpdateInfoCtrls() override;
    void InitPlotViewTypes() override;
    void ShowPlotView() override;
    void UpdatePlotView() override;
    void HighlightStringline() override;
    void OnMapEvent(int nEvent, int nValue) override;
    void OnConfigModelEvent(int nEvent, int nValue) override;
    void OnScopeSelected(const ChainageC& oChainage) override;
    void OnCtrlEvent(GUI::DialogC& oDialog, int nEvent, int nCtrlId) override;
    void OnDialogClosed(int nId, int nExitCode) override;
    void OnEnter() override;

private:
    SelectElementModelC& GetElements() const { return *GetModelAs<SelectElementModelC>(); }
    ListTypeT GetListType() const { return GetElements().GetActiveListType(); }
    const ListItemCollectionC& GetList() const { return *GetElements().GetItemCollection(GetListType()); }
    /// Whether the lines of the page are chosen at a chainage.
    bool UsesChainage() const;
    StringC GetLineName(LineTypeT eLineType) const;

    void OnChainageEntered();
    void OnLinePicked();
    void OnSectionTapped(const GMP::Point3DC& oTap);
    /// False for a line that is not listed, or lacks the neighbours that the list needs.
    bool SelectListed(const ElementIdentityC& oLine);
    /// To the left or right in the section; without one, round the lines of the layer. Empty if there is none.
    ElementIdentityC FindNeighbour(int nDirection) const;
    void Step(int nDirection);
    void CutAgain();
    void MarkSection() const;
    void RefreshSelection();
    void ShowSelectionHint();

    bool m_bDefineMode;
};

} // namespace KVX
