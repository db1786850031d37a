#pragma once

#include "GUI_ListCtrl.hpp"
#include "GUI_Tabs.hpp"
#include "SXS_TemplateHelper.hpp"

namespace SXS {

/// What the template screens share: the walker with the job's templates, and whether those in memory differ from
/// the job's.
class TemplateModelC : public GUI::ModelC {
public:
    explicit TemplateModelC(TemplateHelperC& oHelper) : m_oHelper(oHelper) {}

    TemplateHelperC& GetTemplateHelper() const { return m_oHelper; }
    TemplateCollectionC& GetCollection() const { return m_oHelper.GetTemplateCollection(); }
    SxsConfigModelC& GetConfigModel() const { return *m_oHelper.GetConfigModel(); }

    bool m_bChanged = false;

private:
    TemplateHelperC& m_oHelper;
};

/// The templates of the job: one is chosen to survey with, and they are created, edited, copied and deleted. The
/// changes reach the job, all at once, when the screen is left.
class TemplatesManagementControllerC : public GUI::ControllerC {
public:
    explicit TemplatesManagementControllerC(UTL::RefPtrC<TemplateModelC> poModel);

    void OnF1Pressed() override;

protected:
    void OnActivate() override;
    bool CanClose(bool bAsked) override;
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    enum ChildT { CTL_TemplateNew = 1, CTL_TemplateEdit, CTL_TemplateCopy };

    void FillList(const StringC& strSelect = {});
    void UpdateFunctionKeys();
    const TemplateC* GetSelected() const;
    void OpenEditor(ChildT eChild);
    void Delete();
    /// False, after a message, if the job could not take them: the changes stay in memory.
    bool WriteIfChanged();

    UTL::RefPtrC<TemplateModelC> m_poModel;
    GUI::ListMultiColCtrlC* m_poList;
    StringC m_strEditedName;
};

} // namespace SXS
