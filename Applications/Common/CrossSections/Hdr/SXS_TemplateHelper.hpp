#pragma once

#include "ODM_Point.hpp"
#include "SXS_ConfigModel.hpp"
#include "SXS_Template.hpp"

namespace SXS {

/// A place in the walk: an element of a template, and the point measured there in this run, if any.
struct SurveyElementC {
    StringC m_strTemplateName;
    unsigned m_ucTemplateIndex = 255;
    unsigned m_ucElementIndex = 255;
    unsigned m_ucNumOfElements = 255;
    ODM::PointRefC m_oRefMeas;

    bool IsValid() const { return m_ucTemplateIndex != 255 && m_ucElementIndex != 255; }
};

/// Walks the started template element by element and cross section after cross section: zigzag, where the end
/// element of one cross section is the first of the next, or always the same way; from either end. It owns the
/// job's templates, and reads and writes them.
class TemplateHelperC {
public:
    void SetDatabase(const ODM::DbDatabaseC& oJob);
    const ODM::DbDatabaseC& GetDatabase() const { return m_oJob; }
    void SetConfigModel(SxsConfigModelC* poModel) { m_poConfig = poModel; }
    SxsConfigModelC* GetConfigModel() const { return m_poConfig; }
    TemplateCollectionC& GetTemplateCollection() { return m_oCollection; }
    unsigned GetNumOfTemplates() const { return m_oCollection.GetNumOfTemplates(); }

    /// Reads the job's templates unless that has been done. A failure is shown, and leaves them unread.
    SxsStatusE ReadTemplates(bool bForceRead = false);
    /// Writes them all back, or nothing: refused unless they have been read. A failure is shown.
    SxsStatusE WriteTemplates();
    /// The name of the template last chosen.
    SxsStatusE WriteTemplateNameLastUsed();

    bool IsStarted() const { return m_bStarted; }
    SxsStatusE StartMeas(const StringC& strTemplateName);
    SxsStatusE StopMeas();
    SxsStatusE NextElement() { return Step(true); }
    SxsStatusE PreviousElement() { return Step(false); }
    /// The cross section, 1 for the first.
    unsigned GetCrossSectionNo() const { return m_usCrossSectionNo; }

    SxsStatusE GetCurrentElement(SurveyElementC& oElement) const;
    /// Records the element with its point, in place of an earlier one of its index.
    SxsStatusE SetCurrentElement(const SurveyElementC& oElement);
    /// Where a template that is not started would start.
    SxsStatusE GetStartElement(const StringC& strTemplateName, SurveyElementC& oElement) const;
    SxsStatusE GetTemplateElement(TemplateElementC& oElement, unsigned ucTemplateIndex, unsigned ucElementIndex) const;

private:
    void ResetPosition();
    SxsStatusE Step(bool bForward);
    bool IsUpward() const;

    TemplateCollectionC m_oCollection;
    ODM::DbDatabaseC m_oJob;
    bool m_bRead = false;
    SxsConfigModelC* m_poConfig = nullptr;
    StringC m_strTemplateName;
    unsigned m_ucTemplateIndex = 255;
    unsigned m_ucElementIndex = 255;
    unsigned m_ucNumOfElements = 255;
    unsigned m_usCrossSectionNo = 255;
    std::vector<SurveyElementC> m_vecSurveyElements;
    bool m_bStarted = false;
};

} // namespace SXS
