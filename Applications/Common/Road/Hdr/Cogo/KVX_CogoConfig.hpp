#pragma once

#include "GUI_Controller.hpp"

namespace KVX {

/// How the COGO tool names the points that it stores.
struct CogoConfigC {
    /// These are stored.
    enum IdModeT { ID_Same, ID_Prefix, ID_Suffix };

    IdModeT eMode = ID_Prefix;
    StringC strAffix = "COGO";

    static CogoConfigC Load();
    bool Store() const;

    /// An id that leaves no room for the affix loses its first characters.
    StringC MakeStorePointId(const StringC& strId) const;
};

class CogoConfigControllerC : public GUI::ControllerC {
public:
    CogoConfigControllerC();

protected:
    void OnLeave(int nExitCode) override;

private:
    CogoConfigC m_oConfig = CogoConfigC::Load();
};

} // namespace KVX
