/*
 * Shows the stored result of one point on four pages (general values, coordinates, code and map)
 * and lets the surveyor change it. LoadPointResults fills the working heights and annotations in
 * SaoModelC, from which the pages refresh, and keeps the loaded ID, annotations and codes as the
 * state a save compares with. Ordinary changes are written to the same point by SaveChanges. A
 * height correction, begun by StartEdit, is stored as a further point by StoreAsNewPoint and
 * leaves the measured one as it was. After either, the point is loaded again, so that the pages
 * show what the job holds.
 */
#include "SAO_Results.hpp"

#include "GUI_Config.hpp"
#include "GUI_Message.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "Map/QAF_MapDialog.hpp"
#include "ODM_Accessor.hpp"
#include "Points/QAF_IdGenerator.hpp"
#include "QAF_Texts.hpp"
#include "QSDT_StakedData.hpp"
#include "REF_Model.hpp"
#include "REF_Records.hpp"
#include "REF_Texts.hpp"
#include "SAO_CutSheet.hpp"
#include "SAO_Model.hpp"
#include "SAO_Texts.hpp"
#include "Start/QAF_Events.hpp"
#include "UTL_Clock.hpp"
#include "UTL_Format.hpp"
#include "UTL_Verify.hpp"

#include <cmath>

namespace SAO {
namespace {

using M = REF::RefLineModelC;

/// The heights of a staked point as the stakeout keeps them beside the line's result; only these are rewritten.
class DbStakedHeightsAccessorC : public ODM::DbGenericResultAccessorC {
public:
    // The strings are the names under which the values lie in the job; changing one would address
    // a different field.
    ODM_TABLE("StakeOutPointResult");
    ODM_FIELD(Double, DesignPtOrthoHt, "_DesignPtOrthoHt");
    ODM_FIELD(Length, CoordDiff1d, "_1dCoordDiff");
    ODM_FIELD(Length, StakeDiffHeight, "_StakeDiffHeight");
    ODM_FIELD(NarrowText, CutFill, "_CutFill");
    bool HasDefaults() const override { return false; }
};

/// The difference that the point's application stores: design minus measured when staking, measured minus design
/// when measuring.
double StoredDifference(double dDesign, double dMeasured, int nApplication)
{
    // For a design of 101.250 and a measured 101.000, staking gives 0.250 and measuring -0.250.
    // Whoever reads the value needs the application to tell fill from cut.
    return nApplication == QSDT::AP_Measure ? dMeasured - dDesign : dDesign - dMeasured;
}

} // namespace

/// The correction and the new design height, on both pages while a point is corrected: typing either sets the other.
void SaoStakeResultsTabbedControllerC::AddHeightEditLines(GUI::DialogC& oPage, SaoStakeResultsTabbedControllerC& oOwner,
                                                          int nCorrection, int nNewHeight)
{
    // The handler is copied into the lines but refers to page and owner, so both must outlive the
    // lines. An emptied line is not reported, and the last valid height stays in force.
    const auto fnChanged = [&oPage, &oOwner, nCorrection](int nId) {
        auto* poLine = oPage.GetLine(nId);
        if (!poLine->IsEmpty())
            oOwner.OnHeightChanged(nId == nCorrection, poLine->GetValue());
    };
    oPage.AddLine(nCorrection, GUI::IC_Distance, P_VERT_OFFSET_CORRECTION).Range(-1000.0, 1000.0).OnChange([=] {
        fnChanged(nCorrection);
    });
    oPage.AddLine(nNewHeight, GUI::IC_Distance, P_NEW_DESIGN_HEIGHT).Range(-100000.0, 100000.0).OnChange([=] {
        fnChanged(nNewHeight);
    });
}

// Empties the lines on showing and on hiding alike, so that each correction begins without values
// from the one before.
void SaoStakeResultsTabbedControllerC::ShowHeightEditLines(GUI::DialogC& oPage, bool bShow, int nCorrection,
                                                           int nNewHeight)
{
    for (const int nId : {nCorrection, nNewHeight}) {
        oPage.GetLine(nId)->SetEmpty();
        oPage.GetLine(nId)->SetVisible(bShow);
    }
    if (bShow)
        oPage.SetFocus(nCorrection);
}

void SaoStakeResultsTabbedControllerC::ShowEditedHeights(GUI::DialogC& oPage, const SaoModelC& oSao, int nCorrection,
                                                         int nNewHeight)
{
    // Until a height is typed the lines keep what the surveyor typed, starting empty.
    if (!oSao.m_bHeightsEdited || !oPage.GetLine(nCorrection)->IsVisible())
        return;
    // Both lines are set from the model, so the typed and the derived value agree: at a design
    // height of 50.000 a typed correction of 0.200 also shows a new height of 50.200.
    oPage.GetLine(nCorrection)->SetValue(oSao.m_dVertOffsetCorrection);
    oPage.GetLine(nNewHeight)->SetValue(oSao.m_dNewDesignHeight);
}

// The pages

class SaoStakeResultsTabbedControllerC::GeneralDialogC : public GUI::DialogC {
public:
    enum {
        ID_PointId = 1,
        ID_Chainage,
        ID_Offset,
        ID_DesignHeight,
        ID_Correction,
        ID_NewDesignHeight,
        ID_MeasHeight,
        ID_CutFill,
        ID_Annotation1,
        ID_Annotation2
    };

