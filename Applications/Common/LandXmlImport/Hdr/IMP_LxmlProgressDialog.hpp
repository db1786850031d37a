#pragma once

#include "GUI_Message.hpp"
#include "LandXmlToKbz_Converter.hpp"

namespace IMP {

using ConverterT = LandXmlToKbz::ConverterI;

/// What a run has put into its jobs.
struct CountsC {
    int nPoints = 0;
    int nLines = 0;
    int nAreas = 0;
    int nAlignments = 0;
    int nSurfaces = 0;
};

/// Follows one conversion, and adds what it stores to the counts that it was given. Cancel stops the converter, which
/// then leaves its job as it was.
class LxmlProgressDialogC : public GUI::ProgressDialogC, public ConverterT::ProgressI {
public:
    LxmlProgressDialogC(const StringC& strTitle, const CountsC& oCounts, ConverterT& oConverter)
        : ProgressDialogC(strTitle, true), m_oCounts(oCounts), m_oConverter(oConverter)
    {
    }

    void SetStepCount(int nSteps) { m_nTotal = nSteps; }
    const CountsC& GetCounts() const { return m_oCounts; }

    void Start(ConverterT::KindE eKind) override;
    void Step(ConverterT::EventE eEvent, int nValue) override;

private:
    CountsC m_oCounts;
    ConverterT& m_oConverter;
    ConverterT::KindE m_eKind = ConverterT::CK_Road;
    int m_nTotal = 0;
    int m_nPosition = 0;
};

} // namespace IMP
