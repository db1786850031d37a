#pragma once

namespace QAF {

/// The command that opens the controller's units, display and sound settings, from any screen. They hold for every
/// application and take effect on OK.
constexpr int CMD_CONF_DSP_AUDIO_TXT_ID = 950;

} // namespace QAF
