#pragma once

namespace KVX {

/// The ids of the extras commands of all builds lie in this range.
enum : int { CMD_ID_ENGINEERING_FIRST = 5000, CMD_ID_ENGINEERING_LAST = 5099 };

/// This build's extras commands have the ids that follow this one, so that road, rail and tunnel can be loaded side by
/// side. It is all that the builds of one sensor differ in; each folder of Builds defines it.
extern const int CMD_ID_DO_NOTHING;

} // namespace KVX
