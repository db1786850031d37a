/*
 * Shows the calculated points as a table, as a page of details and as a plot, and stores them. The
 * pages share one selected index in the model, which is also the id of a row, a choice or a
 * plotted point, so a point chosen on one page is the one shown on the others. The results are
 * read but not changed here, and the model must outlive the pages, which keep references to it.
 */
#include "Cogo/KVX_CogoAlignmentInfo.hpp"

#include "Cogo/KVX_CogoConfig.hpp"
#include "Cogo/KVX_CogoRoadRailController.hpp"
#include "Cogo/KVX_CogoStore.hpp"
#include "Cogo/KVX_CogoUtils.hpp"
#include "Config/KVX_InfoPageConfig.hpp"
#include "Data/KVX_ObjectWizardModel.hpp"
#include "GUI_Gui.hpp"
#include "KVX_Active.hpp"
#include "KVX_CogoTexts.hpp"
#include "KVX_MeasureTexts.hpp"
#include "KVX_Routines.hpp"
#include "QAF_Texts.hpp"
#include "Setout/KVX_SetoutMethod.hpp"
#include "Start/QAF_ComboLineFactory.hpp"
#include "UTL_Quantity.hpp"

namespace KVX {
namespace {

/// The line that chooses among the results.
GUI::ComboLineCtrlC& AddPointLine(GUI::DialogC& oDialog, AlignmentInfoModelC& oModel)
{
    GUI::ComboLineCtrlC& oLine = oDialog.AddChoice(QAF::P_POINT_ID_TOK);
    // The ids are positions in the results, as GetSelected and SetSelected expect, so points of
    // the same name stay apart.
    for (int nIndex = 0; const AlignmentInfoModelC::ResultC& oResult : oModel.GetResults())
        oLine.AddItem(oResult.poInfo->GetName(), nIndex++);
    oLine.Bind([&oModel] { return GUI::ItemValueC(oModel.GetSelected()); });
    // The handler keeps references to the line, the dialog and the model. It stores the index
    // before the refresh, since the dialog reads it from the model again.
    return oLine.OnChange([&] {
        oModel.SetSelected(oLine.GetSelectedId());
        oDialog.Refresh();
    });
}

class CogoAlignmentResultsPointsDialogC : public GUI::TableDialogC {
public:
    explicit CogoAlignmentResultsPointsDialogC(AlignmentInfoModelC& oModel) : m_oModel(oModel), m_oList(MakeList())
    {
        m_oList.AddCol(V_KVX_COLUMN_POINT_TOK, Col_PointId);
        m_oList.AddCol(V_KVX_COGO_CHAINAGE, Col_Chainage);
        m_oList.AddCol(V_KVX_COGO_LINE_OFFSET, Col_Offset);
        m_oList.AddCol(V_KVX_COGO_LINE_HEIGHT, Col_HeightDiff);
        m_oList.AddCol(V_KVX_COGO_CENTRELINE_OFFSET, Col_CLOffset);
        // Three views of the table, each with the point and its chainage beside one of the offsets
        // or the height difference.
        for (const int nColumn : {Col_Offset, Col_HeightDiff, Col_CLOffset})
            m_oList.AddConfig({Col_PointId, Col_Chainage, nColumn});

        // The rows are filled once, in the order of the columns above; later updates only move the
        // selection.
        for (int nIndex = 0; const AlignmentInfoModelC::ResultC& oResult : oModel.GetResults()) {
            const PointInfoC& oInfo = *oResult.poInfo;
            m_oList.AddRow(nIndex++, {oInfo.GetName(), Shown(UTL::Q_Chainage, oInfo.GetChainage(MVI_ActSta).GetValue()),
                                      Shown(UTL::Q_Distance, oInfo.GetDouble(MVI_StlActHosPntRef)),
                                      Shown(UTL::Q_Distance, oInfo.GetDouble(MVI_StlActVosPntRef)),
                                      Shown(UTL::Q_Distance, oInfo.GetDouble(MVI_ActHosPntCtl))});
        }
    }

protected:
    void UpdateFromModel() override { m_oList.SetSelectedId(m_oModel.GetSelected()); }
    void OnCtrlEvent(int /*nEvent*/, int /*nCtrlId*/) override { m_oModel.SetSelected(m_oList.GetSelectedId()); }

private:
    enum : int { Col_PointId, Col_Chainage, Col_Offset, Col_HeightDiff, Col_CLOffset };

    /// In the unit and decimals of the Info page beside it, so that a job in feet reads the same figure on both.
    static StringC Shown(UTL::QuantityT eQuantity, const ValueC& oValue)
    {
        // A value that could not be worked out gets the placeholder text instead of a figure.
        return oValue.IsFinite() ? UTL::FormatValue(eQuantity, oValue.GetDbl()) : StringC(V_KVX_COGO_NO_VALUE);
    }

