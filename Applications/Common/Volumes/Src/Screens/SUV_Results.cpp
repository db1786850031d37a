/*
 * Presents the results of a triangulation and of a volume computation as tabbed pages, and stores
 * the surface as a DTM or a DXF file. The figures come from the engine's statistics and, for
 * volumes, from the VolumeC passed in, so the computation must be done before these controllers
 * are made. The triangulation results start the two store controllers with F3 and F4 and take
 * control back in OnControllerClosed. Both results end with the same map, opened without a point
 * list.
 */
#include "Screens/SUV_Results.hpp"

#include "CPI_File.hpp"
#include "GUI_Gui.hpp"
#include "Jobs/QAF_DatabaseList.hpp"
#include "Jobs/QAF_FileLine.hpp"
#include "QAF_FileTexts.hpp"
#include "SUV_Texts.hpp"
#include "Screens/SUV_Map.hpp"
#include "UTL_Texts.hpp"

namespace SUV {

namespace {

// Limits the name before the extension is added, both for the suggestion and for the input field.
// A surface "GravelPitNorth" suggests "GravelPitNor", which is stored as "GravelPitNor.dxf" with
// 16 characters.
constexpr int MAX_DXF_NAME = 12;
/// A longest side so many times the median one is worth a word.
constexpr double LONG_SIDE_RATIO = 10.0;
constexpr const char* DXF_EXTENSION = ".dxf";

void AddHeightRange(GUI::DialogC& oPage, const TRI::StatisticsC& oStats)
{
    oPage.AddOutput(GUI::IC_Distance, P_LOWEST).Value(oStats.oZ.dMin);
    oPage.AddOutput(GUI::IC_Distance, P_HIGHEST).Value(oStats.oZ.dMax);
    oPage.AddSpacer();
}

} // namespace

TriResTabbedControllerC::TriResTabbedControllerC(SurVolModelC& oModel) : ModelUserC(oModel)
{
    SetTitle(TT_RESULTS);
    SetHelpId(HELP_TRIANGULATION_RESULTS);
    AddSummaryPage();
    AddDetailsPage();
    AddPage(std::make_unique<SuvMapDialogC>(oModel), TT_SUV_MAP_TOK);
    SetKey(FK_F1, GUI::K_CONT_TOK);
    // The store controller is created on each key press, so it starts from the current surface
    // name and statistics.
    SetKey(FK_F3, K_STORE_DTM,
           [this] { RunController(CTL_StoreDtm, std::make_unique<StoreDtmControllerC>(GetSuvModel())); });
    SetKey(FK_F4, K_STORE_DXF,
           [this] { RunController(CTL_StoreDxf, std::make_unique<StoreDxfControllerC>(GetSuvModel())); });
}

void TriResTabbedControllerC::AddSummaryPage()
{
    const TRI::StatisticsC& oStats = GetEngine().GetStatistics();
    GUI::DialogC& oPage = *AddPage(std::make_unique<GUI::DialogC>(), TT_SUV_SUMMARY_TOK);
    oPage.AddOutput(IC_String, P_SURFACE_NAME).Value(GetSurface().GetName());
    oPage.AddSpacer();
    oPage.AddOutput(IC_Area, P_AREA).Value(oStats.dTotalArea2D);
    oPage.AddOutput(IC_Integer, P_TRIANGLES).Value(oStats.ulTrigs);
    oPage.AddSpacer();
    oPage.AddOutput(IC_Integer, P_SURFACE_POINTS).Value(GetSurface().GetNoSurfacePoints());
    oPage.AddOutput(IC_Integer, P_BOUNDARY_POINTS).Value(GetSurface().GetNoBoundaryPoints());
    // A point far from the others, such as one of another site, spans triangles across the gap.
    if (oStats.oSide2D.dMax > LONG_SIDE_RATIO * oStats.dMedianSide2D)
        oPage.SetInfoText(UTL::Format(I_LONG_SIDE, UTL::FormatDistance(oStats.oSide2D.dMax),
                                      UTL::FormatDistance(oStats.dMedianSide2D)));
}

void TriResTabbedControllerC::AddDetailsPage()
{
    const TRI::StatisticsC& oStats = GetEngine().GetStatistics();
    GUI::DialogC& oPage = *AddPage(std::make_unique<GUI::DialogC>(), TT_SUV_DETAILS_TOK);
    oPage.AddOutput(IC_Integer, P_POINTS_USED).Value(oStats.ulNodes);
    oPage.AddSpacer();
    AddHeightRange(oPage, oStats);
    oPage.AddOutput(IC_Distance, P_LONGEST_SIDE).Value(oStats.oSide2D.dMax);
    oPage.AddOutput(IC_Area, P_AREA_3D).Value(oStats.dTotalArea3D);
}

void TriResTabbedControllerC::OnControllerClosed(int nId, int nExitCode)
{
    // The closed store controller is removed whatever its exit code, which frees its id for the
    // next run. Only quitting is passed on; any other code returns the user to the results.
    RemoveController(nId);
    if (nExitCode == EC_KEY_QUIT)
        Close(EC_KEY_QUIT);
}

StoreDtmControllerC::StoreDtmControllerC(SurVolModelC& oModel) : ModelUserC(oModel)
{
    const StringC& strName = GetSurface().GetName();
    auto& oDialog = MakeDialog(DLG_Main, TT_STORE_DTM);
    oDialog.AddOutput(IC_String, P_SURFACE_NAME).Value(strName);
    oDialog.AddSeparator();
    oDialog.AddOutput(IC_String, P_DTM_JOB)
        .Value(TriangulationEngineC::GetUniqueJobName(strName, false).value_or(UTL::V_MISSING_VALUE));
    oDialog.AddSpacer();
    oDialog.AddOutput(IC_Integer, P_TRIANGLES).Value(GetEngine().GetStatistics().ulTrigs);
    SetKey(FK_F1, GUI::K_CONT_TOK);
    // Cancelling uses the same exit code as storing, because the results stay open on anything but
    // EC_KEY_QUIT.
    SetKey(FK_F6, GUI::K_CANCEL, [this] { Close(EC_KEY_CONT); });
    MaskKey(FK_ShiftF2);
}

void StoreDtmControllerC::OnF1Pressed()
{
    GUI::ProgressDialogC oProgress(TT_STORE_DTM, false);
    // The observer calls into oProgress, so it is declared after it and destroyed before it.
    OBS::ObserverC oObserver([&](int nPercent, int) { oProgress.SetPercent(nPercent); });
    oObserver.Attach(GetEngine().GetProgressNotifier());
    const bool bStored = GetEngine().StoreDtm(GetSurface().GetName());
    oProgress.Hide();
    // The dialog closes whether or not storing worked, and the status line tells which. A failed
    // DXF export, by contrast, keeps its dialog open.
    Close(EC_KEY_CONT);
    GUI::ShowStatus(bStored ? M_DTM_SAVED : M_DTM_NOT_SAVED);
}

StoreDxfControllerC::StoreDxfControllerC(SurVolModelC& oModel)
    : ModelUserC(oModel), m_strFileName(CPI::MakeValidFileName(GetSurface().GetName().Left(MAX_DXF_NAME)))
{
    // The remembered device may be gone by now, so it is replaced by an available one before the
    // control is bound to it.
    oModel.m_eDxfDevice = QAF::AppSystemInfoC::GetAvailableDevice(oModel.m_eDxfDevice);
    auto& oDialog = MakeDialog(DLG_Main, TT_STORE_DXF);
    oDialog.AddOutput(IC_String, P_JOB).Value(GetSurfaces().GetJob().GetName());
    oDialog.AddOutput(IC_String, P_SURFACE_NAME).Value(GetSurface().GetName());
    oDialog.AddSpacer();
    oDialog.Add<QAF::MemoryDeviceCtrlC>(GUI::NO_ID, P_DEVICE).Bind(oModel.m_eDxfDevice);
    oDialog.AddChoice(QAF::P_FOLDER, QAF::ListExportFolders({QAF::EF_Data, QAF::EF_Root})).Bind(oModel.m_eDxfFolder);
    oDialog.AddLine(IC_String, P_FILE_NAME).FileName().MaxChars(MAX_DXF_NAME).Required().Bind(m_strFileName);
    SetKey(FK_F1, GUI::K_CONT_TOK);
    MaskKey(FK_ShiftF2);
}

void StoreDxfControllerC::OnF1Pressed()
{
    // The fields are bound to the model and to m_strFileName, so nothing below may read them until
    // Commit has succeeded.
    if (!Commit())
        return;
    const SurVolModelC& oModel = GetSuvModel();
    // An extension typed by the user is kept in any case: "pit.DXF" stays as it is, while "pit"
    // becomes "pit.dxf".
    const StringC strFile = m_strFileName.EndsWithNoCase(DXF_EXTENSION) ? m_strFileName : m_strFileName + DXF_EXTENSION;
    const StringC strFolder = QAF::GetExportFolder(oModel.m_eDxfFolder, oModel.m_eDxfDevice, {});
    const StringC strPath = CPI::JoinPath(strFolder, strFile);
    // If the user declines to replace the file, the dialog stays open for another name or folder.
    if (!QAF::MayReplaceFile(strPath))
        return;
    // An error also leaves the dialog open, so the user can choose another place and press F1
    // again.
    if (!GetEngine().ExportDxf(strPath))
        return GUI::ShowError(UTL::Format(M_DXF_NOT_SAVED, strFile), MSG_DxfNotSaved);
    GUI::ShowInformation(UTL::Format(M_DXF_SAVED, GetSurface().GetName(), QAF::DescribeFilePlace(strPath)),
                         MSG_DxfSaved);
    Close(EC_KEY_CONT);
}

// oVolume is read only while the pages are being built and is not kept as a member.
VolResTabbedControllerC::VolResTabbedControllerC(SurVolModelC& oModel, const VolumeC& oVolume) : ModelUserC(oModel)
{
    SetTitle(TT_VOLUME_RESULTS);
    AddSummaryPage(oVolume);
    AddDetailsPage(oVolume.oResults);
    AddPage(std::make_unique<SuvMapDialogC>(oModel), TT_SUV_MAP_TOK);
    SetKey(FK_F1, GUI::K_CONT_TOK);
}

void VolResTabbedControllerC::AddSummaryPage(const VolumeC& oVolume)
{
    // The method decides which lines appear. A stockpile shows name, area and volume; a surface to
    // point adds the point's id and height; the remaining case shows the elevation instead. Cut
    // and fill are left out for a stockpile alone.
    const bool bStockpile = oVolume.eMethod == VolumeC::VM_Stockpile;
    GUI::DialogC& oPage = *AddPage(std::make_unique<GUI::DialogC>(), TT_SUV_SUMMARY_TOK);
    oPage.SetHelpId(377);
    oPage.AddOutput(IC_String, bStockpile ? P_SURFACE_NAME : P_FROM_SURFACE).Value(GetSurface().GetName());
    if (oVolume.eMethod == VolumeC::VM_SurfaceToPoint) {
        oPage.AddOutput(IC_String, P_SUV_POINT_ID_TOK).Value(oVolume.strRefPointId);
        oPage.AddOutput(IC_Distance, P_SUV_HEIGHT_TOK).Value(oVolume.dReferenceHeight);
    } else {
        if (!bStockpile)
            oPage.AddOutput(IC_Distance, P_TO_ELEVATION).Value(oVolume.dReferenceHeight);
        oPage.AddSpacer();
    }
    oPage.AddOutput(IC_Area, P_AREA).Value(oVolume.oResults.dArea2D);
    if (!bStockpile) {
        oPage.AddOutput(IC_Volume, P_CUT).Value(oVolume.oResults.dVolumeCut);
        oPage.AddOutput(IC_Volume, P_FILL).Value(oVolume.oResults.dVolumeFill);
    }
    oPage.AddOutput(IC_Volume, P_VOLUME).Value(oVolume.oResults.dVolumeTotal);
}

void VolResTabbedControllerC::AddDetailsPage(const VolumeResultsC& oResults)
{
    GUI::DialogC& oPage = *AddPage(std::make_unique<GUI::DialogC>(), TT_SUV_DETAILS_TOK);
    oPage.SetHelpId(378);
    // The heights come from the engine, not from oResults, so the engine must still hold the
    // triangulation the volume was computed from.
    AddHeightRange(oPage, GetEngine().GetStatistics());
    oPage.AddOutput(IC_Distance, P_THICKNESS).Value(oResults.dAverageThickness);
    oPage.AddSpacer();
    oPage.AddOutput(IC_Distance, P_PERIMETER).Value(oResults.dPerimeter2D);
}

} // namespace SUV
