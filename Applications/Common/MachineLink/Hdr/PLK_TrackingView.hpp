#pragma once

#include "GUI_Dialog.hpp"
#include "PLK_ComLink.hpp"
#include "SDI_TpsData.hpp"

#include <optional>

namespace PLK {

/// What a tracking screen shows of its application.
class TrackingSourceI {
public:
    virtual ~TrackingSourceI() = default;
    /// Notified whenever anything shown has changed.
    virtual const OBS::SubjectC& GetChanges() const = 0;
    virtual const ComLinkC* GetPeerLink() const = 0;
    virtual StringC DescribeState() const = 0;
    /// The last measurement that went to the peer, and the prism's position from it.
    virtual const std::optional<SDI::TPSMeasDataC>& GetLastMeasurement() const = 0;
    virtual const SDI::PositionC& GetLastPoint() const = 0;
};

/// Which distance a tracking screen shows, and whether its coordinates follow the surveyor's order or stand easting
/// first.
struct TrackingLayoutC {
    bool bHorizontalDistance = false;
    bool bCoordinateOrder = false;
};

/// The live values of a tracking: the link, the state, whatever the application adds, and the last measurement that
/// went to the peer, as the instrument read it, with the prism's position.
class TrackingDialogC : public GUI::DialogC {
public:
    /// The peer's name labels the link's line.
    TrackingDialogC(TrackingSourceI& oSource, const StringC& strPeer, TrackingLayoutC oLayout = {});

protected:
    void UpdateFromModel() override;
    /// Lines after the state.
    virtual void AddStatusLines() {}
    /// Lines after the measurement.
    virtual void AddTrailingLines() {}
    /// A line of the view. The lines of the last refresh serve again while they come in the same order, so that a link
    /// that brings message after message keeps one set of controls rather than making a new one each time.
    GUI::ComboLineCtrlC& AddOutput(GUI::InputKindT eKind, const StringC& strLabel);

    TrackingSourceI& m_oSource;

private:
    struct LineC {
        GUI::InputKindT eKind;
        StringC strLabel;
        GUI::ComboLineCtrlC* poCtrl;
    };

    /// Deletes the lines from that one on.
    void DeleteLinesFrom(std::size_t nFirst);

    std::vector<LineC> m_aoLines;
    std::size_t m_nNextLine = 0;
    StringC m_strPeer;
    TrackingLayoutC m_oLayout;
    OBS::ObserverC m_oChangeObserver{[this](int, int) { Refresh(); }};
    OBS::ObserverC m_oDisplayObserver{[this](int, int) { Refresh(); }};
};

} // namespace PLK
