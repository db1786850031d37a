/*
 * Shows the coordinate system of one job and lets the user replace it. OnActivate reads the stored
 * system and hands it to the dialog, which classifies it and shows the parameter lines of the
 * selected kind. OnF1Pressed commits the input, has the dialog build a system from it and writes
 * that only if it differs from the stored one, asking first if the job holds WGS84 points. A
 * system the dialog cannot express is carried through unchanged.
 */
#include "Jobs/QAF_CoordSystemController.hpp"

#include "GUI_Message.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "ODM_Point.hpp"
#include "QAF_JobTexts.hpp"
#include "Start/QAF_ControllerFactory.hpp"
#include "Start/QAF_Platform.hpp"
#include "UTL_Texts.hpp"
#include "UTL_Units.hpp"

namespace QAF {

namespace {

constexpr int DLG_System = 0;

using SystemC = CVT::CoordinateSystemC;

// These values are also the item ids of the choice. CS_Other stands for a system that the dialog
// could not rebuild exactly.
enum SortT { CS_Local, CS_Utm, CS_Mercator, CS_Wgs84, CS_None, CS_Other };

constexpr int LAST_UTM_ZONE = 60;
constexpr int DEGREE_DECIMALS = 8;
constexpr int SCALE_DECIMALS = 9;

// Used in both directions: GetSystem builds the result with it and GetSort compares a stored
// system against it. A change to the fields set here therefore also changes which stored systems
// are recognised.
SystemC MakeMercator(const CVT::ProjectionC& oProjection)
{
    SystemC oSystem;
    oSystem.strName = oProjection.strName;
    oSystem.eType = CVT::CST_Named;
    oSystem.eKind = CVT::CSK_Classic;
    oSystem.oEllipsoid = CVT::EllipsoidC::Wgs84();
    oSystem.oProjection = oProjection;
    oSystem.oProjection->eKind = CVT::PK_TransverseMercator;
    return oSystem;
}

// A system counts as one of the kinds only if rebuilding it from its parameters gives an equal
// one. A UTM system with a different ellipsoid than Utm supplies fails that test, and the Mercator
// test as well because its projection kind differs, so it becomes CS_Other and none of its data is
// dropped.
SortT GetSort(const SystemC& oSystem)
{
    if (oSystem.IsNone())
        return CS_None;
    if (oSystem == SystemC::PlainLocal())
        return CS_Local;
    if (oSystem == SystemC::Wgs84())
        return CS_Wgs84;
    // Must precede the dereference below, as the projection is optional.
    if (!oSystem.oProjection)
        return CS_Other;

    const CVT::ProjectionC& oProjection = *oSystem.oProjection;
    if (oProjection.eKind == CVT::PK_Utm && oSystem == SystemC::Utm(oProjection.nZone, oProjection.eHemisphere))
        return CS_Utm;
    return oSystem == MakeMercator(oProjection) ? CS_Mercator : CS_Other;
}

// Deleted points do not count.
bool HasGnssPoints(const ODM::DbDatabaseC& oJob)
{
    return !ODM::SelectPoints(oJob, {.nExcludedFlags = ODM::PF_Deleted, .eDatum = SDI::DT_Wgs84}).IsEmpty();
}

const ControllerFactoryC<CoordSystemControllerC> s_oFactory{CTL_CoordinateSystem};

HomeEntryC s_oHomeEntry{CMD_COORDINATE_SYSTEM, P_COORD_SYSTEM_TOK, RSC::PIC_CoordinateSystem,
                        [] { return CreateController(CTL_CoordinateSystem); }};

} // namespace

// Holds the UTM and the Mercator parameters side by side, whichever kind is selected; m_eSort
// decides which of them GetSystem uses.
class CoordSystemControllerC::DialogC : public GUI::DialogC {
public:
    DialogC(const StringC& strJob, const SystemC& oSystem)
        : GUI::DialogC(P_COORD_SYSTEM_TOK), m_oStored(oSystem), m_eSort(GetSort(oSystem))
    {
        // Only the parameters of the recognised kind are taken over. The others keep their
        // defaults, such as zone 32 north, for a user who switches to that kind.
        if (m_eSort == CS_Utm) {
            m_nZone = oSystem.oProjection->nZone;
            m_eHemisphere = oSystem.oProjection->eHemisphere;
        } else if (m_eSort == CS_Mercator)
            m_oMercator = *oSystem.oProjection;
        m_strName = m_oMercator.strName;

        AddOutput(IC_String, P_JOB_TOK).Value(strJob);
        AddSortLine();
        AddUtmLines();
        AddMercatorLines();
    }

    /// As of the last `Store`.
    SystemC GetSystem() const
    {
        switch (m_eSort) {
        case CS_Local: return SystemC::PlainLocal();
        case CS_Utm: return SystemC::Utm(m_nZone, m_eHemisphere);
        case CS_Mercator: return MakeMercator(m_oMercator);
        case CS_Wgs84: return SystemC::Wgs84();
        case CS_None: return {};
        // CS_Other returns the stored system itself, so OnF1Pressed sees no difference and writes
        // nothing.
        default: return m_oStored;
        }
    }

protected:
    void UpdateFromModel() override { ShowLinesOf(m_eSort); }
    // The input line is bound to m_strName and not to the projection, so the name has to be copied
    // back before GetSystem uses it.
    void UpdateModel() override { m_oMercator.strName = m_strName.Utf8(); }

private:
    void AddSortLine()
    {
        GUI::ComboLineCtrlC& oLine = AddChoice(P_COORD_SYSTEM_TOK, {{V_LOCAL_GRID, CS_Local},
                                                                    {V_UTM, CS_Utm},
                                                                    {V_TRANSVERSE_MERCATOR, CS_Mercator},
                                                                    {V_WGS84_TOK, CS_Wgs84},
                                                                    {UTL::V_NONE, CS_None}});
        // Offered only if the job already has such a system, so that it can be kept; there are no
        // parameters to enter for it.
        if (m_eSort == CS_Other)
            oLine.AddItem(m_oStored.strName, CS_Other);
        // m_eSort is current only after the dialog has been stored, so the handler asks the line
        // for its selection.
        oLine.Bind(m_eSort).OnChange([this, &oLine] { ShowLinesOf(oLine.GetSelectedId()); });
    }

