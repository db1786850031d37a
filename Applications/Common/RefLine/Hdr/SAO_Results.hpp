#pragma once

#include "GUI_Tabs.hpp"
#include "ODM_Point.hpp"

namespace REF {
class RefLineModelC;
}

namespace SAO {

class SaoLineMapControllerC;
class SaoModelC;

/// One staked or measured point of a line on three pages: General (point ID, chainage, offset, heights, annotations),
/// Coordinates and Map. A new point ID or annotation is saved by F1 (Store). Height (F3) corrects the design height:
/// the correction or the new design height, and F1 stores the point again under the proposed ID with the corrected
/// height results, leaving the old one as it was.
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
    class GeneralDialogC;
    class DetailsDialogC;

    SaoModelC& GetSaoModel() const;
    int GetApplication() const;
    void LoadPointResults();
    void UpdateTitle();
    void SetKeys();
    void StartEdit();
    void LeaveEdit();
    void OnChanged();
    void OnHeightChanged(bool bCorrection, double dValue);
    void FillMap();
    void RefreshPages();

    bool SaveChanges();
    bool RenamePoint(const StringC& strId);
    bool WriteAnnotations();
    bool IsNewPointIdUsed(const StringC& strId) const;
    bool StoreAsNewPoint(const StringC& strId);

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
};

} // namespace SAO
