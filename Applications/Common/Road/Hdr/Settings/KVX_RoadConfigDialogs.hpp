#pragma once

#include "GUI_Dialog.hpp"

namespace KVX {

/// The controls of a settings page, in order. The id of each is that of the item which it edits.
class ConfiguratorControlsC {
public:
    struct ControlC {
        int nId = 0;
        bool bIndent = false; ///< It depends on the one above.
    };

    ConfiguratorControlsC(std::initializer_list<ControlC> aoControls = {}) : m_aoControls(aoControls) {}

    void AddControl(int nId, bool bIndent = false) { m_aoControls.push_back({nId, bIndent}); }
    const std::vector<ControlC>& GetControls() const { return m_aoControls; }

private:
    std::vector<ControlC> m_aoControls;
};

// The road's lists
ConfiguratorControlsC RoadConfigGraphicsControls();
ConfiguratorControlsC RoadConfigDesignControls();
ConfiguratorControlsC RoadConfigQualityControls();
ConfiguratorControlsC RoadConfigTpsControls();

/// A settings page only makes its controls; the controller fills, stores, shows and hides them.
class BaseConfigDialogC : public GUI::DialogC {
public:
    BaseConfigDialogC(int nPanel, ConfiguratorControlsC oControls);

protected:
    /// Null for an id that the page does not know. Tunnel and rail make their own, and pass the rest on.
    virtual std::unique_ptr<GUI::BaseCtrlC> CreateControl(int nId) = 0;
    void CreateCtrls() override;

private:
    ConfiguratorControlsC m_oControls;
};

class GraphicsPageDialogC : public BaseConfigDialogC {
public:
    explicit GraphicsPageDialogC(ConfiguratorControlsC oControls = RoadConfigGraphicsControls());

protected:
    std::unique_ptr<GUI::BaseCtrlC> CreateControl(int nId) override;
};

class DesignPageDialogC : public BaseConfigDialogC {
public:
    explicit DesignPageDialogC(ConfiguratorControlsC oControls = RoadConfigDesignControls());

protected:
    std::unique_ptr<GUI::BaseCtrlC> CreateControl(int nId) override;
};

class QualityPageDialogC : public BaseConfigDialogC {
public:
    explicit QualityPageDialogC(ConfiguratorControlsC oControls = RoadConfigQualityControls());

protected:
    std::unique_ptr<GUI::BaseCtrlC> CreateControl(int nId) override;
};

class TpsPageDialogC : public BaseConfigDialogC {
public:
    explicit TpsPageDialogC(ConfiguratorControlsC oControls = RoadConfigTpsControls());

protected:
    std::unique_ptr<GUI::BaseCtrlC> CreateControl(int nId) override;
};

} // namespace KVX
