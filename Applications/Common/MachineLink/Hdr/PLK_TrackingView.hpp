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

    TrackingSourceI& m_oSource;

private:
    StringC m_strPeer;
    TrackingLayoutC m_oLayout;
    OBS::ObserverC m_oChangeObserver{[this](int, int) { Refresh(); }};
    OBS::ObserverC m_oDisplayObserver{[this](int, int) { Refresh(); }};
};

} // namespace PLK