    explicit GeneralDialogC(SaoStakeResultsTabbedControllerC& oOwner) : m_oOwner(oOwner) { SetHelpId(HLP_Results); }

    // Filled by LoadPointResults. They are kept on the page and not in the model, and FillMap
    // takes them from here as well.
    double m_dChainage = UNDEFINED;
    double m_dOffset = UNDEFINED;

protected:
    void CreateCtrls() override
    {
        AddLine(ID_PointId, GUI::IC_String, C_POINT_ID).MaxChars(ODM::DbPointC::MAX_ID_SIZE).OnChange([this] {
            m_oOwner.OnChanged();
        });
        AddOutput(ID_Chainage, GUI::IC_Chainage, C_STATION);
        AddOutput(ID_Offset, GUI::IC_Distance, C_OFFSET);
        AddOutput(ID_DesignHeight, GUI::IC_Distance, C_DESIGN_HEIGHT);
        AddHeightEditLines(*this, m_oOwner, ID_Correction, ID_NewDesignHeight);
        AddOutput(ID_MeasHeight, GUI::IC_Distance, C_HEIGHT);
        // Only a first label; UpdateFromModel replaces it according to the point.
        AddOutput(ID_CutFill, GUI::IC_Distance, REF::V_FILL);
        // What is typed is taken into the model at once, so that a refresh after a height edit keeps it.
        AddLine(ID_Annotation1, GUI::IC_String, P_ANNOTATION_1).MaxChars(128).OnChange([this] {
            m_oOwner.GetSaoModel().m_strAnnotation1 = GetLine(ID_Annotation1)->GetString();
            m_oOwner.OnChanged();
        });
        AddLine(ID_Annotation2, GUI::IC_String, P_ANNOTATION_2).MaxChars(128).OnChange([this] {
            m_oOwner.GetSaoModel().m_strAnnotation2 = GetLine(ID_Annotation2)->GetString();
            m_oOwner.OnChanged();
        });
        // The lines are made with the page but stay hidden until StartEdit shows them.
        ShowEditLines(false);
    }

    // Leaves the point ID alone, so that a refresh after a height edit does not overwrite an ID
    // being typed; SetPointId is the way to set it.
    void UpdateFromModel() override
    {
        const SaoModelC& oSao = m_oOwner.GetSaoModel();
        GetLine(ID_Chainage)->SetValue(m_dChainage);
        GetLine(ID_Offset)->SetValue(m_dOffset);
        // The point's own design height; a corrected one stands in the edit line below it.
        GetLine(ID_DesignHeight)->SetValue(oSao.m_bDesignHeightAvailable ? oSao.m_dDesignHeight : UNDEFINED);
        GetLine(ID_MeasHeight)->SetValue(oSao.m_bMeasuredHeightAvailable ? oSao.m_dMeasuredHeight : UNDEFINED);
        auto* poCutFill = GetLine(ID_CutFill);
        // The word is chosen from the difference as displayed, with the sign rule of the
        // application.
        const bool bFill = IsFill(ShownDifference(oSao.m_dHeightDifference), m_oOwner.GetApplication());
        poCutFill->SetLabel(StringC(bFill ? REF::V_FILL : REF::V_CUT));
        // Both conditions are needed, as a design height can be present while no difference is
        // stored. Then the label names neither direction and the value stays blank.
        const bool bDifference = oSao.m_bDesignHeightAvailable && std::isfinite(oSao.m_dHeightDifference);
        if (!bDifference)
            poCutFill->SetLabel(StringC(REF::P_CUT_FILL));
        poCutFill->SetValue(bDifference ? std::fabs(oSao.m_dHeightDifference) : UNDEFINED);
        GetLine(ID_Annotation1)->SetString(oSao.m_strAnnotation1);
        GetLine(ID_Annotation2)->SetString(oSao.m_strAnnotation2);
        ShowEditedHeights(*this, oSao, ID_Correction, ID_NewDesignHeight);
    }

public:
    void ShowEditLines(bool bShow) { ShowHeightEditLines(*this, bShow, ID_Correction, ID_NewDesignHeight); }

    // Trimmed, so an ID made only of blanks counts as empty in RenamePoint and StoreAsNewPoint.
    StringC GetPointId() { return GetLine(ID_PointId)->GetString().Trimmed(); }
    void SetPointId(const StringC& strId) { GetLine(ID_PointId)->SetString(strId); }
    StringC GetAnnotation(int nIndex) { return GetLine(nIndex == 0 ? ID_Annotation1 : ID_Annotation2)->GetString(); }

private:
    SaoStakeResultsTabbedControllerC& m_oOwner;
};

class SaoStakeResultsTabbedControllerC::DetailsDialogC : public GUI::DialogC {
public:
    enum {
        ID_PointId = 1,
        ID_DesignNorth,
        ID_DesignEast,
        ID_DesignHeight,
        ID_MeasNorth,
        ID_MeasEast,
        ID_MeasHeight,
        ID_DeltaNorth,
        ID_DeltaEast,
        ID_DeltaHeight,
        ID_Correction = 102,
        ID_NewDesignHeight = 103
    };