    void AddUtmLines()
    {
        AddParameter(CS_Utm, IC_Integer, P_UTM_ZONE).Range(1, LAST_UTM_ZONE).Bind(m_nZone);
        AddParameter(CS_Utm, IC_ComboBox, P_HEMISPHERE)
            .Items({{V_NORTHERN, CVT::HS_North}, {V_SOUTHERN, CVT::HS_South}})
            .Bind(m_eHemisphere);
    }

    void AddMercatorLines()
    {
        AddParameter(CS_Mercator, IC_String, P_NAME_TOK)
            .MaxChars(ODM::DbJobC::MAX_NAME_SIZE)
            .Required()
            .Bind(m_strName);
        AddDegrees(P_CENTRAL_MERIDIAN, 180.0, m_oMercator.dLambda0);
        AddDegrees(P_ORIGIN_LATITUDE, 90.0, m_oMercator.dPhi0);
        AddParameter(CS_Mercator, IC_Float, P_PROJECTION_SCALE)
            .Decimals(SCALE_DECIMALS)
            .Range(0.9, 1.1)
            .Bind(m_oMercator.dScale);
        AddParameter(CS_Mercator, IC_Distance, P_FALSE_EASTING).Bind(m_oMercator.dFalseEast);
        AddParameter(CS_Mercator, IC_Distance, P_FALSE_NORTHING).Bind(m_oMercator.dFalseNorth);
    }

    /// Projections are published in degrees, whatever the surveyor's unit of angle.
    void AddDegrees(const UTL::TextC& oLabel, double dLimit, double& dRadians)
    {
        GUI::ComboLineCtrlC& oLine = AddParameter(CS_Mercator, IC_Value, oLabel);
        oLine.Unit("°").Decimals(DEGREE_DECIMALS).Range(-dLimit, dLimit);
        oLine.Bind([&dRadians] { return GUI::ItemValueC(UTL::RadiansToDegrees(dRadians)); },
                   [&dRadians, &oLine](const GUI::ItemValueC& oValue) {
                       // An untouched line must not write back, because the shown value is rounded
                       // to 8 decimals. 0.1 rad appears as 5.72957795°, which converts to about
                       // 2.3e-11 rad less; the system would then differ from the stored one and be
                       // written without any edit. An empty input counts as 0.
                       if (oLine.IsChangedByUser())
                           dRadians = UTL::DegreesToRadians(oValue.GetOr(0.0));
                   });
    }

    // Lines must be added through here to follow the selected kind. The list keeps plain pointers
    // for ShowLinesOf and does not own the lines.
    GUI::ComboLineCtrlC& AddParameter(SortT eSort, GUI::InputKindT eKind, const UTL::TextC& oLabel)
    {
        GUI::ComboLineCtrlC& oLine = AddLine(eKind, oLabel).Indent();
        m_aoParameters.emplace_back(eSort, &oLine);
        return oLine;
    }

    // Kinds without parameters match no entry, so all the parameter lines are hidden for them.
    void ShowLinesOf(int nSort)
    {
        for (const auto& [eSort, poLine] : m_aoParameters)
            poLine->SetVisible(eSort == nSort);
    }

    SystemC m_oStored;
    SortT m_eSort;
    int m_nZone = 32;
    CVT::HemisphereE m_eHemisphere = CVT::HS_North;
    CVT::ProjectionC m_oMercator;
    StringC m_strName;
    std::vector<std::pair<SortT, GUI::ComboLineCtrlC*>> m_aoParameters;
};

CoordSystemControllerC::CoordSystemControllerC(ODM::DbDatabaseC oJob) : m_oJob(std::move(oJob))
{
    SetKey(FK_F1, GUI::K_OK_TOK);
}

void CoordSystemControllerC::OnActivate()
{
    StringC strJob;
    // Reset first, so that a failed read shows no system instead of one left from an earlier
    // activation.
    m_oStored = {};
    ReadFromJob([&] {
        strJob = GetJob().GetName();
        m_oStored = GetJob().GetCoordinateSystem();
    });
    m_poDialog = &MakeDialog<DialogC>(DLG_System, strJob, m_oStored);
}

// Commit has to come first, since GetSystem reflects the last stored input. Declining the question
// or a failed write leaves the controller open with the input still there.
void CoordSystemControllerC::OnF1Pressed()
{
    if (!Commit())
        return;

    const SystemC oSystem = m_poDialog->GetSystem();
    if (oSystem != m_oStored) {
        if (ReadFromJob([&] { return HasGnssPoints(GetJob()); }) && !GUI::Ask(M_ASK_CHANGE_SYSTEM))
            return;
        // Created after the question, so that the busy state covers the write alone.
        const GUI::BusyGuardC oBusy;
        if (!WriteToJob([&] { GetJob().SetCoordinateSystem(oSystem); }))
            return;
    }
    Close(EC_KEY_CONT);
}

} // namespace QAF
