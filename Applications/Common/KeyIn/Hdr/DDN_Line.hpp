#pragma once

#include "DDN_LineId.hpp"
#include "GUI_MenuDialog.hpp"
#include "GUI_Tabs.hpp"
#include "Points/QAF_DataManagement.hpp"
#include "Reference/STO_ManageReferenceModel.hpp"

namespace DDN {

/// The input tab of a line or an arc: its id, its points and values, and its length at once.
class SegmentPageC : public GUI::DialogC {
public:
    SegmentPageC(DMDataNewModelC& oModel, SegmentKindT eKind, LineIdC& oLineId, QAF::IdGeneratorC* poPointIds);

    /// The points and values into the model.
    void StoreToModel();
    /// False, after a message and with the focus on the line to correct, if the input cannot be stored.
    bool CheckInput();
    /// The points and values to the map tab, and back.
    void WriteExchange(STO::ManageReferenceNewEditModelC& oExchange);
    void ReadExchange(STO::ManageReferenceNewEditModelC& oExchange);
    void UpdateLength();
    /// The end point id field, for a line by direction.
    GUI::ComboLineCtrlC* GetEndIdLine() const { return m_poEndIdCtrl; }

protected:
    void CreateCtrls() override;
    void OnShow() override;
    void OnCtrlEvent(int nEvent, int nCtrlId) override;

private:
    using PointT = STO::ManageReferenceNewEditModelC::PointT;

    QAF::DataManagementPointCtrlC& AddPointLine(const UTL::TextC& oLabel);
    bool IsArc() const { return m_eKind == SK_Arc; }
    bool IsByDirection() const { return !IsArc() && m_nMethod != LM_TwoPoints; }
    bool Refuse(GUI::BaseCtrlC* poCtrl, const StringC& strText, int nNumber);
    std::vector<ODM::PointRefC> GetChosenPoints() const;
    bool CheckRadius();

    DMDataNewModelC& m_oModel;
    SegmentKindT m_eKind;
    int m_nMethod;
    LineIdC& m_oLineId;
    QAF::IdGeneratorC* m_poPointIds;
    bool m_bFilled = false;
    QAF::DataManagementPointCtrlC* m_poStartCtrl = nullptr;
    QAF::DataManagementPointCtrlC* m_poSecondCtrl = nullptr;
    QAF::DataManagementPointCtrlC* m_poEndCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poRadiusCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poLengthCtrl = nullptr;
    GUI::ComboLineCtrlC* m_poEndIdCtrl = nullptr;
};

/// A line or an arc with its input and map tabs. In a polyline it stores one segment: F4 stores and goes on to the
/// next, F1 stores and finishes.
class SegmentTabControllerC : public GUI::TabbedControllerC {
public:
    /// Closed with this after a segment was stored and the polyline goes on.
    static constexpr int EC_SEGMENT_STORED = 1001;

    SegmentTabControllerC(DMDataNewModelC& oModel, SegmentKindT eKind);

    void OnF1Pressed() override { Store(true); }

protected:
    void OnPageChanging(int nNewIndex) override;
    void OnPageChanged(int nNewIndex, int nOldIndex) override;

private:
    enum PageT { PAGE_Input, PAGE_Map };

    static bool SettleFlow(DMDataNewModelC& oModel);
    void Store(bool bFinish);
    bool StoreSegment();
    /// In the transaction: the point that the segment needs, if any, and the segment. False if it cannot be built.
    bool WriteSegment(ODM::PointRefC& oComputed);

    DMDataNewModelC& m_oModel;
    SegmentKindT m_eKind;
    bool m_bContinuing;
    LineIdC m_oLineId;
    std::unique_ptr<QAF::IdGeneratorC> m_poPointIds;
    UTL::RefPtrC<STO::ManageReferenceNewEditModelC> m_poExchange;
    SegmentPageC* m_poPage;
};

class LineNewTabControllerC : public SegmentTabControllerC {
public:
    explicit LineNewTabControllerC(DMDataNewModelC& oModel) : SegmentTabControllerC(oModel, SK_Line) {}
};

class ArcNewTabControllerC : public SegmentTabControllerC {
public:
    explicit ArcNewTabControllerC(DMDataNewModelC& oModel) : SegmentTabControllerC(oModel, SK_Arc) {}
};

/// The method of a line or an arc, then its screen. It closes with OK once one has been stored and finished.
class SegmentMethodListControllerC : public GUI::ControllerC {
public:
    SegmentMethodListControllerC(DMDataNewModelC& oModel, SegmentKindT eKind);

    void OnF1Pressed() override;

protected:
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    DMDataNewModelC& m_oModel;
    SegmentKindT m_eKind;
    GUI::BitmapTextSelectDialogC& m_oMethods;
};

class LineMethodControllerC : public SegmentMethodListControllerC {
public:
    explicit LineMethodControllerC(DMDataNewModelC& oModel) : SegmentMethodListControllerC(oModel, SK_Line) {}
};

class ArcMethodControllerC : public SegmentMethodListControllerC {
public:
    explicit ArcMethodControllerC(DMDataNewModelC& oModel) : SegmentMethodListControllerC(oModel, SK_Arc) {}
};

/// The methods of lines and arcs, as the method lists offer them; named as a line or an arc where both are offered.
void AddLineMethods(GUI::BitmapTextSelectDialogC& oList, int nFirstId, bool bNamed = false);
void AddArcMethods(GUI::BitmapTextSelectDialogC& oList, int nFirstId, bool bNamed = false);

} // namespace DDN
