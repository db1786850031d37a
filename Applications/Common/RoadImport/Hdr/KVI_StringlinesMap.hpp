#pragma once

#include "KVI_LayerHandler.hpp"
#include "Map/QAF_MapDialog.hpp"

namespace KVI {

/// The lines of a layer on a map. Of a road, the selection is the lines that are used, apart from the centreline; of a
/// track, it is just the line on which the context menu acts.
class StringlinesMapC : public QAF::MapDialogC {
public:
    using LineActionT = std::function<void(const LayerHandler::LineT&)>;

    StringlinesMapC(LayerHandler& oHandler, LineActionT fnShowProperties);

    void ShowRolesAndNames();

protected:
    void OnShow() override { ShowLayerState(); }

private:
    void CreateMenu(LineActionT fnShowProperties);
    void AddLineCommand(int nId, const StringC& strText, LineActionT fnAction, bool bAlsoForCenterline = true);
    void ShowLayerState();
    void OnMapEvent(int nEvent, int nLayerKind);
    void ClearLines();

    LayerHandler& m_oHandler;
    QAF::GraphicsLayerC& m_oGraphics;
    /// The line that was picked last, or null.
    LayerHandler::LineT m_spCurrent;
    int m_nSelectedCount = 0;
    OBS::ObserverC m_oMapObserver{this, &StringlinesMapC::OnMapEvent};
};

} // namespace KVI