    explicit DetailsDialogC(SaoStakeResultsTabbedControllerC& oOwner) : m_oOwner(oOwner) { SetHelpId(HLP_Results); }

    StringC m_strPointId;
    /// Design, measured and difference north and east; undefined where the point has none.
    double m_adValues[6] = {UNDEFINED, UNDEFINED, UNDEFINED, UNDEFINED, UNDEFINED, UNDEFINED};

    void ShowEditLines(bool bShow) { ShowHeightEditLines(*this, bShow, ID_Correction, ID_NewDesignHeight); }

protected:
    void CreateCtrls() override
    {
        AddOutput(ID_PointId, GUI::IC_String, C_POINT_ID);
        AddOutput(ID_DesignNorth, GUI::IC_Distance, P_DESIGN_NORTH);
        AddOutput(ID_DesignEast, GUI::IC_Distance, P_DESIGN_EAST);
        AddOutput(ID_DesignHeight, GUI::IC_Distance, C_DESIGN_HEIGHT);
        AddHeightEditLines(*this, m_oOwner, ID_Correction, ID_NewDesignHeight);
        AddOutput(ID_MeasNorth, GUI::IC_Distance, P_MEASURED_NORTH);
        AddOutput(ID_MeasEast, GUI::IC_Distance, P_MEASURED_EAST);
        AddOutput(ID_MeasHeight, GUI::IC_Distance, C_HEIGHT);
        AddOutput(ID_DeltaNorth, GUI::IC_Distance, P_DELTA_NORTH);
        AddOutput(ID_DeltaEast, GUI::IC_Distance, P_DELTA_EAST);
        AddOutput(ID_DeltaHeight, GUI::IC_Distance, P_HEIGHT_DIFFERENCE);
        ShowEditLines(false);
        ArrangeCoordinateLines();
        // Attached last, because the handler rearranges lines that must already exist.
        m_oOrderObserver.Attach(GUI::ConfigC::GetSubject());
    }

    /// Each pair of north and east in the surveyor's coordinate order, at once when that changes.
    void ArrangeCoordinateLines()
    {
        const bool bNorthFirst = GUI::ConfigC::Get().eCoordinateOrder == GUI::CO_NorthEast;
        for (const auto& [nNorth, nEast] :
             {std::pair{ID_DesignNorth, ID_DesignEast}, {ID_MeasNorth, ID_MeasEast}, {ID_DeltaNorth, ID_DeltaEast}}) {
            // Only the line that has to come first is moved, beside its partner, which keeps its
            // place. The result is therefore the same whichever order the pair had before, and
            // repeating the call changes nothing.
            GUI::ComboLineCtrlC* poFirst = GetLine(bNorthFirst ? nNorth : nEast);
            GUI::ComboLineCtrlC* poSecond = GetLine(bNorthFirst ? nEast : nNorth);
            VERIFY(TakeOffCtrl(poFirst));
            VERIFY(PlaceCtrl(poFirst, poSecond));
        }
    }

