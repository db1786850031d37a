/*
 * Holds how the ids of stored points are formed, unchanged or with a short prefix or suffix, and
 * the dialog that edits this. Load and Store keep it in a versioned configuration set, and
 * MakeStorePointId applies it to an id.
 */
#include "Cogo/KVX_CogoConfig.hpp"

#include "CPI_ConfigSetArchive.hpp"
#include "GUI_Gui.hpp"
#include "KVX_CogoTexts.hpp"
#include "ODM_Point.hpp"

namespace KVX {
namespace {

constexpr int SET_COGO = 30;
constexpr std::uint32_t COGO_VERSION = 1;
constexpr int MAX_AFFIX_SIZE = 4;
constexpr int DLG_CogoConfig = 69;

} // namespace

CogoConfigC CogoConfigC::Load()
{
    CogoConfigC oConfig;
    CPI::ConfigSetArchiveC oArchive(ROAD_TEXTS, SET_COGO);
    // A set that is absent or of another version gives the defaults, so a change of layout needs a
    // new version number.
    if (!oArchive.Load() || oArchive.GetVersionNumber() != COGO_VERSION)
        return oConfig;

    // Values are read in the order in which Store writes them. An unknown mode becomes ID_Same,
    // and an affix that is empty or longer than four characters leaves the default.
    const int nMode = oArchive.ReadShort(ID_Prefix);
    oConfig.eMode = nMode == ID_Prefix || nMode == ID_Suffix ? static_cast<IdModeT>(nMode) : ID_Same;
    if (const StringC strAffix = oArchive.ReadString();
        strAffix.GetLength() >= 1 && strAffix.GetLength() <= MAX_AFFIX_SIZE)
        oConfig.strAffix = strAffix;
    return oConfig;
}

bool CogoConfigC::Store() const
{
    CPI::ConfigSetArchiveC oArchive(ROAD_TEXTS, SET_COGO, COGO_VERSION);
    oArchive.Write(eMode);
    oArchive.Write(strAffix);
    return oArchive.Store();
}

StringC CogoConfigC::MakeStorePointId(const StringC& strId) const
{
    if (eMode == ID_Same)
        return strId;
    // A long id loses its front, so that it fits with the affix: were the limit 16, a
    // two-character affix would leave the last 14 characters.
    const StringC strKept = strId.Right(ODM::DbPointC::MAX_ID_SIZE - strAffix.GetLength());
    return eMode == ID_Prefix ? strAffix + strKept : strKept + strAffix;
}

CogoConfigControllerC::CogoConfigControllerC()
{
    GUI::DialogC& oDialog = MakeDialog(DLG_CogoConfig, T_KVX_COGO_CONFIG);
    GUI::ComboLineCtrlC& oMode = oDialog.AddChoice(P_KVX_COGO_ID_MODE, {{V_KVX_COGO_SAME_ID, CogoConfigC::ID_Same},
                                                                        {V_KVX_COGO_PREFIX, CogoConfigC::ID_Prefix},
                                                                        {V_KVX_COGO_SUFFIX, CogoConfigC::ID_Suffix}});
    GUI::ComboLineCtrlC& oAffix = oDialog.AddLine(IC_String, P_KVX_COGO_AFFIX);
    oAffix.MaxChars(MAX_AFFIX_SIZE)
        .Required()
        .Bind(m_oConfig.strAffix)
        .SetSwitchedOff(m_oConfig.eMode == CogoConfigC::ID_Same);
    oMode.Bind(m_oConfig.eMode).OnChange([&] { oAffix.SetSwitchedOff(oMode.GetSelectedId() == CogoConfigC::ID_Same); });
    SetKey(FK_F1, GUI::K_OK_TOK);
}

void CogoConfigControllerC::OnLeave(int nExitCode)
{
    // The controls edit m_oConfig directly, but leaving in any other way stores nothing.
    if (nExitCode == EC_KEY_CONT)
        VERIFY(m_oConfig.Store());
}

} // namespace KVX
