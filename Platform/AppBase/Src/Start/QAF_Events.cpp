/*
 * Hands out one subject, built at the first call and the same object for each later caller.
 */
#include "Start/QAF_Events.hpp"

namespace QAF {

OBS::SubjectC& GetApplicationEvents()
{
    static OBS::SubjectC s_oSubject;
    return s_oSubject;
}

} // namespace QAF
