/*
 * Builds the page by which the surveyor stakes, and passes what is entered there on to the
 * controller. The controller answers through RefreshCtrls, which it calls in UpdateStakeout once
 * the new differences are in the model. Changes of the point list travel over the stake subject,
 * so each page attached to it reloads. ToggleAutoRefresh starts a timer that feeds the bull's-eye
 * with a circling position in place of the measured one.
 */
#include "Stake/STO_StakePage.hpp"

#include "GUI_Gui.hpp"
#include "Stake/STO_StakeoutController.hpp"

namespace STO {

constexpr double MAX_DESIGN_HEIGHT = 20000.0;
constexpr int TEST_PERIOD = 200;
constexpr double TEST_STEP = 0.1;

StakePageDialogC::StakePageDialogC(StakeoutControllerC& oController, std::unique_ptr<QAF::BullsEyeDrawCtrlC> poBullsEye,
                                   QAF::StockLineT ePoleLine, const UTL::TextC& oPoleLabel)
    : m_oController(oController)
{
    StakeoutModelC& oModel = oController.GetStakeModel();
    m_poPtIdCtrl = &Add<QAF::DataManagementPointCtrlC>(GUI::NO_ID, oController.GetDataJob(), P_SO_POINT_ID);
    m_poPtIdCtrl->ReadOnly(oModel.IsSet(Keys::POINT_READ_ONLY));
    m_poPtIdCtrl->OnChange([this] { m_oController.SelectPoint(m_poPtIdCtrl->GetSelectedPointRef()); });
    m_poManPtIdCtrl = &QAF::AddStockLine(*this, QAF::SMC_TYP_PointId, &oModel.GetSurveyModel());

    m_poHtCtrl = &AddLine(IC_Distance, P_SO_HEIGHT).Range(-MAX_DESIGN_HEIGHT, MAX_DESIGN_HEIGHT).MayBeEmpty();
    m_poHtCtrl->OnChange([this] { m_oController.EnterDesignHeight(m_poHtCtrl->GetValue()); });

    GUI::ComboLineCtrlC& oPoleLine = QAF::AddStockLine(*this, ePoleLine, &oModel.GetSurveyModel());
    oPoleLine.SetLabel(oPoleLabel);
    oPoleLine.OnChange([this] { m_oController.UpdateStakeout(); });
    m_poBullsEyeCtrl = AddCtrl(std::move(poBullsEye));
    m_oModelObserver.Attach(oModel.GetStakeSubject());
}

/// In the list the surveyor may have changed the filter, or the point that the guidance is oriented to.
void StakePageDialogC::OnCtrlEvent(int nEvent, int /*nCtrlId*/)
{
    if (nEvent != QAF::DataManagementPointCtrlC::EV_ListChanged)
        return;
    // This page reloads by way of OnModelNotify too, as it is attached to the same subject.
    m_oController.GetStakeModel().GetData().oSubject.Notify(ITEM_PointList);
    m_oController.RefreshReferenceData();
}

/// The other sensor's page hears of it too.
void StakePageDialogC::OnModelNotify(int nItem, int /*nValue*/)
{
    if (nItem == ITEM_PointList)
        m_poPtIdCtrl->Reload();
}

void StakePageDialogC::RefreshCtrls(double dMeasuredHeight)
{
    const StakeoutModelC& oModel = m_oController.GetStakeModel();
    const SettingsC& oSettings = oModel.GetSettings();
    m_poPtIdCtrl->SetVisible(m_oController.IsStakingFromList());
    m_poManPtIdCtrl->SetVisible(!m_oController.IsStakingFromList());

    // One line serves two uses: with bHeightEntry it takes the design height and shows the
    // target's, otherwise it is read-only and shows the measured height.
    m_poHtCtrl->SetLabel(oSettings.bHeightEntry ? P_SO_DESIGN_HEIGHT : P_SO_HEIGHT);
    m_poHtCtrl->ReadOnly(!oSettings.bHeightEntry);
    m_poHtCtrl->SetValue(oSettings.bHeightEntry ? oModel.GetStakePt().GetHeight() : dMeasuredHeight);

    const double dOffset = oSettings.GetHeightOffsetInUse();
    SetInfoText(dOffset == 0.0
                    ? StringC()
                    : UTL::Format("%s: %s %s", P_SO_HEIGHT_OFFSET, UTL::FormatValue(UTL::Q_Distance, dOffset),
                                  UTL::GetUnitText(UTL::Q_Distance)));
}

void StakePageDialogC::ToggleAutoRefresh()
{
    if (IsAutoRefresh())
        m_oTimer.Stop();
    else
        m_oTimer.Start(TEST_PERIOD, TEST_PERIOD);
    // After a stop this puts the real target and position back into the bull's-eye, which still
    // holds the last ones of OnTimer.
    m_oController.UpdateStakeout();
}

void StakePageDialogC::OnTimer()
{
    m_poBullsEyeCtrl->SetOrientationPoint(GMP::Point3DC(0.0, 0.0, 0.0), "MyPoint");
    m_poBullsEyeCtrl->SetDesignPoint(GMP::Point3DC(0.0, 1.0, 0.0));
    // The position runs clockwise on a circle of radius 1 and at angle 0 lies on the design point
    // (0, 1). With steps of 0.1 radian a full turn takes about 63 ticks.
    m_poBullsEyeCtrl->SetMeasuredPosition(GMP::Point3DC(std::sin(m_dTestAngle), std::cos(m_dTestAngle), 0.0));
    m_dTestAngle += TEST_STEP;
}

void StakePageDialogC::OnShow()
{
    StakeoutModelC& oModel = m_oController.GetStakeModel();
    QAF::SurveyModelC& oSurvey = oModel.GetSurveyModel();
    // The page can be shown many times; without the second test each showing would add the prefix
    // or suffix again.
    if (oModel.IsSet(Keys::INDIVIDUAL_PREFIX) && !oModel.GetSettings().HasPrefixOrSuffix(oSurvey.GetPointId()))
        oSurvey.SetPointId(oModel.GetSettings().ApplyPrefixOrSuffix(oSurvey.GetPointId()));
}

} // namespace STO
