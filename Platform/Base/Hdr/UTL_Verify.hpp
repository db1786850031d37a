#pragma once

#include <functional>
#include <string>
#include <vector>

/// Always evaluates the expression and yields whether it holds. A failure is reported to the log with expression,
/// file and line; it never aborts and never shows a dialog.
#define VERIFY(...) ::UTL::Verify(static_cast<bool>(__VA_ARGS__), #__VA_ARGS__, __FILE_NAME__, __LINE__)

namespace UTL {

struct AssertionC {
    std::string strExpression;
    std::string strFile;
    int nLine = 0;
};

void ReportAssertion(const char* szExpression, const char* szFile, int nLine);

inline bool Verify(bool bHolds, const char* szExpression, const char* szFile, int nLine)
{
    if (!bHolds)
        ReportAssertion(szExpression, szFile, nLine);
    return bHolds;
}

/// Collects the assertions that fail while it lives, for tests and scripts.
class AssertionCaptureC {
public:
    AssertionCaptureC();
    ~AssertionCaptureC();
    AssertionCaptureC(const AssertionCaptureC&) = delete;
    AssertionCaptureC& operator=(const AssertionCaptureC&) = delete;

    /// Those that failed since the last call.
    std::vector<AssertionC> Take();

private:
    friend void ReportAssertion(const char* szExpression, const char* szFile, int nLine);

    std::vector<AssertionC> m_aFailed;
};

} // namespace UTL
