#pragma once

#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Jobs/QAF_FileLine.hpp"
#include "Run/EXP_Export.hpp"
#include "Run/EXP_StyleSheet.hpp"
#include "Settings/QAF_AppConfigModel.hpp"

namespace EXP {

enum ExportModeT { EM_LandXml, EM_StyleSheet };

/// What the export remembers from one start to the next. The units are not among it: they are the surveyor's own,
/// except until the settings have first been stored.
class LxmlConfigModelC : public QAF::AppConfigModelC {
public:
    LxmlConfigModelC();

    /// Leaves the units alone once the model has been loaded.
    void SetDefaultValues() override;
    /// A style sheet gets all that there is, in LandXML 1.2, metres and radians.
    void SetStyleSheetDefaults();

    SettingsC oSettings;
    QAF::ExportFolderT eDirectoryKind = QAF::EF_Data;
    CPI::DeviceT eExportDevice = CPI::MD_Local;
    /// False while a road, rail or tunnel job is chosen, which needs the maker's block.
    bool bVersionEditable = true;
};

/// What the surveyor has chosen on the export screen.
class LxmlModelC : public GUI::ModelC {
public:
    explicit LxmlModelC(ExportModeT eMode) : m_eMode(eMode) {}

    bool IsStyleSheetMode() const { return m_eMode == EM_StyleSheet; }
    LxmlConfigModelC& GetConfigModel() const { return *m_poConfig; }

    const StringC& GetStyleSheetName() const { return m_strStyleSheetName; }
    /// Reads the sheet's extension and description. Empty is none.
    void SetStyleSheetName(const StringC& strName);
    const StringC& GetStyleSheetDescription() const { return m_oStyleSheet.strDescription; }

    /// Empty while there is no style sheet to tell it.
    StringC GetFileExtension() const;
    /// The name with that extension in place of its own.
    StringC CompleteFileName(const StringC& strName) const;

    StringC GetOutputPath() const;
    RequestC GetRequest() const;

    ODM::DbDatabaseInfoC oJob; ///< empty if there is none
    StringC strOutputFileName;

private:
    ExportModeT m_eMode;
    UTL::RefPtrC<LxmlConfigModelC> m_poConfig{new LxmlConfigModelC};
    StringC m_strStyleSheetName;
    StyleSheetInfoC m_oStyleSheet;
};

} // namespace EXP
