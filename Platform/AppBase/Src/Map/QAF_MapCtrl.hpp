#pragma once

#include "Map/QAF_MapDialog.hpp"

namespace QAF {

/// The drawing of a map dialog: it paints the layers and takes the surveyor's gestures.
class MapDialogC::CtrlC : public GUI::DrawCtrlC {
public:
    explicit CtrlC(MapDialogC& oMap);

    void Describe(GUI::ScreenControlC& oCtrl) override;
    bool HandleInput(const GUI::InputC& oInput) override;

protected:
    void Draw(GUI::CanvasC& oCanvas) override;
    std::vector<GUI::ScreenValueC> DescribeValues() override;
    void OnHidden() override { m_oMap.m_oMenu.Close(); }

private:
    /// The layers on show, lowest first.
    std::vector<LayerC*> GetDrawnLayers() const;
    std::vector<GUI::ScreenMapItemC> ListItems() const;
    bool PickItem(int nIndex);
    StringC DescribeSelection() const;

    MapDialogC& m_oMap;
    int m_nPoints = 0;
    int m_nLines = 0;
    /// Of the frame drawn last.
    std::vector<StringC> m_astrSelected;
};

} // namespace QAF
