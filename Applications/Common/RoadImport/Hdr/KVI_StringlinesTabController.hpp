#pragma once

#include "GUI_Tabs.hpp"
#include "KVI_LayerHandler.hpp"

namespace KVI {

/// The lines of one layer in a table and on a map. It closes with OK only once the layer has its centreline.
class StringlinesTabController : public GUI::TabbedControllerC {
public:
    /// A rail layer has a title of its own.
    StringlinesTabController(CNV::LayerElmC& oLayer, const CNV::AlignmentCollectionT& aspAlignments,
                             const StringC& strTitle);

    void OnF1Pressed() override;

protected:
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    LayerHandler m_oHandler;
};

} // namespace KVI
