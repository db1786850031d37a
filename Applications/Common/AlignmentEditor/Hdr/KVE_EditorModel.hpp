#pragma once

#include "GMP_Segment.hpp"
#include "GUI_Model.hpp"
#include "KVE_ConfigModel.hpp"
#include "KVE_XSection.hpp"
#include "ODM_Point.hpp"
#include "QPX_Reference.hpp"
#include "QPX_RowData.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace KVE {

class ChainageComboLineC;
class FileListIteratorC;
class SegmentListIteratorC;
class VertexRowDataC;

/// The result of the last design check.
struct CheckErrorC {
    enum SubjectE { SUB_Templates = 0, SUB_Vertical = 4, SUB_Horizontal = 5 };
    enum RangeE { RR_Inside = 1, RR_Horizontal = 2, RR_Vertical = 3, RR_Both = 4 };

    bool bCheckFailed = false;
    bool bEditRequested = false;
    std::uint16_t nIndex = 0; ///< the element after the break, or the template entry
    double dValue = 0.0;      ///< the gap or the difference of direction
    int nSubject = SUB_Vertical;
    int nRangeResult = RR_Inside;
};

/// The one model of the alignment editor: the design under edit, what the screens work on, the copies of what is
/// being edited, and the services that many screens share. The design is a centre line that owns its profile; an
/// element is always edited on a copy.
///
/// Chainages in the alignment are continuous; the screens show them through the station equations.
class KVEditorModelC : public GUI::ModelC {
public:
    enum DesignStateE {
        DES_Menu = 1,
        DES_Horizontal = 2,
        DES_Vertical = 3,
        DES_Templates = 4,
        DES_CrossSections = 5,
        DES_Equations = 6,
        DES_Conversion = 7
    };
    /// Announced on GetNotifier when a chainage line needs the equations to settle a chainage.
    static constexpr int EV_EquationsRequest = 1;

    KVEditorModelC();
    ~KVEditorModelC() override;

    ConfigModelC* GetConfigModel() const { return m_oConfigHandler.get(); }
    void SetConfigModel(ConfigModelC* poConfig) { m_oConfigHandler = poConfig; }
    OBS::SubjectC& GetNotifier() { return m_oNotifier; }

    /// The alignment that the design state names: the plan in DES_Horizontal, else the profile.
    QPX::QpxReference2DC* GetCurrentAlignment() const;
    /// A new empty centre line when there is none.
    QPX::QpxReference3DC& EnsureCenterLine();

    /// The stationing of a continuous chainage.
    double GetEquationChainage(double dChainage) const;
    /// At the end of the element before the selected row; 0 on the start row.
    double GetPreviousEndDirection() const;
    bool GetPreviousEndRadius(double& dRadius, bool& bClockwise) const;
    /// Back to the element in the alignment, or to a start point alone for a new element. 0 on success.
    int ResetSegmentCopy();
    /// Whether the surveyor keeps the computed end of the copy; true at once when he is not asked.
    bool ConfirmElementEnd() const;
    bool AskYesNo() const;
    /// The grid position of a job point, heights included when it has one.
    bool GetPointPosition(const ODM::PointRefC& oPoint, GMP::Point3DC& oPosition, bool bConvertToGrid) const;
    /// The grid position of a point chosen from the job or measured for a line, read in a transaction of its own:
    /// false for no point, and with a message when it cannot be read.
    bool ReadChosenPoint(const ODM::PointRefC& oPoint, GMP::Point3DC& oPosition) const;
    /// The height of such a point. A point without one is named in a message and gives false, so that the line keeps
    /// the value that it shows.
    bool ReadChosenHeight(const ODM::PointRefC& oPoint, double& dHeight) const;
    /// What a line takes of such a point: its height alone, with the plan position left empty, or its position.
    bool ReadChosenPosition(const ODM::PointRefC& oPoint, bool bHeightOnly, GMP::Point3DC& oPosition) const;
    /// Asked at each fault that the alignment check finds, a gap or a kink; true ends the check there.
    using FaultAnswerT = std::function<bool(bool bKink, const QPX::QpxGapInfo& oFault)>;
    /// Goes through an alignment's gaps of 0.001 and more, then, given a tolerance, its kinks above it, recording
    /// each in m_vCheckError and asking fnAnswer; tells the surveyor (oPassed, message nPassed) when there is none.
    /// True when a recheck after the conversion is to go on, the check having run through; a stopped one ends it.
    bool CheckGapsAndKinks(const QPX::QpxReference2DC& oAlignment, std::optional<double> oTolerance,
                           const FaultAnswerT& fnAnswer, const UTL::TextC& oPassed, int nPassed);

