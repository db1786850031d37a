/*
 * Traces each failed assertion as an error and records it in every live capture. Captures enter a
 * shared list on construction and leave it on destruction.
 */
#include "UTL_Verify.hpp"

#include "UTL_Trace.hpp"

namespace UTL {
namespace {

std::vector<AssertionCaptureC*>& GetCaptures()
{
    static auto& aCaptures = *new std::vector<AssertionCaptureC*>; // Destructors of statics assert too.
    return aCaptures;
}

} // namespace

void ReportAssertion(const char* szExpression, const char* szFile, int nLine)
{
    Trace(szFile, nLine, TL_Error, "Assertion failed: %s\n", szExpression);
    for (AssertionCaptureC* poCapture : GetCaptures())
        poCapture->m_aFailed.push_back({szExpression, szFile, nLine});
}

AssertionCaptureC::AssertionCaptureC()
{
    // The list keeps this object's address until the destructor takes it out.
    GetCaptures().push_back(this);
}

AssertionCaptureC::~AssertionCaptureC()
{
    std::erase(GetCaptures(), this);
}

std::vector<AssertionC> AssertionCaptureC::Take()
{
    // Hands over the failures and leaves the capture empty for the next ones.
    return std::exchange(m_aFailed, {});
}

} // namespace UTL
