// Shows a reference chosen from the measurement job: its name, chainages, length and highest point. F2 chooses it,
// F5 edits it, F3 stores sample lines into the job, F4 adds one more, and SHIFT F1 imports the QSR files south.qsr
// and south-profile.qsr of the Data folder. Its reference line opens the selection, with F3 to edit, F5 to import and
// F4 to show the chosen reference here. Its road job line offers new jobs and deleting once SHIFT F2 allowed it.
#include "CPI_File.hpp"
#include "CPI_Sensor.hpp"
#include "GUI_Gui.hpp"
#include "Jobs/QAF_AppSystemInfo.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "QPX_DesignPointsManager.hpp"
#include "QPX_ReferenceController.hpp"
#include "QPX_ReferenceSelection.hpp"
#include "QPX_RoadJobs.hpp"
#include "Start/QAF_Commands.hpp"
#include "UTL_Format.hpp"

namespace {

// Ids passed to RunController, by which OnControllerClosed recognises the child that closed.
enum { CTL_SELECTION = 1, CTL_EDIT = 2 };

// Segments are joined in list order, so callers list them end to end: in C3 the straight ends at
// (0, 100), where the arc starts.
GMP::GeometryPtrC MakeLine(std::initializer_list<GMP::SegmentPtrC> aspSegments)
{
    auto spLine = GMP::MakeCounted<GMP::Polyline2DC>();
    for (const GMP::SegmentPtrC& spSegment : aspSegments)
        spLine->AddSegment(*spSegment);
    return spLine;
}

GMP::SegmentPtrC Straight(double dX1, double dY1, double dX2, double dY2)
{
    return GMP::MakeCounted<GMP::LineC>(GMP::Point3DC(dX1, dY1), GMP::Point3DC(dX2, dY2));
}

// The radius must be at least half the chord. From (0, 100) to (50, 150) the chord is 70.7, so
// radius 50 spans a right angle.
GMP::SegmentPtrC Arc(double dX1, double dY1, double dX2, double dY2, double dRadius)
{
    auto spArc = GMP::MakeCounted<GMP::CircularArcC>();
    spArc->Create(GMP::Point3DC(dX1, dY1), GMP::Point3DC(dX2, dY2), dRadius, true);
    return spArc;
}

// The controller, its combo lines and the child controllers share one model, so a reference chosen
// or edited in a child is what Show reads afterwards.
class ReferenceProbeC : public GUI::ControllerC {
public:
    ReferenceProbeC() : m_poModel(new QPX::QpxModelC)
    {
        SetTitle("Reference probe");
        auto& oPage = MakeDialog(0);
        m_poName = &oPage.AddOutput(IC_String, "Reference");
        m_poStart = &oPage.AddOutput(IC_Distance, "Start chainage");
        m_poLength = &oPage.AddOutput(IC_Distance, "Length");
        m_poHighest = &oPage.AddOutput(IC_Chainage, "Highest point");
        oPage.AddCtrl(std::make_unique<QPX::RoadJobComboLineC>(m_poModel));
        m_poModel->SetDatabase(QAF::GetMeasJob());
        auto& oLine = *oPage.AddCtrl(std::make_unique<QPX::QpxReferenceComboLineC>(m_poModel, false, "Line"));
        // This F4 belongs to the line's box; the controller's own F4 below stores D4 instead.
        oLine.GetBox().SetF4Action("Length", [this] { Show(); });
        SetKey(GUI::FK_F2, "Choose", [this] { Choose(); });
        SetKey(GUI::FK_F3, "Samples", [] { StoreSamples(); });
        SetKey(GUI::FK_F4, "Add D4", [] { Store("D4", MakeLine({Straight(0, 0, 30, 30)})); });
        SetKey(GUI::FK_F5, "Edit", [this] { Edit(); });
        SetKey(GUI::FK_F6, "Quit", [this] { Close(GUI::EC_KEY_QUIT); });
        SetKey(GUI::FK_ShiftF1, "Import", [this] { Import(); });
        // Only clears the flag; this class does not set it again.
        SetKey(GUI::FK_ShiftF2, "Allow new", [this] { m_poModel->m_bNoCreateOrDelete = false; });
    }

protected:
    // Only a child closed with EC_KEY_CONT refreshes the fields; after any other exit code they
    // keep their values.
    void OnControllerClosed(int nId, int nExitCode) override
    {
        if (nExitCode == GUI::EC_KEY_CONT && (nId == CTL_SELECTION || nId == CTL_EDIT))
            Show();
    }

private:
    // Without a chosen reference the fields stay as they were.
    void Show()
    {
        QPX::QpxReferenceGeometryC* poReference = m_poModel->GetReferenceGeometry();
        if (poReference == nullptr)
            return;
        m_poName->SetString(poReference->GetReferenceName());
        m_poStart->SetValue(poReference->GetStartChainage());
        m_poLength->SetValue(poReference->GetLength());
        poReference->CreateExtensions();
        const QPX::QpxDesignPointsManagerC oManager(poReference, 0, 1000, QPX::DPT_BOP, QPX::DPT_HIGH, false, 1, 1,
                                                    false);
        // Only the first vertical point is shown. The empty test must come first, since front() on
        // an empty container is undefined behaviour.
        m_poHighest->SetValue(oManager.GetVerticalPoints().empty() ? UNDEFINED
                                                                   : oManager.GetVerticalPoints().front()->m_dChainage);
    }