    void UpdateFromModel() override
    {
        const SaoModelC& oSao = m_oOwner.GetSaoModel();
        GetLine(ID_PointId)->SetString(m_strPointId);
        // This order must match the one in which LoadPointResults fills m_adValues: design,
        // measured, difference, each with north before east.
        const int anIds[] = {ID_DesignNorth, ID_DesignEast, ID_MeasNorth, ID_MeasEast, ID_DeltaNorth, ID_DeltaEast};
        for (int i = 0; i < 6; ++i)
            GetLine(anIds[i])->SetValue(m_adValues[i]);
        GetLine(ID_DesignHeight)->SetValue(oSao.m_bDesignHeightAvailable ? oSao.m_dDesignHeight : UNDEFINED);
        GetLine(ID_MeasHeight)->SetValue(oSao.m_bMeasuredHeightAvailable ? oSao.m_dMeasuredHeight : UNDEFINED);
        // Shown with its sign, unlike the general page, which gives the size beside the word for
        // cut or fill.
        GetLine(ID_DeltaHeight)->SetValue(oSao.m_bDesignHeightAvailable ? oSao.m_dHeightDifference : UNDEFINED);
        ShowEditedHeights(*this, oSao, ID_Correction, ID_NewDesignHeight);
    }

private:
    SaoStakeResultsTabbedControllerC& m_oOwner;
    OBS::ObserverC m_oOrderObserver{[this](int, int) { ArrangeCoordinateLines(); }};
};

/// Only holds the codes of the point shown; it measures nothing.
class CodeModelC : public QAF::SurveyModelC {
public:
    SDI::MeasSysT GetMeasSys() const override { return SDI::MS_Tps; }
    double GetTargetHeight() const override { return 0.0; }
    void SetTargetHeight(double /*dHeight*/) override {}
    // Stores nothing and returns an empty reference; codes reach the job through WriteCodes or
    // StoreAsNewPoint.
    ODM::PointRefC AddToJob(const ODM::DbDatabaseC& /*oJob*/, ODM::DbPointC /*oPoint*/) const override { return {}; }
};

// The browser

SaoStakeResultsTabbedControllerC::SaoStakeResultsTabbedControllerC(REF::RefLineModelC& oModel, ODM::PointRefC oPoint)
    : m_oModel(oModel), m_oPoint(std::move(oPoint))
{
    m_poGeneral = AddPage(std::make_unique<GeneralDialogC>(*this), StringC(TT_SAO_GENERAL_TOK), PG_General);
    m_poDetails = AddPage(std::make_unique<DetailsDialogC>(*this), StringC(TT_SAO_COORDINATES_TOK), PG_Coordinates);
    m_poCodeModel = UTL::RefPtrC<QAF::SurveyModelC>(new CodeModelC);
    m_poCodeModel->SetOptions(QAF::SurveyModelC::OPT_Attributes);
    // The code page is built on the code model, so the model must exist and have its options by
    // now.
    AddPage(m_oCodeHandler.CreateCodePage(m_poCodeModel.get()), StringC(QAF::TT_CODE_TOK), PG_Code);
    m_oCodeObserver.Attach(m_poCodeModel->GetSurveySubject());
    m_poMap = AddPage(std::make_unique<SaoLineMapControllerC>(oModel, true), StringC(QAF::TT_MAP_TOK), PG_Map);
    // The browser shows one point and sets no navigation callback, so the previous and next keys
    // of the map would do nothing here.
    m_poMap->RemoveKey(GUI::FK_F4);
    m_poMap->RemoveKey(GUI::FK_F5);
    // The loading below writes into lines of these pages, which therefore have to exist before
    // either page has been shown.
    m_poGeneral->EnsureCtrls();
    m_poDetails->EnsureCtrls();
    LoadPointResults();
}

SaoModelC& SaoStakeResultsTabbedControllerC::GetSaoModel() const
{
    return m_oModel.GetSaoModel();
}

int SaoStakeResultsTabbedControllerC::GetApplication() const
{
    return m_oModel.GetApplKind() == M::AK_Stake ? QSDT::AP_Stake : QSDT::AP_Measure;
}

// Leaving the edit state also loads the new point. Anything typed for the previous point is
// dropped without a question.
void SaoStakeResultsTabbedControllerC::SetPoint(const ODM::PointRefC& oPoint)
{
    m_oPoint = oPoint;
    LeaveEdit();
}

void SaoStakeResultsTabbedControllerC::LoadPointResults()
{
    SaoModelC& oSao = GetSaoModel();
    // Reset before the read, which ends early when the point is not in the job; the previous
    // point's heights must not remain as if they belonged to this one.
    oSao.m_dDesignHeight = oSao.m_dMeasuredHeight = oSao.m_dHeightDifference = 0.0;
    oSao.m_dVertOffsetCorrection = 0.0;
    oSao.m_bDesignHeightAvailable = oSao.m_bMeasuredHeightAvailable = oSao.m_bHeightsEdited = false;
    m_strLoadedId.Clear();
    m_strLoadedAnnotation1.Clear();
    m_strLoadedAnnotation2.Clear();
    m_aoLoadedCodes.clear();
    QAF::ReadFromJob([&] {
        if (!m_oPoint || !m_oPoint.IsInDB())
            return;
        REF::DbStakeoutResultAccessorC oRecord;
        oRecord.Attach(m_oPoint);
        const std::optional<double> oMeasured = oRecord.Find(REF::DbSurveyResultAccessorC::SAOOrthoHeight);
        const std::optional<double> oDesign = oRecord.Find(REF::DbSurveyResultAccessorC::SAODOrthoHt);
        oSao.m_bMeasuredHeightAvailable = oMeasured.has_value();
        oSao.m_dMeasuredHeight = oMeasured.value_or(0.0);
        // A measured point without a design height has nothing to correct.
        oSao.m_bDesignHeightAvailable = oDesign.has_value() && oMeasured.has_value();
        oSao.m_dDesignHeight = oDesign.value_or(0.0);
        // Taken as stored and not recomputed from the two heights. If it is missing, it stays
        // undefined even when both heights are available.
        oSao.m_dHeightDifference = oRecord.Find(REF::DbSurveyResultAccessorC::SAODeltaHtValue).value_or(UNDEFINED);
        m_poGeneral->m_dChainage = oRecord.GetChainage(false).value_or(UNDEFINED);
        m_poGeneral->m_dOffset = oRecord.Find(REF::DbSurveyResultAccessorC::StakedOffset).value_or(UNDEFINED);
        // A measured point has no design position: no design coordinates and no differences to one of 0.
        const auto oDesignNorth = oRecord.Find(REF::DbSurveyResultAccessorC::SAODNorth);
        const auto oDesignEast = oRecord.Find(REF::DbSurveyResultAccessorC::SAODEast);
        const bool bDesign = oDesignNorth && oDesignEast && GetApplication() != QSDT::AP_Measure;
        m_poDetails->m_adValues[0] = bDesign ? *oDesignNorth : UNDEFINED;
        m_poDetails->m_adValues[1] = bDesign ? *oDesignEast : UNDEFINED;
        m_poDetails->m_adValues[2] = oRecord.Find(REF::DbSurveyResultAccessorC::SAONorth).value_or(UNDEFINED);
        m_poDetails->m_adValues[3] = oRecord.Find(REF::DbSurveyResultAccessorC::SAOEast).value_or(UNDEFINED);
        m_poDetails->m_adValues[4] = bDesign ? oRecord.GetSAODeltaNorth() : UNDEFINED;
        m_poDetails->m_adValues[5] = bDesign ? oRecord.GetSAODeltaEast() : UNDEFINED;
        // The ID, annotations and codes read here are the state against which SaveChanges decides
        // what has to be written.
        m_strLoadedId = m_oPoint.GetName();
        ODM::DbTechnicalPointGenResultAccessorC oAnnotations;
        oAnnotations.Attach(m_oPoint);
        m_strLoadedAnnotation1 = oAnnotations.GetPointAnnotation(0).value_or(StringC());
        m_strLoadedAnnotation2 = oAnnotations.GetPointAnnotation(1).value_or(StringC());
        m_aoLoadedCodes = m_oPoint.Get().aoCodes;
    });
    LoadCodes(m_aoLoadedCodes);
    // A correction starts from the point's own design height, in step with the correction of 0 set
    // above.
    oSao.m_dNewDesignHeight = oSao.m_dDesignHeight;
    oSao.m_strAnnotation1 = m_strLoadedAnnotation1;
    oSao.m_strAnnotation2 = m_strLoadedAnnotation2;
    m_poGeneral->SetPointId(m_strLoadedId);
    m_poDetails->m_strPointId = m_strLoadedId;
    // Comes last, since the pages take their values from the members and the model filled above.
    RefreshPages();
}

void SaoStakeResultsTabbedControllerC::RefreshPages()
{
    m_poGeneral->Refresh();
    m_poDetails->Refresh();
}

void SaoStakeResultsTabbedControllerC::UpdateTitle()
{
    // The correction title takes precedence over the two others. The kinds of the point are added
    // only when staking.
    StringC strTitle(m_bEditMode                             ? TT_RESULTS_EDIT
                     : m_oModel.GetApplKind() == M::AK_Stake ? TT_RESULTS
                                                             : TT_RESULTS_MEASURED);
    if (m_oModel.GetApplKind() == M::AK_Stake)
        QAF::ReadFromJob([&] {
            if (m_oPoint && m_oPoint.IsInDB())
                AppendPointKinds(strTitle, m_oPoint);
        });
    SetTitle(strTitle);
}

void SaoStakeResultsTabbedControllerC::SetKeys()
{
    // The same two states decide in OnF1Pressed, so the label of the key tells what pressing it
    // will do.
    const bool bStore = m_bEditMode || m_bChanged;
    SetKey(GUI::FK_F1, bStore ? StringC(QAF::K_STORE_TOK) : StringC(GUI::K_CONT_TOK));
    // A correction can be started only from an unchanged point that has a design height; pending
    // changes have to be stored or discarded first, so that they do not slip into the new point.
    if (!m_bEditMode && !m_bChanged && GetSaoModel().m_bDesignHeightAvailable)
        SetKey(GUI::FK_F3, K_EDIT_HEIGHT, [this] { StartEdit(); });
    else
        RemoveKey(GUI::FK_F3);
}

void SaoStakeResultsTabbedControllerC::OnActivate()
{
    SetKeys();
    UpdateTitle();
}

void SaoStakeResultsTabbedControllerC::OnChanged()
{
    // In the correction too: what is changed there goes with the new point, and leaving asks first.
    m_bChanged = true;
    SetKeys();
}

void SaoStakeResultsTabbedControllerC::StartEdit()
{
    SaoModelC& oSao = GetSaoModel();
    // Set before the lines are shown and the keys and title renewed, because these and
    // OnHeightChanged depend on it.
    m_bEditMode = true;
    oSao.m_bHeightsEdited = false;
    // The corrected point is stored under the next free ID.
    StringC strId = m_strLoadedId;
    QAF::ReadFromJob([&] {
        // Begins with the point's own ID, which is normally taken, and counts on from there for at
        // most 10000 steps. The ID is tested again before storing, as the surveyor may type
        // another.
        for (int i = 0; i < 10000 && ODM::FindPoint(QAF::GetMeasJob(), strId); ++i)
            strId = QAF::IncrementId(strId);
    });
    SetActivePage(0);
    m_poGeneral->SetPointId(strId);
    m_poDetails->ShowEditLines(true);
    m_poGeneral->ShowEditLines(true);
    SetKeys();
    UpdateTitle();
}

// Clears both flags before reloading, because the keys and the title are derived from them. The
// reload replaces typed IDs, heights and annotations with the stored ones.
void SaoStakeResultsTabbedControllerC::LeaveEdit()
{
    m_bEditMode = false;
    m_bChanged = false;
    m_poGeneral->ShowEditLines(false);
    m_poDetails->ShowEditLines(false);
    LoadPointResults();
    SetKeys();
    UpdateTitle();
}

void SaoStakeResultsTabbedControllerC::OnHeightChanged(bool bCorrection, double dValue)
{
    SaoModelC& oSao = GetSaoModel();
    // Heights count only during a correction; a change reported at another time, or a value that
    // is not finite, leaves the model as it is.
    if (!m_bEditMode || !VERIFY(oSao.m_bDesignHeightAvailable) || !std::isfinite(dValue))
        return;
    // With a design of 50.000, a correction of 0.100 gives a new height of 50.100, and a typed
    // height of 49.900 gives a correction of -0.100. Both start from the unchanged design height,
    // so repeated typing does not add up.
    if (bCorrection) {
        oSao.m_dVertOffsetCorrection = dValue;
        oSao.m_dNewDesignHeight = oSao.m_dDesignHeight + dValue;
    } else {
        oSao.m_dNewDesignHeight = dValue;
        oSao.m_dVertOffsetCorrection = dValue - oSao.m_dDesignHeight;
    }
    // For a staked point measured at 49.800 the new height of 50.100 gives 0.300; for a measured
    // point it gives -0.300.
    oSao.m_dHeightDifference = StoredDifference(oSao.m_dNewDesignHeight, oSao.m_dMeasuredHeight, GetApplication());
    oSao.m_bHeightsEdited = true;
    // Composed from the new height but not yet written. It replaces whatever stands in the first
    // annotation; the second is left to the surveyor.
    oSao.m_strAnnotation1 = oSao.BuildPointAnnotation(m_oPoint, GetApplication(), false, true, oSao.m_dNewDesignHeight);
    // Both pages' edit lines show what follows from this one.
    RefreshPages();
}

void SaoStakeResultsTabbedControllerC::OnPageChanged(int nNewIndex, int /*nOldIndex*/)
{
    const int nPage = GetTabbedDialog()->GetPageId(nNewIndex);
    // Takes the ID as it stands in the input line now, which may differ from the stored one.
    if (nPage == PG_Coordinates)
        m_poDetails->m_strPointId = m_poGeneral->GetPointId();
    // The map is filled only when it is opened, so it picks up a height edited in the meantime.
    if (nPage == PG_Map)
        FillMap();
    RefreshPages();
}

void SaoStakeResultsTabbedControllerC::FillMap()
{
    m_poMap->ShowLine(ODM::FeatureRefC(
        m_oModel.GetDataJob(), static_cast<ODM::UniqueIdT>(m_oModel.GetItem(M::MI_LINE_INDEX).GetOr(std::int64_t(0)))));
    GMP::Point3DC oPoint;
    GMP::Point3DC oBase;
    QAF::ReadFromJob([&] { ReadStakedPlaces(m_oPoint, oPoint, oBase); });
    const SaoModelC& oSao = GetSaoModel();
    // During a correction this is the difference to the new design height, not the stored one.
    // ShowValues itself handles one that is not finite.
    m_poMap->ShowValues(m_poGeneral->m_dChainage, m_poGeneral->m_dOffset, oSao.m_bDesignHeightAvailable,
                        oSao.m_dHeightDifference);
    m_poMap->ShowDesignPoint(oPoint, oBase);
}

// Without a question to ask, closing is allowed at once and changes are dropped. In a correction
// an agreed discard still returns false: it ends only the correction, and the browser stays open
// on the stored point.
bool SaoStakeResultsTabbedControllerC::CanClose(bool bAsked)
{
    if (!bAsked)
        return true;
    // A correction in which nothing was typed or changed is left without a question.
    const bool bUnsaved = m_bChanged || (m_bEditMode && GetSaoModel().m_bHeightsEdited);
    if (bUnsaved && !GUI::Ask(StringC(M_DISCARD_CHANGES), MSG_DiscardChanges))
        return false;
    if (m_bEditMode) {
        // Back from the correction returns to the point as it is stored.
        LeaveEdit();
        return false;
    }
    return true;
}

void SaoStakeResultsTabbedControllerC::OnF1Pressed()
{
    if (!m_poGeneral->Commit())
        return;
    SaoModelC& oSao = GetSaoModel();
    if (m_bEditMode) {
        const StringC strId = m_poGeneral->GetPointId();
        // The warning has already been shown by the check itself.
        if (IsNewPointIdUsed(strId))
            return;
        // Without a typed height the new point would merely duplicate the measured one under
        // another ID.
        if (!oSao.m_bHeightsEdited) {
            GUI::ShowMessage(GUI::MK_Warning, MSG_NoHeightChange, StringC(M_NO_HEIGHT_CHANGE));
            SetActivePage(0);
            m_poGeneral->SetFocus(GeneralDialogC::ID_Correction);
            return;
        }
        // A failed store stays in the correction, and nothing is renamed.
        if (!StoreAsNewPoint(strId))
            return;
        // StoreAsNewPoint has made the new point the current one, so the reload in here shows the
        // corrected point.
        LeaveEdit();
        return;
    }
    if (!m_bChanged) {
        Close(EC_KEY_CONT);
        return;
    }
    // SaveChanges reports its own failures; the browser stays open with the input and the changed
    // state kept.
    if (!SaveChanges())
        return;
    // Cleared before SetKeys, which would otherwise go on offering to store.
    m_bChanged = false;
    // The saved values are those that the next save compares with.
    LoadPointResults();
    SetKeys();
    // A point with a design height stays on show, since its height can now be corrected; any other
    // has nothing further to edit here.
    if (!oSao.m_bDesignHeightAvailable)
        Close(EC_KEY_CONT);
}

// Also shows the warning, so callers only have to stop. The search covers the measuring job.
bool SaoStakeResultsTabbedControllerC::IsNewPointIdUsed(const StringC& strId) const
{
    bool bUsed = false;
    QAF::ReadFromJob([&] { bUsed = static_cast<bool>(ODM::FindPoint(QAF::GetMeasJob(), strId)); });
    if (bUsed)
        GUI::ShowMessage(GUI::MK_Warning, MSG_IdInUse, UTL::Format(M_ID_IN_USE, strId));
    return bUsed;
}

bool SaoStakeResultsTabbedControllerC::RenamePoint(const StringC& strId)
{
    if (strId.IsEmpty()) {
        GUI::ShowNameEmpty(StringC(C_POINT_ID));
        return false;
    }
    // Call this only for an ID that differs from the stored one; otherwise the point would find
    // itself and be refused.
    if (IsNewPointIdUsed(strId))
        return false;
    return QAF::WriteToJob([&] {
        // Tested inside the write, at the moment when the point is actually modified.
        if (!m_oPoint || !m_oPoint.IsInDB())
            return false;
        m_oPoint.Modify([&](ODM::DbPointC& oData) { oData.strName = strId; });
        return true;
    });
}

bool SaoStakeResultsTabbedControllerC::WriteAnnotations()
{
    return QAF::WriteToJob([&] {
        ODM::DbTechnicalPointGenResultAccessorC oAnnotations;
        oAnnotations.Attach(m_oPoint);
        const StringC astrLoaded[2] = {m_strLoadedAnnotation1, m_strLoadedAnnotation2};
        for (int nIndex = 0; nIndex < 2; ++nIndex)
            if (const StringC strText = m_poGeneral->GetAnnotation(nIndex);
                strText != astrLoaded[nIndex] &&
                oAnnotations.SetPointAnnotation(nIndex, strText) != ODM::DbTechnicalPointGenResultAccessorC::RARC_OK)
                return false;
        return true;
    });
}

// Writes the ID, the annotations and the codes in that order and stops at the first step that
// fails. The event goes out only after all three have succeeded.
bool SaoStakeResultsTabbedControllerC::SaveChanges()
{
    const StringC strId = m_poGeneral->GetPointId();
    if (strId != m_strLoadedId && !RenamePoint(strId)) {
        m_poGeneral->SetFocus(GeneralDialogC::ID_PointId);
        return false;
    }
    if (!WriteAnnotations()) {
        GUI::ShowError(StringC(M_NOT_SAVED), MSG_NotSaved);
        return false;
    }
    if (!WriteCodes())
        return false;
    QAF::GetApplicationEvents().Notify(QAF::AE_PointStored, 0);
    return true;
}

void SaoStakeResultsTabbedControllerC::LoadCodes(const ODM::CodeSetT& aoCodes)
{
    // Raised while the code model is being filled, since these settings come from the stored point
    // and not from the surveyor.
    m_bLoadingCodes = true;
    QAF::SurveyModelC& oCodes = *m_poCodeModel;
    // Cleared first: a point without a code, or with fewer attributes than the one shown before,
    // must not inherit any.
    oCodes.SetCode(ODM::DbCodeC{});
    for (int nIndex = 0; nIndex < QAF::SurveyModelC::ATTRIBUTE_COUNT; ++nIndex)
        oCodes.SetAttribute(nIndex, {});
    if (const auto itCode = std::ranges::find(aoCodes, ODM::DbCodeC::CT_Point,
                                              [](const ODM::DbCodeInstanceC& o) { return o.oCode.eType; });
        itCode != aoCodes.end()) {
        oCodes.SetCode(itCode->oCode);
        // Limited by both counts: three stored attributes fill places 0 to 2, and any beyond
        // ATTRIBUTE_COUNT are not shown.
        for (std::size_t i = 0; i < itCode->aoAttributes.size() && i < QAF::SurveyModelC::ATTRIBUTE_COUNT; ++i)
            oCodes.SetAttribute(static_cast<int>(i), itCode->aoAttributes[i].oValue.ToText());
    }
    // What the page shows now is what a save compares with.
    VERIFY(m_oCodeHandler.CheckAndStore());
    m_bLoadingCodes = false;
}

bool SaoStakeResultsTabbedControllerC::TakeCodes(ODM::CodeSetT& aoCodes)
{
    // The loaded codes are the answer when the page was not touched, so a corrected point gets the
    // codes of its original.
    aoCodes = m_aoLoadedCodes;
    if (!m_oCodeHandler.IsCodeChanged())
        return true;
    // An input that does not pass the check brings up the code page and stops the save or the
    // correction.
    if (!m_oCodeHandler.CheckAndStore()) {
        SetActivePage(GetTabbedDialog()->GetPageIndex(PG_Code));
        return false;
    }
    // The page holds the point code; the point's other codes are kept.
    aoCodes = m_poCodeModel->GetCodeSet();
    // A point loaded with a point code and one of another type therefore ends with the point code
    // from the page followed by the other one unchanged.
    for (const ODM::DbCodeInstanceC& oCode : m_aoLoadedCodes)
        if (oCode.oCode.eType != ODM::DbCodeC::CT_Point)
            aoCodes.push_back(oCode);
    return true;
}

bool SaoStakeResultsTabbedControllerC::WriteCodes()
{
    if (!m_oCodeHandler.IsCodeChanged())
        return true;
    ODM::CodeSetT aoCodes;
    if (!TakeCodes(aoCodes))
        return false;
    if (!QAF::WriteToJob([&] {
            if (!m_oPoint || !m_oPoint.IsInDB())
                return false;
            m_oPoint.SetCodes(aoCodes);
            return true;
        })) {
        GUI::ShowError(StringC(M_NOT_SAVED), MSG_NotSaved);
        return false;
    }
    // Moved only after the write has succeeded, so that a failed one is still compared with the
    // codes in the job.
    m_aoLoadedCodes = std::move(aoCodes);
    return true;
}

// Copies the measured point under a new ID and rewrites only the height results in the copy; the
// original is just read. All of it happens in one job write, and m_oPoint changes only when that
// write has succeeded.
bool SaoStakeResultsTabbedControllerC::StoreAsNewPoint(const StringC& strId)
{
    SaoModelC& oSao = GetSaoModel();
    const int nApplication = GetApplication();
    const StringC strAnnotation1 = m_poGeneral->GetAnnotation(0);
    const StringC strAnnotation2 = m_poGeneral->GetAnnotation(1);
    // A code chosen during the correction goes with the new point.
    ODM::CodeSetT aoCodes;
    // Taken before the write begins, because a rejected code switches the page and must stop
    // everything before a point is added.
    if (!TakeCodes(aoCodes))
        return false;
    ODM::PointRefC oCopy;
    const bool bStored = QAF::WriteToJob([&] {
        const ODM::DbDatabaseC oJob = QAF::GetMeasJob();
        // Tested again inside the write, where the new point is really added; an empty ID is
        // refused here as well.
        if (strId.IsEmpty() || ODM::FindPoint(oJob, strId) || !m_oPoint || !m_oPoint.IsInDB())
            return false;
        // The measured point under the new ID, with its results and annotations, now.
        ODM::DbPointC oData = m_oPoint.Get();
        oData.strName = strId;
        oData.aoCodes = aoCodes;
        oData.dTime = UTL::ClockC::Now();
        oCopy = oJob.Add(oData);
        // The copy must be in the job before results can be attached to it. They are taken over
        // whole, and the lines below replace those that depend on the design height.
        oCopy.SetGenericResult(m_oPoint.GetGenericResult());
        REF::DbStakeoutResultAccessorC oRecord;
        oRecord.Attach(oCopy);
        double dCorrection = 0.0;
        oRecord.GetSAOVertOffCor(dCorrection);
        // Corrections add up over successive copies: a stored 0.050 and a typed 0.100 give 0.150.
        // A point without a stored correction counts from 0.
        oRecord.SetSAOVertOffCor(dCorrection + oSao.m_dVertOffsetCorrection);
        const double dMeasured = oRecord.GetSAOOrthoHeight();
        const double dDifference = StoredDifference(oSao.m_dNewDesignHeight, dMeasured, nApplication);
        oRecord.SetSAODeltaHt(dDifference);
        // Measured minus design for both applications, unlike the difference above: with 49.800
        // measured and a new height of 50.100 it is -0.300.
        oRecord.SetStakedHtOffset(dMeasured - oSao.m_dNewDesignHeight);
        DbStakedHeightsAccessorC oHeights;
        oHeights.Attach(oCopy);
        // A staked point always gets these heights, a measured one only if it already has such a
        // record, so that none is created for it.
        if (nApplication != QSDT::AP_Measure || oHeights.Exists()) {
            oHeights.SetDesignPtOrthoHt(oSao.m_dNewDesignHeight);
            oHeights.SetCoordDiff1d(dDifference);
            oHeights.SetStakeDiffHeight(dDifference);
            // Fixed words of the stored data, in contrast to the display texts used on the pages.
            oHeights.SetCutFill(IsFill(ShownDifference(dDifference), nApplication) ? "Fill" : "Cut");
        }
        ODM::DbTechnicalPointGenResultAccessorC oAnnotations;
        oAnnotations.Attach(oCopy);
        // Both texts are written whether changed or not, since the copy has to carry exactly what
        // the page shows.
        for (int nIndex = 0; nIndex < 2; ++nIndex)
            if (oAnnotations.SetPointAnnotation(nIndex, nIndex == 0 ? strAnnotation1 : strAnnotation2) !=
                ODM::DbTechnicalPointGenResultAccessorC::RARC_OK)
                return false;
        return true;
    });
    if (!bStored) {
        GUI::ShowError(StringC(M_NOT_SAVED), MSG_NotSaved);
        return false;
    }
    // Switched before the event goes out, so that the browser already refers to the new point when
    // others react to it.
    m_oPoint = oCopy;
    QAF::GetApplicationEvents().Notify(QAF::AE_PointStored, 0);
    return true;
}

} // namespace SAO
