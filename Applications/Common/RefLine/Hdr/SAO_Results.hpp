#pragma once

#include "GUI_Tabs.hpp"
#include "Measure/QAF_CodePage.hpp"
#include "ODM_Point.hpp"

namespace REF {
class RefLineModelC;
}

namespace SAO {

class SaoLineMapControllerC;
class SaoModelC;

/// One staked or measured point of a line on four pages: General (point ID, chainage, offset, heights, annotations),
/// Coordinates, Code and Map. A new point ID, annotation or code is saved by F1 (Store). Height (F3) corrects the
/// design height: the correction or the new design height, and F1 stores the point again under the proposed ID with the
/// corrected height results, leaving the old one as it was.
class SaoStakeResultsTabbedControllerC : public GUI::TabbedControllerC {
public:
    SaoStakeResultsTabbedControllerC(REF::RefLineModelC& oModel, ODM::PointRefC oPoint);

    /// Shows another point.
    void SetPoint(const ODM::PointRefC& oPoint);
    const ODM::PointRefC& GetPoint() const { return m_oPoint; }

    void OnF1Pressed() override;

protected:
    void OnActivate() override;
    bool CanClose(bool bAsked) override;
    void OnPageChanged(int nNewIndex, int nOldIndex) override;

private:
    enum PageIdE { PG_General = 1, PG_Coordinates = 2, PG_Code = 3, PG_Map = 4 };

    class GeneralDialogC;
    class DetailsDialogC;

    SaoModelC& GetSaoModel() const;
    int GetApplication() const;
    void LoadPointResults();
    void UpdateTitle();
    void SetKeys();
    void StartEdit();
    /// Out of editing: the point's stored results, its keys and its title anew.
    void LeaveEdit();
    void OnChanged();
    void OnHeightChanged(bool bCorrection, double dValue);
    static void AddHeightEditLines(GUI::DialogC& oPage, SaoStakeResultsTabbedControllerC& oOwner, int nCorrection,
                                   int nNewHeight);
    static void ShowHeightEditLines(GUI::DialogC& oPage, bool bShow, int nCorrection, int nNewHeight);
    static void ShowEditedHeights(GUI::DialogC& oPage, const SaoModelC& oSao, int nCorrection, int nNewHeight);
    void FillMap();
    void RefreshPages();

    bool SaveChanges();
    bool RenamePoint(const StringC& strId);
    bool WriteAnnotations();
    bool IsNewPointIdUsed(const StringC& strId) const;
    bool StoreAsNewPoint(const StringC& strId);
    /// The point's thematic code and attributes into the Code page.
    void LoadCodes(const ODM::CodeSetT& aoCodes);
    /// The Code page's code in place of the point's thematic one; its other codes stay. False after a message.
    bool WriteCodes();
    /// The point's codes with what the Code page changed; false, on that page, when the page's code is refused.
    bool TakeCodes(ODM::CodeSetT& aoCodes);

    REF::RefLineModelC& m_oModel;
    ODM::PointRefC m_oPoint;
    GeneralDialogC* m_poGeneral = nullptr;
    DetailsDialogC* m_poDetails = nullptr;
    SaoLineMapControllerC* m_poMap = nullptr;
    StringC m_strLoadedId;
    StringC m_strLoadedAnnotation1;
    StringC m_strLoadedAnnotation2;
    bool m_bEditMode = false;
    bool m_bChanged = false;
    /// Holds the codes that the Code page edits.
    UTL::RefPtrC<QAF::SurveyModelC> m_poCodeModel;
    QAF::CodeControllerConfigC m_oCodeHandler;
    ODM::CodeSetT m_aoLoadedCodes;
    bool m_bLoadingCodes = false;
    OBS::ObserverC m_oCodeObserver{[this](int nEvent, int) {
        if (nEvent == QAF::SurveyModelC::EV_CodeChanged && !m_bLoadingCodes)
            OnChanged();
    }};
};

} // namespace SAO
