/*
 * Raises nExtensions during static initialisation, so loading the code is enough to be counted.
 */
#include "Probe.hpp"

namespace {

[[maybe_unused]] const int s_nRegistered = ++PROBE::CountersC::Instance().nExtensions;

} // namespace
