#pragma once

#include "CPI_Sensor.hpp"
#include "Jobs/QAF_JobHelper.hpp"
#include "OBS_Observer.hpp"
#include "ODM_Database.hpp"
#include "Settings/QAF_AppConfigModel.hpp"

#include <array>

namespace CPI {
class ConfigSetArchiveC;
}

namespace KVE {

inline constexpr int APPLICATION = 10120;

/// The editor's settings, set 1 of the application in the archive, and the choices it remembers. Screens read and
/// write the items directly, and mark the model modified when they change a stored one.
class ConfigModelC : public QAF::AppConfigModelC {
public:
    static constexpr int SET_NUMBER = 1;
    static constexpr std::uint32_t VERSION = 3;
    /// Announced on GetChangeSubject when the grade display changed.
    static constexpr int EV_GradeFormat = 1001;

    enum CheckModeE { CM_Both = 1, CM_Horizontal = 2, CM_Vertical = 3, CM_None = 4 };
    /// The most that the page takes as a tangency tolerance, and that is taken back from the archive (radians).
    static constexpr double MAX_TOLERANCE = 0.785398;
    enum GradeFormatE { GF_Ratio = 1, GF_Percent = 2 };
    enum ContentE { CC_Alignments = 1, CC_Horizontal = 2, CC_WithTemplates = 3 };

    ConfigModelC();

    /// Every stored item but the devices, the last design file and the job description.
    void SetDefaultValues() override;
    /// Reads set 1; without an entry the defaults apply.
    void Load();
    /// Writes set 1 when the model is marked modified, and clears the mark.
    bool StoreIfModified();
    void ReadConfigData(CPI::ConfigSetArchiveC& oArchive);
    /// Version 1 entries lack the two editing flags, version 2 ones the form of K values and the last kinds.
    void WriteConfigData(CPI::ConfigSetArchiveC& oArchive, std::uint32_t ulVersion = VERSION) const;

    void SetModified(bool bModified = true) { m_bModified = bModified; }
    bool IsModified() const { return m_bModified; }
    OBS::SubjectC& GetChangeSubject() { return m_oChangeSubject; }
    bool HorizontalCheck() const { return m_nCheckMode == CM_Both || m_nCheckMode == CM_Horizontal; }
    bool VerticalCheck() const { return m_nCheckMode == CM_Both || m_nCheckMode == CM_Vertical; }

    // Stored, in the order of the entry.
    CPI::DeviceT m_lMemoryDevice = CPI::MD_Local;
    StringC m_strRoadFile;
    CPI::DeviceT m_lJobMemoryDevice = CPI::MD_Local;
    ODM::DbJobC m_oJobInfo;
    int m_nCheckMode = CM_Both;
    double m_dHzTangentTol = 4.848e-05;
    double m_dVtTangentTol = 4.848e-05;
    int m_nGradeFormat = GF_Ratio;
    bool m_bVerticalByPVI = false;
    bool m_bHorizontalByPI = false;
    bool m_bConfirmElement = true;
    int m_nHzStraightMethod = 1;
    int m_nHzCurveMethod = 4;
    int m_nHzClothoidMethod = 4;
    int m_nHzClothoidMethod2 = 4;
    int m_nHzParabolaMethod = 4;
    int m_nHzParabolaMethod2 = 4;
    int m_nHzBlossMethod = 4;
    int m_nHzBlossCurveMethod = 7;
    int m_nVtStraightMethod = 1;
    int m_nVtParabolaMethod = 3;
    int m_nVtCurveMethod = 7;
    std::array<int, 16> m_anPIMethods{2, 4, 4, 4, 4, 4, 7, 7, 4, 4, 7, 7, 4, 4, 7, 7};
    int m_nPVIParabolaMethod = 1;
    int m_nPVICurveMethod = 2;
    int m_nTask = 1;
    int m_nConvContent = CC_WithTemplates;
    int m_nDesignKind = 1;
    int m_nVertexInputMethod = 1;
    double m_dTemplateViewScale = 1.0;
    unsigned m_nVertexListConfig = 0;
    int m_nVtViewMode = 0;
    int m_nImportValue1 = 1;
    int m_nImportValue2 = CPI::MD_Local;
    std::array<StringC, 4> m_astrImportTexts;
    /// Since version 3: K values as held (1), or per per cent of grade change (2); the kinds of the PI and the PVI
    /// entered last.
    int m_nKValueUnit = 1;
    int m_nPIType = 1;
    int m_nPVIType = 1;

    int& PIClothoidCurveClothoidMethod() { return m_anPIMethods[7]; }

    // Not stored.
    QAF::JobHelperC m_oMeasJobHelper;
    bool m_bSingleLayer = false;
    int m_nPIDialogMode = 1;
    int m_nPVIDialogMode = 1;
    /// 2 while the template being edited uses its reference height, so that vertices show and take heights; else 1.
    int m_nHeightMode = 1;

private:
    OBS::SubjectC m_oChangeSubject;
    bool m_bModified = false;
};

} // namespace KVE