    void Edit()
    {
        if (m_poModel->GetReferenceGeometry() != nullptr)
            RunController(CTL_EDIT, std::make_unique<QPX::QpxHzReferenceControllerC>(m_poModel));
    }

    void Import()
    {
        const StringC strData = CPI::Sensor()->GetPath(CPI::MD_Local, CPI::ftUserAscii);
        m_poModel->SetDatabase(QAF::GetMeasJob());
        m_poModel->m_bLinesAndArcsOnly = false;
        m_poModel->m_strAlignmentFile = CPI::JoinPath(strData, "south.qsr");
        m_poModel->m_strProfileFile = CPI::JoinPath(strData, "south-profile.qsr");
        // StoreReference runs only if the files gave a reference, and the message appears only if
        // both steps succeed.
        if (m_poModel->CreateReferenceFromQsrFiles() && m_poModel->StoreReference(QAF::GetMeasJob(), true))
            GUI::ShowStatus("Imported.");
    }

    void Choose()
    {
        // The job is fetched anew on each call, so the selection works on the present one rather
        // than the one set at construction.
        m_poModel->SetDatabase(QAF::GetMeasJob());
        RunController(CTL_SELECTION, std::make_unique<QPX::QpxReferenceSelectionControllerC>(m_poModel));
    }

    static void Store(const StringC& strName, const GMP::GeometryPtrC& spGeometry)
    {
        // The lambda borrows the name and geometry by reference, so it has to run before Store
        // returns.
        QAF::WriteToJob([&] { QPX::QpxModelC::CreateFeature(QAF::GetMeasJob(), strName, spGeometry); });
    }

    static void StoreSamples()
    {
        // Stored out of name order, so a list in stored order differs from a sorted one. C3 is 100
        // plus a quarter circle of 78.54, thus 178.54 long; A1 is 40 and B2 39.27.
        Store("C3", MakeLine({Straight(0, 0, 0, 100), Arc(0, 100, 50, 150, 50)}));
        Store("A1", MakeLine({Straight(10, 0, 10, 40)}));
        Store("B2", MakeLine({Arc(20, 0, 45, 25, 25)}));
        // A closed triangle of area 50: the third side returns to (0, 0). It is an area, not a
        // polyline like the other samples.
        auto spArea = GMP::MakeCounted<GMP::Area2DC>();
        for (const auto& spSide : {Straight(0, 0, 10, 0), Straight(10, 0, 10, 10), Straight(10, 10, 0, 0)})
            spArea->AddSegment(*spSide);
        Store("AREA", spArea);
        GUI::ShowStatus("Stored A1, B2, C3 and an area.");
    }

    UTL::RefPtrC<QPX::QpxModelC> m_poModel;
    // Borrowed pointers to the page's controls. The constructor sets all four before a key can
    // call Show, which therefore does not test them.
    GUI::ComboLineCtrlC* m_poName = nullptr;
    GUI::ComboLineCtrlC* m_poStart = nullptr;
    GUI::ComboLineCtrlC* m_poLength = nullptr;
    GUI::ComboLineCtrlC* m_poHighest = nullptr;
};

class ReferenceProbeAppC : public GUI::SingleControllerAppC {
public:
    ReferenceProbeAppC() : SingleControllerAppC(std::make_unique<ReferenceProbeC>()) {}
};

} // namespace

// C linkage keeps the exported name free of C++ mangling, so it can be looked up as plain Start1.
extern "C" int Start1(int, int)
{
    return QAF::RunApplication<ReferenceProbeAppC>(1);
}