    void ShowReadErrorMessage(const StringC& strError) const;
    void ShowExceptionMessage(const std::exception& oError) const { ShowReadErrorMessage(oError.what()); }
    int HandleReadError(int nResult, const StringC& strError) const;
    /// After a read: removes equations that overlap earlier ones, and says so.
    void CheckStationEquations() const;
    /// Refreshes the backup of the design file of the current row before it is opened, or restores a backup row.
    bool BackupDesignFile() const;
    /// The design file under edit and its backup copy.
    StringC GetDesignPath() const;

    bool IsRoadJobNameFree() const;
    bool CreateRoadJob();
    void CheckCrossSectionRange();
    /// Checks the design and makes the road job; every failure has been shown.
    bool ConvertToRoadJob();

    DesignStateE m_eDesignState = DES_Menu;
    std::unique_ptr<QPX::QpxReference3DC> m_pCenterLine;
    SegmentListIteratorC* m_poSegmentListIter = nullptr;
    QPX::RowDataListIteratorC* m_poXSectionListIter = nullptr;
    QPX::RowDataListIteratorC* m_poTemplateListIter = nullptr;
    QPX::RowDataListIteratorC* m_poLayerListIter = nullptr;
    QPX::RowDataListIteratorC* m_poVertexListIter = nullptr;
    FileListIteratorC* m_poFileListIter = nullptr;
    QPX::RowDataListIteratorC* m_poEquationListIter = nullptr;
    QPX::RowDataListIteratorC* m_poPIListIter = nullptr;
    ChainageComboLineC* m_pChainageComboLine = nullptr;
    double m_dHzStartChainage = 0.0;
    double m_dVtStartChainage = 0.0;
    double m_dStartNorthing = 0.0;
    double m_dStartEasting = 0.0;
    double m_dStartHeight = 0.0;
    GMP::SegmentPtrC m_pSegmentCopy;
    bool m_bNewSegment = false;
    /// The geometry type that the surveyor chose for a new element.
    int m_nNewElementKind = 0;
    /// Where the copy begins while it is still empty.
    GMP::Point3DC m_oCopyStart;
    bool m_bCopyComputed = false;
    bool m_bEmptyDesign = false;
    std::unique_ptr<XSecTemplateC> m_pTemplateCopy;
    std::unique_ptr<XSectLayerC> m_pLayerCopy;
    std::unique_ptr<VertexRowDataC> m_pVertexCopy;
    std::unique_ptr<QPX::QpxReference2DC> m_pAlignmentCopy;
    std::unique_ptr<QPX::RowDataC> m_pPICopy;
    bool m_bNewXSection = false;
    bool m_bNewTemplate = false;
    bool m_bNewLayer = false;
    bool m_bNewVertex = false;
    bool m_bNewPI = false;
    bool m_bRecheck = false;
    CheckErrorC m_vCheckError;

private:
    const GMP::SegmentC* GetPreviousSegment() const;
    /// The conversion's checks of the plan, the profile and the templates: true when the conversion may go on; else
    /// m_vCheckError says where, and whether the surveyor wants to edit it.
    bool CheckPlanForConversion(const StringC& strJob);
    bool CheckProfileForConversion(bool bSkipFaults);
    bool CheckTemplatesForConversion();
    /// A job that the conversion could not fill would block another try under its name.
    void RemoveUnfilledJob(const StringC& strJob) const;

    UTL::RefPtrC<ConfigModelC> m_oConfigHandler;
    OBS::SubjectC m_oNotifier;
};

} // namespace KVE
