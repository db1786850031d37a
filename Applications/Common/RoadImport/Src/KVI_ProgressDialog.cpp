/*
 * Shows the phase of an import as a text and its progress as the share of the expected events that
 * are done.
 */
#include "KVI_ProgressDialog.hpp"

#include "KVI_Texts.hpp"

namespace KVI {

ProgressDialogC::ProgressDialogC(CNV::StatusE ePhase)
    : CNV::ProgressDialogC(T_IMPORT_ROAD, ePhase != CNV::PS_WritingJob)
{
    // Named with its class, since a constructor does not reach an override in a derived class.
    ProgressDialogC::SetStatus(ePhase);
    SetPercent(0);
}

void ProgressDialogC::SetStatus(CNV::StatusE eStatus)
{
    switch (eStatus) {
    case CNV::PS_Reading: return SetText(I_READING);
    case CNV::PS_Converting: return SetText(I_CONVERTING);
    case CNV::PS_ReadingSections: return SetText(I_READING_SECTIONS);
    case CNV::PS_LinkingVertices: return SetText(I_LINKING_VERTICES);
    case CNV::PS_WritingJob: return SetText(I_WRITING_JOB);
    default: return;
    }
}

void ProgressDialogC::Step(LandXmlToKbz::ConverterI::EventE eEvent, int nValue)
{
    // An event that meets both conditions counts once. With 4 events the second step gives 2 of 4,
    // and std::max keeps the divisor at 1 when no events are expected.
    if (nValue == LandXmlToKbz::ConverterI::FINISHED || eEvent == LandXmlToKbz::ConverterI::EV_CrossSection)
        SetFraction(++m_nDone, std::max(m_nEvents, 1));
}

} // namespace KVI
