/*
 * Builds the input page and the controller for creating a reference line or arc, or editing an
 * existing one. The page binds its fields to the model's input record, shows the rows that the
 * chosen method needs and copies the selected points back in UpdateModel. F1 commits the page,
 * asks ValidateInput for the first faulty control and stores the model when there is none. Name,
 * points and values are checked in that order, because the value checks rely on points that have
 * already passed. For an existing reference the name stays editable here, while method, points and
 * values are only shown.
 */
#include "Reference/STO_ManageReferenceNewEdit.hpp"

#include "GUI_Gui.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "QAF_MeasureKeys.hpp"
#include "QAF_Texts.hpp"
#include "Reference/STO_RefLineMapView.hpp"
#include "STO_ReferenceTexts.hpp"

namespace STO {
namespace {

constexpr int PAGE_Input = 0;
constexpr int MSG_PointMissing = 463;
constexpr int MSG_PointUnusable = 465;
// In metres. It is both the shortest grid distance that can be entered and the limit up to which
// ValidatePoints calls two points too close.
constexpr double LEAST_DISTANCE = 0.001;
constexpr double MAX_DISTANCE = 50000.0;
constexpr double MAX_HEIGHT_DIFFERENCE = 100.0;
constexpr double MAX_RADIUS = 100000.0;
// Indexed by ModelC::PointT, so the order must stay start, second, end.
constexpr UTL::TextC POINT_LABELS[] = {P_SO_START_POINT, P_SO_SECOND_POINT, P_SO_END_POINT};

// Returns the control it was given, so that a check can warn and report the faulty control in one
// return statement. A null result from a check means that nothing was refused.
GUI::BaseCtrlC* Refuse(GUI::BaseCtrlC* poCtrl, const StringC& strText, int nNumber)
{
    GUI::ShowWarning(strText, nNumber);
    return poCtrl;
}

// With a length, the text is a format that takes the formatted distance. Without one it is shown
// as it stands. The warning number is the text's own token index.
GUI::BaseCtrlC* Refuse(GUI::BaseCtrlC* poCtrl, const UTL::TextC& oText, double dLength = UNDEFINED)
{
    const StringC strText = IsUndefined(dLength) ? StringC(oText) : UTL::Format(oText, UTL::FormatDistance(dLength));
    return Refuse(poCtrl, strText, oText.TokenIdx());
}

GUI::BaseCtrlC* RefuseEmpty(GUI::BaseCtrlC* poCtrl)
{
    GUI::ShowNameEmpty(poCtrl->GetLabel());
    return poCtrl;
}

/// In metres, also between geographic points, where a sphere is near enough for these checks.
double GetPlanDistance(const GMP::Point3DC& oFrom, const GMP::Point3DC& oTo)
{
    constexpr double EARTH_RADIUS = 6371000.0;
    if (!oFrom.IsGeographic())
        return oFrom.GetClosestDistance(oTo);
    // X is the longitude and Y the latitude, both in radians. The cosine shrinks the east-west
    // part towards the poles: 0.001 rad of longitude at latitude 60 degrees gives 6371000 * 0.001
    // * 0.5 = 3185.5 m.
    return EARTH_RADIUS * std::hypot((oTo.GetX() - oFrom.GetX()) * std::cos(oFrom.GetY()), oTo.GetY() - oFrom.GetY());
}

} // namespace

void ManageNewEditInputDlgC::CreateCtrls()
{
    ModelC::InputC& oInput = m_oModel.GetInput();
    // Values may be empty at this stage because rows that the method doesn't use stay hidden and
    // blank. ValidateValues later insists on the visible ones that are essential.
    const auto fnAddValue = [this](GUI::InputKindT eKind, const UTL::TextC& oLabel, double& dValue) {
        return &AddLine(eKind, oLabel).MayBeEmpty().Bind(dValue).ReadOnly(!m_oModel.IsNew());
    };
    m_poRefIdCtrl =
        &AddLine(IC_String, P_SO_REFERENCE_ID).MaxChars(ODM::DbFeatureC::MAX_FEATURE_ID_SIZE).Bind(oInput.strName);
    // Line and arc methods share nMethod, so its number has a meaning only together with IsArc.
    GUI::ComboLineCtrlC& oMethod = AddChoice(P_SO_METHOD).Bind(oInput.nMethod).ReadOnly(!m_oModel.IsNew());
    if (m_oModel.IsArc())
        oMethod.Items({{V_SO_TWO_POINTS_RADIUS, RAM_Radius}, {V_SO_THREE_POINTS, RAM_ThreePoints}});
    else
        oMethod.Items({{V_SO_TWO_POINTS, RLM_TwoPoints},
                       {V_SO_AZIMUTH_GRADE, RLM_AzimuthGrade},
                       {V_SO_AZIMUTH_HEIGHT, RLM_AzimuthDHeight}});
    // All three rows are created whatever the method is, since ShowMethod and UpdateModel
    // dereference each entry of m_apoPointCtrls without a null check.
    for (const ModelC::PointT ePoint : {ModelC::PT_Start, ModelC::PT_Second, ModelC::PT_End})
        AddPointLine(ePoint);
    m_poAzimutCtrl = fnAddValue(IC_Direction, P_SO_AZIMUTH, oInput.dAzimuth);
    m_poHDistGridCtrl =
        &fnAddValue(IC_Distance, P_SO_GRID_DISTANCE, oInput.dHDistGrid)->Range(LEAST_DISTANCE, MAX_DISTANCE);
    m_poGradeCtrl = fnAddValue(IC_Gradient, P_SO_GRADE, oInput.dGrade);
    m_poDHeightCtrl = &fnAddValue(IC_Distance, P_SO_HEIGHT_DIFFERENCE, oInput.dDHeight)
                           ->Range(-MAX_HEIGHT_DIFFERENCE, MAX_HEIGHT_DIFFERENCE);
    // Negative values are allowed because the sign carries meaning, which ShowMethod explains in
    // the info text. The size is checked against the points in ValidateValues.
    m_poRadiusCtrl = &fnAddValue(IC_Distance, P_SO_RADIUS, oInput.dRadius)->Range(-MAX_RADIUS, MAX_RADIUS);
    m_poLengthCtrl = &AddOutput(IC_Distance, m_oModel.IsArc() ? P_SO_ARC_LENGTH : P_SO_LINE_LENGTH);
    if (m_oModel.IsNew())
        FillDefaultPoints();
}

void ManageNewEditInputDlgC::AddPointLine(ModelC::PointT ePoint)
{
    if (!m_oModel.IsNew()) {
        const ODM::PointRefC& oPoint = m_oModel.GetInput().aoPoints[ePoint];
        GUI::ComboLineCtrlC& oLine = *(m_apoPointCtrls[ePoint] = &AddOutput(IC_String, POINT_LABELS[ePoint]));
        // The name is read and set inside the condition. A row without a point, or whose name
        // can't be read from the job, is switched off.
        oLine.SetSwitchedOff(!oPoint || !QAF::ReadFromJob([&] { oLine.SetString(oPoint.GetName()); }));
        return;
    }
    auto& oCtrl = Add<QAF::DataManagementPointCtrlC>(GUI::NO_ID, m_oModel.GetDatabase(), POINT_LABELS[ePoint]);
    oCtrl.SetKey(FK_F5, QAF::K_MEASURE_AND_STORE, [this, &oCtrl] { MeasurePoint(oCtrl); });
    m_apoPointCtrls[ePoint] = &oCtrl;
}

/// The first points, in the order and through the filter of the point lists, so that the defaults are the ones that
/// the surveyor sees at the top of the list.
void ManageNewEditInputDlgC::FillDefaultPoints()
{
    QAF::PointListIteratorC oPoints(m_oModel.GetDatabase());
    auto& aoChosen = m_oModel.GetInput().aoPoints;
    // Needed points come first and take successive list entries; points still empty then share the
    // next one. If start and end are needed and the list begins A, B, C, start gets A, end gets B
    // and second gets C.
    for (const ModelC::PointT ePoint : m_oModel.GetNeededPoints()) {
        aoChosen[ePoint] = oPoints.GetCurrentPoint();
        oPoints.Advance();
    }
    for (ODM::PointRefC& oPoint : aoChosen)
        if (!oPoint)
            oPoint = oPoints.GetCurrentPoint();
}

void ManageNewEditInputDlgC::UpdateFromModel()
{
    const ModelC::InputC& oInput = m_oModel.GetInput();
    // The cast succeeds only for the selection rows of a new reference. The output rows of an
    // existing one were filled in AddPointLine and are skipped.
    for (int nPoint = 0; nPoint < ModelC::PT_Count; ++nPoint)
        if (auto* poCtrl = dynamic_cast<QAF::DataManagementPointCtrlC*>(m_apoPointCtrls[nPoint]))
            poCtrl->SelectedPointRef(oInput.aoPoints[nPoint]);
    ShowMethod();
}

void ManageNewEditInputDlgC::UpdateModel()
{
    ModelC::InputC& oInput = m_oModel.GetInput();
    // Start is the fallback when no point row has the focus. The map page reads eFocusPoint to
    // know which point the next pick replaces.
    oInput.eFocusPoint = ModelC::PT_Start;
    for (int nPoint = 0; nPoint < ModelC::PT_Count; ++nPoint) {
        if (const auto* poCtrl = dynamic_cast<QAF::DataManagementPointCtrlC*>(m_apoPointCtrls[nPoint]))
            oInput.aoPoints[nPoint] = poCtrl->GetSelectedPointRef();
        if (m_apoPointCtrls[nPoint]->HasFocus())
            oInput.eFocusPoint = static_cast<ModelC::PointT>(nPoint);
    }
}

void ManageNewEditInputDlgC::OnCtrlEvent(int nEvent, int /*nCtrlId*/)
{
    if (nEvent == QAF::DataManagementPointCtrlC::EV_MeasuringEnded)
        RestoreMeasJob();
    if (nEvent == QAF::DataManagementPointCtrlC::EV_ListChanged)
        for (GUI::ComboLineCtrlC* poLine : m_apoPointCtrls)
            static_cast<QAF::DataManagementPointCtrlC*>(poLine)->Reload();
    // ShowMethod takes the method, points and values from the model, so the input has to be stored
    // first.
    Store();
    ShowMethod();
}

// Fits the rows to the method and refreshes the computed length. The start row is not touched, so
// it shows with each method. bByGrade counts only together with bByDirection, as nMethod may also
// hold an arc method.
void ManageNewEditInputDlgC::ShowMethod()
{
    const bool bByDirection = m_oModel.IsByDirection();
    const bool bByGrade = m_oModel.GetInput().nMethod == RLM_AzimuthGrade;
    m_apoPointCtrls[ModelC::PT_Second]->SetVisible(m_oModel.IsArc() && !m_oModel.IsByRadius());
    m_apoPointCtrls[ModelC::PT_End]->SetVisible(!bByDirection);
    m_poAzimutCtrl->SetVisible(bByDirection);
    m_poHDistGridCtrl->SetVisible(bByDirection);
    m_poGradeCtrl->SetVisible(bByDirection && bByGrade);
    m_poDHeightCtrl->SetVisible(bByDirection && !bByGrade);
    m_poRadiusCtrl->SetVisible(m_oModel.IsByRadius());
    m_poLengthCtrl->SetVisible(!bByDirection);
    SetInfoText(m_oModel.IsByRadius() ? StringC(I_SO_RADIUS_SIGN) : StringC());
    m_poLengthCtrl->SetValue(m_oModel.ComputeLength());
}

/// The point must come to lie in the reference's job.
void ManageNewEditInputDlgC::MeasurePoint(QAF::DataManagementPointCtrlC& oCtrl)
{
    QAF::AppSystemInfoC& oSystem = *QAF::AppSystemInfoC::Instance();
    if (!(m_oModel.GetDatabase() == QAF::GetMeasJob())) {
        // Remembers the current measure job until the control reports that measuring has ended. If
        // the jobs are already the same, nothing is remembered and RestoreMeasJob has nothing to
        // do.
        m_oSysMeasJobDbInfo = oSystem.GetJobInfo(QAF::AppSystemInfoC::JM_MeasJob);
        VERIFY(oSystem.SetDatabase(m_oModel.GetDatabase().GetInfo(), QAF::AppSystemInfoC::JM_MeasJob));
    }
    oCtrl.MeasurePoint();
}

void ManageNewEditInputDlgC::RestoreMeasJob()
{
    // The exchange empties the member, so a further end event can't set the old job again.
    if (const auto oInfo = std::exchange(m_oSysMeasJobDbInfo, std::nullopt))
        VERIFY(QAF::AppSystemInfoC::Instance()->SetDatabase(*oInfo, QAF::AppSystemInfoC::JM_MeasJob));
}

GUI::BaseCtrlC* ManageNewEditInputDlgC::ValidateInput()
{
    GUI::BaseCtrlC* poFaulty = ValidateName();
    if (!poFaulty && m_oModel.IsNew())
        poFaulty = ValidatePoints();
    // Without a fault, an existing reference is done after the name check and returns null. Only a
    // new one goes on to the values.
    return poFaulty || !m_oModel.IsNew() ? poFaulty : ValidateValues();
}

GUI::BaseCtrlC* ManageNewEditInputDlgC::ValidateName() const
{
    const StringC& strName = m_oModel.GetInput().strName;
    if (strName.Trimmed().IsEmpty())
        return RefuseEmpty(m_poRefIdCtrl);
    ODM::FeatureRefC oNamesake;
    QAF::ReadFromJob([&] { oNamesake = ODM::FindFeature(m_oModel.GetDatabase(), strName); });
    // When editing, the feature found may be the reference itself, so keeping its own name is
    // accepted.
    if (!oNamesake || oNamesake == m_oModel.GetFeatureRef())
        return nullptr;
    GUI::ShowNameExists(strName);
    return m_poRefIdCtrl;
}

GUI::BaseCtrlC* ManageNewEditInputDlgC::ValidatePoints() const
{
    GUI::BaseCtrlC* poStart = m_apoPointCtrls[ModelC::PT_Start];
    const std::vector<GMP::Point3DC> aoPoints = m_oModel.ReadPoints();
    bool bSame = false;
    bool bClose = false;
    for (auto itFirst = aoPoints.begin(); itFirst != aoPoints.end(); ++itFirst) {
        if (itFirst->GetJobPointId() == 0)
            return Refuse(poStart, StringC(M_SO_POINT_MISSING), MSG_PointMissing);
        // Compares with earlier points only, so each pair is tested once: three points give three
        // pairs.
        for (auto itSecond = aoPoints.begin(); itSecond != itFirst; ++itSecond) {
            bSame |= itFirst->GetJobPointId() == itSecond->GetJobPointId();
            bClose |= GetPlanDistance(*itFirst, *itSecond) <= LEAST_DISTANCE;
        }
    }
    // The same point twice also has distance zero, so this test precedes the one for closeness to
    // give the more exact message. Positions are tested before bClose is used, since a distance
    // means nothing without them.
    if (bSame)
        return Refuse(poStart, aoPoints.size() == ModelC::PT_Count ? M_SO_NO_ARC : M_SO_SAME_POINT);
    if (!std::ranges::all_of(aoPoints, &GMP::Point3DC::HasPlanPosition))
        return Refuse(poStart, StringC(M_SO_POINT_UNUSABLE), MSG_PointUnusable);
    return bClose ? Refuse(poStart, M_SO_POINTS_TOO_CLOSE, LEAST_DISTANCE) : nullptr;
}

GUI::BaseCtrlC* ManageNewEditInputDlgC::ValidateValues() const
{
    // Grade and height difference are not in this list, so they are not refused here when blank.
    for (GUI::ComboLineCtrlC* poLine : {m_poAzimutCtrl, m_poHDistGridCtrl, m_poRadiusCtrl})
        if (poLine->IsVisible() && poLine->IsEmpty())
            return RefuseEmpty(poLine);
    const std::vector<GMP::Point3DC> aoPoints = m_oModel.ReadPoints();
    // A circle through two points needs at least half their distance as radius: points 10 m apart
    // need 5 m. With one point, front and back are the same and the result is 0.
    const double dLeastRadius = GetPlanDistance(aoPoints.front(), aoPoints.back()) / 2.0;
    if (m_oModel.IsByRadius() && std::abs(m_oModel.GetInput().dRadius) < dLeastRadius)
        return Refuse(m_poRadiusCtrl, M_SO_RADIUS_TOO_SMALL, dLeastRadius);
    // Catches input that passed the single checks but from which the model still can't build a
    // curve.
    if (m_oModel.BuildCurve())
        return nullptr;
    return m_oModel.IsArc()
               ? Refuse(m_apoPointCtrls[ModelC::PT_Second], M_SO_NO_ARC)
               : Refuse(m_apoPointCtrls[ModelC::PT_Start], StringC(M_SO_POINT_UNUSABLE), MSG_PointUnusable);
}

ManageReferenceNewEditControllerC::ManageReferenceNewEditControllerC(ManageReferenceNewEditModelC& oModel)
    : m_oModel(oModel)
{
    constexpr UTL::TextC TITLES[2][2] = {{T_SO_EDIT_LINE, T_SO_NEW_LINE}, {T_SO_EDIT_ARC, T_SO_NEW_ARC}};
    SetModel(&oModel);
    // The flags serve as indexes, arc first and new second: a new line takes TITLES[0][1].
    SetTitle(TITLES[oModel.IsArc()][oModel.IsNew()]);
    SetKey(FK_F1, QAF::K_STORE_TOK);
    // Must be added first, because PAGE_Input addresses it as page 0.
    m_poInputPage = AddPage(std::make_unique<ManageNewEditInputDlgC>(oModel), TT_SO_INPUT_TOK);
    AddPage(std::make_unique<RefLineMapViewControllerC>(oModel), QAF::TT_MAP_TOK);
}

void ManageReferenceNewEditControllerC::OnEnter()
{
    const auto fnIsGone = [this](auto ePoint) { return m_oModel.GetInput().aoPoints[ePoint].IsNull(); };
    // Only informs and lets the user go on. A new reference is left out because its points are
    // still being chosen.
    if (!m_oModel.IsNew() && std::ranges::any_of(m_oModel.GetNeededPoints(), fnIsGone))
        GUI::ShowInformation(M_SO_POINT_DELETED, M_SO_POINT_DELETED.TokenIdx());
}

void ManageReferenceNewEditControllerC::OnF1Pressed()
{
    // ValidateInput reads the model and not the controls, so a failed commit must end the attempt
    // here.
    if (!Commit())
        return;
    if (GUI::BaseCtrlC* poFaulty = m_poInputPage->ValidateInput()) {
        // F1 may be pressed on the map page, so the input page is brought up before the faulty
        // control gets the focus.
        SetActivePage(PAGE_Input);
        poFaulty->SetFocus();
    } else if (m_oModel.Store()) {
        Close(EC_KEY_CONT);
    }
}

} // namespace STO
