#pragma once

#include "DDN_Model.hpp"
#include "GUI_Application.hpp"
#include "GUI_MenuDialog.hpp"
#include "Points/QAF_DMPointEdit.hpp"
#include "Points/QAF_IdGenerator.hpp"

namespace DDN {

/// The key-in. Under 12301 its menu offers each screen and data management; under 12302 it goes straight into the
/// polyline and ends with it.
class DMDataNewApplC : public GUI::ApplicationC {
public:
    enum ControllerT {
        CTL_POINT_NEW = 1,
        CTL_LINE_METHOD,
        CTL_ARC_METHOD,
        CTL_POLYLINE_METHOD,
        CTL_EXTEND_LINE,
        CTL_DATA_MANAGEMENT
    };

    explicit DMDataNewApplC(int nStartNumber);

    DMDataNewModelC& GetDataNewModel() { return *m_poModel; }
    bool IsPolylineStart() const { return m_poModel->GetStartNumber() == POLYLINE_START; }
    /// Starts a screen of the menu, or another start of one.
    void OnMenuSelection(int nId);

    static constexpr int POLYLINE_START = 12302;

protected:
    void OnActivate() override;
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    bool RunController(int nId);
    std::unique_ptr<GUI::ControllerC> CreateController(int nId);

    UTL::RefPtrC<DMDataNewModelC> m_poModel;
};

/// The key-in's menu.
class DMDataNewMenuC : public GUI::MenuDialogC {
public:
    explicit DMDataNewMenuC(DMDataNewApplC& oApplication);

protected:
    void OnMenuChoice(int nId) override { m_oApplication.OnMenuSelection(nId); }

private:
    DMDataNewApplC& m_oApplication;
};

/// The platform's new point, into the key-in's data job, with ids that count up and a key that stores and goes on.
class DMPointNewControllerC : public QAF::DMPointNewControllerC {
public:
    explicit DMPointNewControllerC(DMDataNewModelC& oModel);

    void OnF1Pressed() override { Store(false); }

private:
    DMPointNewControllerC(DMDataNewModelC& oModel, std::unique_ptr<QAF::IdGeneratorC> poIds);
    void Store(bool bAnother);

    DMDataNewModelC& m_oModel;
    std::unique_ptr<QAF::IdGeneratorC> m_poIds;
};

/// The point ids that the key-in proposes: those of the active sensor's sequence, or of the auxiliary points.
std::unique_ptr<QAF::IdGeneratorC> MakePointIdGenerator(DMDataNewModelC& oModel, bool bAuxiliary = false);

} // namespace DDN
