/*
 * Walks a started template and wraps the collection's reads and writes in the job access of QAF.
 * StartMeas sets the position, Step moves it in either direction, and StopMeas clears it together
 * with the recorded points. The position consists of indexes into the collection, with 255 for
 * none, so the methods that use it check it against the list first. Method and direction are asked
 * from the settings at each step, not kept from the start.
 */
#include "SXS_TemplateHelper.hpp"

#include "Jobs/QAF_WriteToJob.hpp"
#include "UTL_Verify.hpp"

namespace SXS {

void TemplateHelperC::SetDatabase(const ODM::DbDatabaseC& oJob)
{
    if (!VERIFY(oJob.IsOpen()))
        return;
    // Templates of another job must not be written into this one. Setting the same job again keeps
    // the held templates, with changes not yet written.
    if (m_oJob.IsOpen() && !(m_oJob == oJob)) {
        m_oCollection = TemplateCollectionC();
        m_bRead = false;
    }
    m_oJob = oJob;
    m_oCollection.SetDatabase(oJob);
}

SxsStatusE TemplateHelperC::ReadTemplates(bool bForceRead)
{
    if (m_bRead && !bForceRead)
        return Sxs_Ok;
    SxsStatusE eStatus = Sxs_Failed;
    if (!QAF::ReadFromJob([&] { eStatus = m_oCollection.ReadTemplates(); }))
        return Sxs_Failed;
    // Any other outcome, such as Sxs_NoDatabase, makes WriteTemplates refuse.
    m_bRead = eStatus == Sxs_Ok;
    return eStatus;
}

SxsStatusE TemplateHelperC::WriteTemplates()
{
    // Writing a list that was never read would replace the job's templates with an empty one.
    if (!VERIFY(m_bRead))
        return Sxs_Failed;
    SxsStatusE eStatus = Sxs_Failed;
    if (QAF::WriteToJob([&] { return (eStatus = m_oCollection.WriteTemplates()) == Sxs_Ok; }))
        return Sxs_Ok;
    // The collection may have succeeded although WriteToJob did not; that must not be returned as
    // Sxs_Ok.
    return eStatus == Sxs_Ok ? Sxs_Failed : eStatus;
}

SxsStatusE TemplateHelperC::WriteTemplateNameLastUsed()
{
    return QAF::WriteToJob([&] { m_oCollection.WriteTemplateNameLastUsed(); }) ? Sxs_Ok : Sxs_Failed;
}

void TemplateHelperC::ResetPosition()
{
    m_strTemplateName.Clear();
    m_ucTemplateIndex = m_ucElementIndex = m_ucNumOfElements = m_usCrossSectionNo = 255;
    m_vecSurveyElements.clear();
}

SxsStatusE TemplateHelperC::StartMeas(const StringC& strTemplateName)
{
    VERIFY(!m_bStarted);
    m_bStarted = true;
    // If the name is not found, the indexes stay at 255, and Step and GetCurrentElement fail.
    ResetPosition();
    SurveyElementC oStart;
    if (const SxsStatusE eStatus = GetStartElement(strTemplateName, oStart); eStatus != Sxs_Ok)
        return Sxs_Failed;
    m_strTemplateName = strTemplateName;
    m_ucTemplateIndex = oStart.m_ucTemplateIndex;
    m_ucElementIndex = oStart.m_ucElementIndex;
    m_ucNumOfElements = oStart.m_ucNumOfElements;
    m_usCrossSectionNo = 1;
    return Sxs_Ok;
}

SxsStatusE TemplateHelperC::StopMeas()
{
    VERIFY(m_bStarted);
    m_bStarted = false;
    ResetPosition();
    return Sxs_Ok;
}

/// Zigzag turns at every end; one way runs each cross section as the first.
bool TemplateHelperC::IsUpward() const
{
    // Zigzag from the forward end goes up in cross sections 1, 3, 5 and down in 2, 4; from the
    // backward end it is the reverse.
    const bool bOdd = m_usCrossSectionNo % 2 == 1;
    const bool bForward = m_poConfig->GetDirection() == SxsConfigModelC::DIRECTION_Forward;
    return m_poConfig->GetMethod() == SxsConfigModelC::METHOD_OneWay ? bForward : bForward == bOdd;
}

SxsStatusE TemplateHelperC::Step(bool bForward)
{
    if (!VERIFY(m_poConfig) || m_ucTemplateIndex >= m_oCollection.m_vecTemplates.size() || m_ucElementIndex == 255)
        return Sxs_Failed;
    const int nCount = static_cast<int>(m_oCollection.m_vecTemplates[m_ucTemplateIndex].m_vecElements.size());
    const int nLast = nCount - 1;
    const bool bZigzag = m_poConfig->GetMethod() != SxsConfigModelC::METHOD_OneWay;
    int nIndex = static_cast<int>(m_ucElementIndex);
    // The direction in which this step goes along the template.
    const bool bUp = IsUpward() == bForward;
    // A step back runs against the cross section: down where it goes up, and up where it goes
    // down.
    const int nTarget = bUp ? nIndex + 1 : nIndex - 1;
    if (nTarget >= 0 && nTarget <= nLast) {
        m_ucElementIndex = static_cast<unsigned>(nTarget);
        return Sxs_Ok;
    }
    // Past the end, zigzag keeps the index. Four elements from the forward end give 0 1 2 3, then
    // 3 2 1 0 in cross section 2; one way gives 0 1 2 3 and again 0 1 2 3.
    if (bForward) {
        ++m_usCrossSectionNo;
        if (!bZigzag)
            nIndex = bUp ? 0 : nLast;
    } else {
        // Before the first element of the first cross section there is nothing: the position
        // stays, and this is no failure.
        if (m_usCrossSectionNo <= 1)
            return Sxs_Ok;
        --m_usCrossSectionNo;
        // One way enters the former cross section at its far end: back from index 0 of cross
        // section 2 leads to index 3 of cross section 1, with four elements.
        if (!bZigzag)
            nIndex = bUp ? 0 : nLast;
    }
    // In an empty template nLast is -1, which must not become an unsigned index.
    m_ucElementIndex = static_cast<unsigned>(std::max(nIndex, 0));
    return Sxs_Ok;
}

SxsStatusE TemplateHelperC::GetCurrentElement(SurveyElementC& oElement) const
{
    // A count other than the one at the start means that the template was changed meanwhile, and
    // the index may mean another element.
    if (m_ucTemplateIndex >= m_oCollection.m_vecTemplates.size() ||
        m_oCollection.m_vecTemplates[m_ucTemplateIndex].m_vecElements.size() != m_ucNumOfElements ||
        m_ucElementIndex >= m_ucNumOfElements)
        return Sxs_Failed;
    // An element recorded in this run comes back with its point; otherwise it is made up from the
    // position, without one.
    const auto itRecorded = std::ranges::find(m_vecSurveyElements, m_ucElementIndex, &SurveyElementC::m_ucElementIndex);
    if (itRecorded != m_vecSurveyElements.end()) {
        oElement = *itRecorded;
        return Sxs_Ok;
    }
    oElement = {m_strTemplateName, m_ucTemplateIndex, m_ucElementIndex, m_ucNumOfElements, {}};
    return Sxs_Ok;
}

SxsStatusE TemplateHelperC::SetCurrentElement(const SurveyElementC& oElement)
{
    // Keeps at most one record for an index, which the search in GetCurrentElement relies on.
    const auto itOld =
        std::ranges::find(m_vecSurveyElements, oElement.m_ucElementIndex, &SurveyElementC::m_ucElementIndex);
    if (itOld != m_vecSurveyElements.end())
        m_vecSurveyElements.erase(itOld);
    m_vecSurveyElements.push_back(oElement);
    return Sxs_Ok;
}

SxsStatusE TemplateHelperC::GetStartElement(const StringC& strTemplateName, SurveyElementC& oElement) const
{
    TemplateC oTemplate;
    unsigned ucIndex = 255;
    if (m_oCollection.FindTemplate(strTemplateName, oTemplate, &ucIndex) != Sxs_Ok || ucIndex == 255)
        return Sxs_NotFound;
    if (!VERIFY(!oTemplate.m_vecElements.empty()) || !VERIFY(m_poConfig))
        return Sxs_Failed;
    const auto ucCount = static_cast<unsigned>(oTemplate.m_vecElements.size());
    // With five elements, backward starts at index 4 and forward at 0.
    const bool bForward = m_poConfig->GetDirection() != SxsConfigModelC::DIRECTION_Backward;
    oElement = {strTemplateName, ucIndex, bForward ? 0 : ucCount - 1, ucCount, {}};
    return Sxs_Ok;
}

SxsStatusE TemplateHelperC::GetTemplateElement(TemplateElementC& oElement, unsigned ucTemplateIndex,
                                               unsigned ucElementIndex) const
{
    // The unset index 255 is caught here like any other that lies beyond the list.
    if (ucTemplateIndex >= m_oCollection.m_vecTemplates.size() ||
        ucElementIndex >= m_oCollection.m_vecTemplates[ucTemplateIndex].m_vecElements.size())
        return Sxs_OutOfRange;
    oElement = m_oCollection.m_vecTemplates[ucTemplateIndex].m_vecElements[ucElementIndex];
    return Sxs_Ok;
}

} // namespace SXS
