#pragma once

#include "Start/QAF_ComboLineFactory.hpp"
#include "Start/QAF_Commands.hpp"

#include <memory>
#include <vector>

namespace KVX {

/// The same in every build, unlike the other extras.
constexpr int CMD_ID_COGO_RAIL = 5091;

/// Whether an extras command can run on what has been measured and defined so far. Without a method none can.
class ExtraMenuExecTesterC : public QAF::DefaultExecuteTesterC {
public:
    bool CanExecute() const override;
};

/// Offers the extras commands of this build, and the stock line for road jobs, for as long as it exists. Each build
/// has one as a load-time object.
class ExtrasCommandsC {
public:
    ExtrasCommandsC();
    ~ExtrasCommandsC();

private:
    std::vector<std::unique_ptr<QAF::CommandFactoryI>> m_apoFactories;
    std::unique_ptr<QAF::ComboLineFactoryI> m_poRoadJobLine;
};

} // namespace KVX