    AlignmentInfoModelC& m_oModel;
    GUI::ListMultiColCtrlC& m_oList;
};

class CogoAlignmentResultsInfoDialogC : public GUI::DialogC {
public:
    explicit CogoAlignmentResultsInfoDialogC(AlignmentInfoModelC& oModel) : m_oModel(oModel) {}

protected:
    void CreateCtrls() override
    {
        AddPointLine(*this, m_oModel);
        const InfoPageConfigC& oConfig = *ActiveMethod()->GetInfoPageConfig();
        const std::unique_ptr<CogoUtilsC> poUtils = ActiveMethod()->CreateCogoUtils();
        for (std::size_t nLine = 0; nLine <= oConfig.GetLastUsedLine(); ++nLine) {
            const int nItemId = oConfig.GetInfoLineId(nLine);
            if (nItemId == QAF::SMC_TYP_LineSpaceFull || nItemId == QAF::SMC_TYP_LineSpaceHalf)
                AddCtrl(QAF::CreateLineOrSpacer(nItemId));
            else if (std::unique_ptr<GUI::ComboLineCtrlC> poLine = poUtils->CreateInfoCtrl(nItemId))
                AddCtrl(std::move(poLine))->Bind([this, nItemId] { return GetItem(nItemId); });
        }
    }

private:
    /// What belongs to staking has no value here.
    GUI::ItemValueC GetItem(int nItemId) const
    {
        const PointInfoC& oInfo = *m_oModel.GetResults().at(m_oModel.GetSelected()).poInfo;
        switch (nItemId) {
        case MVI_ActSta: return oInfo.GetChainage(nItemId).GetDbl();
        case MVI_ActTypCtl: return GetSegmentTypeText(oInfo.GetLong(nItemId));
        case MVI_StlNamRef: return oInfo.GetStr(nItemId);
        case MVI_NamTskStl: return ActiveWizard().GetTaskName();
        default:
            // An item that holds no number here gives an empty value, so its line stays but shows
            // none.
            return oInfo.HoldsDouble(nItemId) ? GUI::ItemValueC(oInfo.GetDouble(nItemId).GetDbl()) : GUI::ItemValueC();
        }
    }

    AlignmentInfoModelC& m_oModel;
};

class CogoAlignmentResultsPlotDialogC : public QAF::MapDialogC {
public:
    explicit CogoAlignmentResultsPlotDialogC(AlignmentInfoModelC& oModel) : m_oModel(oModel) {}

protected:
    void CreateLayers() override
    {
        AddCogoRoadLayers(*this);
        m_poPoints = &MakeLayer<QAF::GraphicsLayerC>(LID_Results);
        m_poPoints->SetSelectable(true);
        // The points lie where the calculation placed them, and carry their index as id so that a
        // tap can be traced to its result.
        for (int nIndex = 0; const AlignmentInfoModelC::ResultC& oResult : m_oModel.GetResults())
            m_poPoints->AddPoint(nIndex++, QAF::MC_Fix, oResult.poInfo->GetPoint(MVI_ActPntPrj), RSC::PIC_DesignPoint,
                                 oResult.poInfo->GetName());

        AddPointLine(*this, m_oModel);
        GetToolbar().SetCommand(QAF::MTB_Centre, [this] {
            CentreOn(m_oModel.GetResults().at(m_oModel.GetSelected()).poInfo->GetPoint(MVI_ActPntPrj));
        });
        // Attached last, because OnMapEvent uses m_poPoints, which is null until the layer is
        // made.
        m_oMapObserver.Attach(GetMapSubject());
    }

    void UpdateFromModel() override
    {
        // Clearing first leaves just the model's point selected, even where the map has let
        // several be picked.
        m_poPoints->GetSelection().Clear();
        m_poPoints->SelectElement(m_oModel.GetSelected());
    }

private:
    // Must differ from the ids that AddCogoRoadLayers uses on the same map, which are 2 to 4.
    static constexpr int LID_Results = 1;

    void OnMapEvent(int /*nEvent*/, int /*nValue*/)
    {
        // A tap that selects nothing leaves the model alone, and the refresh then selects its
        // point again.
        if (const QAF::MapItemPtrC spItem = m_poPoints->GetSelection().GetItem(0))
            m_oModel.SetSelected(static_cast<int>(spItem->GetId()));
        Refresh();
    }

    AlignmentInfoModelC& m_oModel;
    QAF::GraphicsLayerC* m_poPoints = nullptr;
    OBS::ObserverC m_oMapObserver{this, &CogoAlignmentResultsPlotDialogC::OnMapEvent};
};

} // namespace

CogoAlignmentInfoOutputTabControllerC::CogoAlignmentInfoOutputTabControllerC(AlignmentInfoModelC& oModel)
{
    SetTitle(T_KVX_COGO_RESULTS);
    SetKey(FK_F1, QAF::K_STORE_TOK, [this, &oModel] {
        // If storing fails the pages stay open. The exit code tells the controller below to close
        // as well, and the message appears only after both steps have succeeded.
        if (StoreAlignmentResults(oModel) && Close(EC_COGO_FINISHED))
            GUI::ShowStatus(M_KVX_COGO_STORED);
    });
    SetKey(FK_F2, GUI::K_CONF_TOK,
           [this] { VERIFY(RunController(CTL_ID_COGO_ROAD_RAIL_CONFIG, std::make_unique<CogoConfigControllerC>())); });
    AddPage(std::make_unique<CogoAlignmentResultsPointsDialogC>(oModel), TT_KVT_POINTS_TOK);
    AddPage(std::make_unique<CogoAlignmentResultsInfoDialogC>(oModel), TT_KVX_INFO_TOK);
    AddPage(std::make_unique<CogoAlignmentResultsPlotDialogC>(oModel), TT_KVX_COGO_PLOT)->MaskKey(FK_F2);
}

} // namespace KVX
