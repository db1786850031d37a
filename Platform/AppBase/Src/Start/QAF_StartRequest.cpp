/*
 * Keeps one start request for the process; clearing assigns an empty value to it, so references
 * from Current stay valid.
 */
#include "Start/QAF_StartRequest.hpp"

namespace QAF {

StartRequestC& StartRequestC::Current()
{
    static StartRequestC s_oRequest;
    return s_oRequest;
}

void StartRequestC::Clear()
{
    Current() = {};
}

} // namespace QAF
