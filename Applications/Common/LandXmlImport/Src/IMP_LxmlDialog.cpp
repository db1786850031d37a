/*
 * Builds the page on which the surveyor chooses a LandXML file and what to import from it.
 * CreateCtrls fills the lines from the model, OnCtrlEvent keeps dependent lines in step with the
 * file, the kind of job and the tick boxes, CheckCtrls refuses a choice that cannot be imported,
 * and UpdateModel writes the lines back to the model.
 */
#include "IMP_LxmlDialog.hpp"

#include "CPI_File.hpp"
#include "GUI_Message.hpp"
#include "IMP_Texts.hpp"
#include "UTL_Format.hpp"

namespace IMP {

using JobT = ODM::DbJobC;

LxmlDialogC::LxmlDialogC(LxmlModelC& oModel) : DialogC(T_IMPORT_LANDXML), m_oModel(oModel) {}

void LxmlDialogC::CreateCtrls()
{
    Add<QAF::FileChooserLineC>(ID_File, P_FILE, m_oModel.eFromDevice).SetFilter(T_LANDXML_FILES, "*.xml");

    AddCheckBox(ID_Points, P_IMPORT_POINTS).SetChecked(m_oModel.bImportPoints);
    Add<QAF::JobComboLineC>(ID_PointJob, QAF::AppSystemInfoC::JM_MeasJob).Indent().SetLabel(P_JOB);

    AddCheckBox(ID_Alignments, P_IMPORT_ALIGNMENTS).SetChecked(m_oModel.bImportAlignments);
    // LoadCfgSetData accepts the same three kinds; one added only here would fall back to the
    // default when the settings are loaded.
    AddChoice(
        ID_AlignmentKind, P_JOB_KIND,
        {{V_ROAD, JobT::JSK_Corvane_Road}, {V_RAIL, JobT::JSK_Corvane_Rail}, {V_TUNNEL, JobT::JSK_Corvane_Tunnel}})
        .Indent()
        .SetSelectedId(m_oModel.eAlignmentKind);

    AddCheckBox(ID_Surfaces, P_IMPORT_SURFACES).SetChecked(m_oModel.bImportSurfaces);
    AddLine(ID_NewJobName, IC_String, P_NEW_JOB).MaxChars(JobT::MAX_NAME_SIZE).Indent();
    auto& oToDevice = Add<QAF::MemoryDeviceCtrlC>(ID_ToDevice, P_TO_DEVICE);
    oToDevice.SetIndent();
    oToDevice.SetSelectedMemDevice(m_oModel.eToDevice);

    // The order matters: the name comes from the file line, the job line is placed by the surfaces
    // box, and EnableLines looks up the job line just made.
    ProposeJobName();
    RenewAlignmentJobLine();
    EnableLines();
}

void LxmlDialogC::OnCtrlEvent(int nEvent, int nCtrlId)
{
    if (!GUI::IsValueChange(nEvent))
        return;
    if (nCtrlId == ID_File)
        ProposeJobName();
    else if (nCtrlId == ID_AlignmentKind)
        RenewAlignmentJobLine();
    // Needed after a renewed job line too, since the new line has not yet been matched to the
    // alignments box.
    EnableLines();
}

void LxmlDialogC::ProposeJobName()
{
    // Replaces whatever name the line holds, also one typed by hand, and cuts it to the limit that
    // MaxChars sets for typing.
    GetLine(ID_NewJobName)->SetString(CPI::GetBaseName(GetLine(ID_File)->GetString()).Left(JobT::MAX_NAME_SIZE));
}

void LxmlDialogC::RenewAlignmentJobLine()
{
    // The job mode is handed to the constructor, so another kind gets a new line instead of a
    // changed one.
    const auto eKind = static_cast<JobT::SubKindT>(GetLine(ID_AlignmentKind)->GetSelectedId());
    auto poLine = std::make_unique<QAF::JobComboLineC>(QAF::AppSystemInfoC::GetJobMode(eKind));
    poLine->SetIndent();
    poLine->SetLabel(eKind == JobT::JSK_Corvane_Rail     ? P_RAIL_JOB
                     : eKind == JobT::JSK_Corvane_Tunnel ? P_TUNNEL_JOB
                                                         : P_ROAD_JOB);
    // The old line goes first, so that ID_AlignmentJob names one line only.
    DeleteCtrl(ID_AlignmentJob);
    PlaceCtrl(OwnCtrl(std::move(poLine), ID_AlignmentJob), FindCtrl(ID_Surfaces));
}

void LxmlDialogC::EnableLines()
{
    // Each pair is a line and the box it depends on: without a tick at ID_Surfaces, the new name
    // and the device are switched off, while ID_PointJob still follows ID_Points.
    for (const auto& [eLine, eBox] : {std::pair(ID_PointJob, ID_Points),
                                      {ID_AlignmentKind, ID_Alignments},
                                      {ID_AlignmentJob, ID_Alignments},
                                      {ID_NewJobName, ID_Surfaces},
                                      {ID_ToDevice, ID_Surfaces}})
        FindCtrl(eLine)->SetSwitchedOff(!IsTicked(eBox));
}

GUI::CheckResultC LxmlDialogC::CheckCtrls()
{
    // An empty file line passes when nothing is ticked.
    if (GetLine(ID_File)->IsEmpty() && (IsTicked(ID_Points) || IsTicked(ID_Alignments) || IsTicked(ID_Surfaces))) {
        GUI::ShowError(M_NO_FILE);
        return {CHECK_Missing, FindCtrl(ID_File)};
    }
    // The file can vanish after the list was read. The message is formatted before Update, while
    // the line still shows the missing file.
    if (const StringC strPath = GetFileLine().GetFullPath(); !strPath.IsEmpty() && !CPI::FileExists(strPath)) {
        GUI::ShowError(UTL::Format(M_FILE_GONE, GetLine(ID_File)->GetString(),
                                   CPI::SensorC::GetDeviceName(GetFileLine().GetDevice())));
        GetFileLine().Update();
        ProposeJobName();
        return {CHECK_Refused, FindCtrl(ID_File)};
    }
    if (IsTicked(ID_Surfaces) && !QAF::CheckNewJobName(GetLine(ID_NewJobName)->GetString(), GetDevice(ID_ToDevice),
                                                       JobT::JSK_Terrain, P_NEW_JOB))
        return {CHECK_Refused, FindCtrl(ID_NewJobName)};
    return {};
}

// Lines that are switched off are stored as well, so the kind of job survives an import without
// alignments.
void LxmlDialogC::UpdateModel()
{
    m_oModel.eFromDevice = GetFileLine().GetDevice();
    m_oModel.strFilePath = GetFileLine().GetFullPath();
    m_oModel.bImportPoints = IsTicked(ID_Points);
    m_oModel.oPointJob = QAF::GetJobComboBox(GetLine(ID_PointJob))->GetDatabaseInfo();
    m_oModel.bImportAlignments = IsTicked(ID_Alignments);
    m_oModel.eAlignmentKind = static_cast<JobT::SubKindT>(GetLine(ID_AlignmentKind)->GetSelectedId());
    m_oModel.oAlignmentJob = QAF::GetJobComboBox(GetLine(ID_AlignmentJob))->GetDatabaseInfo();
    m_oModel.bImportSurfaces = IsTicked(ID_Surfaces);
    m_oModel.strNewJobName = GetLine(ID_NewJobName)->GetString().Trimmed();
    m_oModel.eToDevice = GetDevice(ID_ToDevice);
}

} // namespace IMP
