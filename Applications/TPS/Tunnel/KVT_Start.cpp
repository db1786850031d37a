// The load-time objects of the tunnel library, in order, and its start functions.
#include "KVT_Ids.hpp"
#include "KVT_Lines.hpp"
#include "KVT_ObjectWizardModel.hpp"
#include "KVT_ProfilesEditor.hpp"
#include "KVT_SetoutMethod.hpp"
#include "KVT_SetoutModel.hpp"
#include "KVT_StakeFaceAuto.hpp"
#include "KVT_Texts.hpp"
#include "KVT_TunnelConfig.hpp"
#include "KVT_TunnelConfigModel.hpp"
#include "KVX_Active.hpp"
#include "KVX_Build.hpp"
#include "Shell/KVX_Application.hpp"
#include "Start/QAF_ComboLineFactory.hpp"
#include "Start/QAF_Commands.hpp"
#include "Start/QAF_Start.hpp"
#include "UTL_Verify.hpp"

namespace {

/// Offers a tunnel line to the info pages under the road's texts.
class TunnelLineFactoryC : public QAF::ComboLineFactoryI {
public:
    // The constructor takes two arguments and isn't explicit, so the braced pairs of the table
    // below can build their elements in place. Marking it explicit would stop that table from
    // compiling.
    TunnelLineFactoryC(int nId, const UTL::TextC& oText) : ComboLineFactoryI(nId, oText, KVT::ROAD_TEXTS), m_nId(nId) {}
    // The stored id goes unchanged to CreateTunnelLine, so an id added to the table must also be
    // one that function can build a line for.
    std::unique_ptr<GUI::ComboLineCtrlC> Create() const override { return KVT::CreateTunnelLine(m_nId); }

private:
    int m_nId;
};

// Objects at namespace scope in one source file are initialised in the order of their definitions
// and destroyed in reverse. These factories therefore exist before the configurator below is
// constructed, and the command factories follow it.
const TunnelLineFactoryC s_aoLineFactories[] = {
    {KVT::MVI_DefDistAlongProfile, KVT::P_KVT_DEF_DIST_ALONG_PROFILE_TOK},
    {KVT::MVI_DefTunnelElement, KVT::P_KVT_DEF_TUNNEL_ELEMENT_TOK},
    {KVT::MVI_ActDistAlongProfile, KVT::P_KVT_ACT_DIST_ALONG_PROFILE_TOK},
    {KVT::MVI_ActProfileOffset, KVT::P_KVT_ACT_PROFILE_OFFSET_TOK},
    {KVT::MVI_ActTunnelElement, KVT::P_KVT_ACT_TUNNEL_ELEMENT_TOK},
    {KVT::MVI_ActPercentAlongElement, KVT::P_KVT_ACT_PERCENT_ALONG_ELEMENT_TOK},
    {KVT::MVI_DefDistFromTop, KVT::P_KVT_DEF_DIST_FROM_TOP_TOK},
    {KVT::MVI_ActDistFromTop, KVT::P_KVT_ACT_DIST_FROM_TOP_TOK},
    {KVT::MVI_ActHosRotPntCtl, KVT::P_KVT_ACT_HOS_ROT_TOK},
    {KVT::MVI_ActVosRotPntCtl, KVT::P_KVT_ACT_VOS_ROT_TOK},
    {KVT::MVI_GuidanceJumboAlpha, KVT::P_KVT_JUMBO_ALPHA_TOK},
    {KVT::MVI_GuidanceJumboBeta, KVT::P_KVT_JUMBO_BETA_TOK},
    {KVT::MVI_ScanBackDist, KVT::P_KVT_SCAN_BACK_DIST_TOK},
    {KVT::MVI_ScanForwardDist, KVT::P_KVT_SCAN_FORWARD_DIST_TOK},
    {KVT::MVI_ScanBackSta, KVT::P_KVT_SCAN_BACK_STA_TOK},
    {KVT::MVI_ScanForwardSta, KVT::P_KVT_SCAN_FORWARD_STA_TOK},
};

KVT::TunnelConfiguratorC s_oConfigurator;

/// Whether an extra of the tunnel can run now.
class TunnelExtraMenuExecTesterC : public QAF::DefaultExecuteTesterC {
public:
    // One tester serves the three extras and tells them apart by command id. A new extra that uses
    // it needs its own case here, or it stays refused by the default branch.
    bool CanExecute() const override
    {
        const KVX::SetoutModelC* poModel = KVX::ActiveSetoutModel();
        // The null test has to come before the switch, whose cases dereference the model.
        if (!QAF::DefaultExecuteTesterC::CanExecute() || !poModel)
            return false;
        switch (GetCommandId()) {
        case KVT::CMD_ID_PROFILES_EDITOR: return KVX::ActiveMethodId() == KVT::SO_ScanProfile;
        case KVT::CMD_ID_CHECK_JUMBO: return IsJumboCheckPossible(*poModel);
        case KVT::CMD_ID_STAKE_FACE_AUTO: return IsStakeFaceAutoPossible(*poModel);
        default: return false;
        }
    }

private:
    /// The run stakes each point at the chainage of the face; under the jumbo's guidance each point needs its own
    /// set-up of the jumbo, which a run does not wait for.
    static bool IsStakeFaceAutoPossible(const KVX::SetoutModelC& oModel)
    {
        const auto* poWizard = dynamic_cast<const KVT::TunnelObjectWizardModelC*>(&KVX::ActiveWizard());
        // The null test of the wizard stands before its use, and the pointer casts give null
        // rather than throw when another kind of object is active. With stake face active and a
        // valid chainage to stake, switching the jumbo guidance on is enough to turn the answer to
        // false.
        return KVX::ActiveMethodId() == KVT::SO_StakeFace && dynamic_cast<const KVT::StakeModelC*>(&oModel) &&
               poWizard && !poWizard->IsJumboGuidanceApplied() && oModel.GetChainage(KVX::MVI_DefSta).IsChainageValid();
    }

    static bool IsJumboCheckPossible(const KVX::SetoutModelC& oModel)
    {
        const auto* poSettings = dynamic_cast<const KVT::TunnelConfigModelC*>(&KVX::ActiveSettings());
        if (KVX::ActiveMethodId() != KVT::SO_StakeFace || !poSettings)
            return false;
        // Both the measured chainage and the one to stake must be valid, whichever guidance type
        // is set.
        const bool bPlaced = oModel.GetChainage(KVX::MVI_ActSta).IsChainageValid() &&
                             oModel.GetChainage(KVX::MVI_DefSta).IsChainageValid();
        switch (poSettings->GetItemInt(KVT::TunnelConfigModelC::MI_nJumboGuidanceType)) {
        case KVT::TunnelConfigModelC::JQ_ParalellToAlign:
            // Parallel guidance also needs both angles: with valid chainages and alpha but an
            // empty beta, the check is refused.
            return bPlaced && oModel.GetDouble(KVT::MVI_GuidanceJumboAlpha).IsValid() &&
                   oModel.GetDouble(KVT::MVI_GuidanceJumboBeta).IsValid();
        case KVT::TunnelConfigModelC::JQ_DrillingPattern: return bPlaced;
        default: return false;
        }
    }
};

/// Whether the jumbo's guidance is on at the face, and what the settings check of it.
bool IsJumboCheckOffered()
{
    const auto* poWizard = dynamic_cast<const KVT::TunnelObjectWizardModelC*>(&KVX::ActiveWizard());
    const auto* poSettings = dynamic_cast<const KVT::TunnelConfigModelC*>(&KVX::ActiveSettings());
    if (KVX::ActiveMethodId() != KVT::SO_StakeFace || !poWizard || !poSettings || !poWizard->IsJumboGuidanceApplied())
        return false;
    switch (poSettings->GetItemInt(KVT::TunnelConfigModelC::MI_nJumboGuidanceType)) {
    // The wizard's own check setting counts for parallel guidance alone; with the drilling pattern
    // the check is offered whatever that setting says.
    case KVT::TunnelConfigModelC::JQ_ParalellToAlign: return poWizard->GetTunnelData().m_bCheckJumboPosition;
    case KVT::TunnelConfigModelC::JQ_DrillingPattern: return true;
    default: return false;
    }
}

/// The next computation at the face checks the jumbo.
void CheckJumboPosition()
{
    // This measures and computes nothing itself, it just leaves a flag in the stake model.
    // Choosing the command twice before the check runs still leaves one request. If the active
    // model is null or of another type, the cast gives null and nothing is set.
    if (auto* poModel = dynamic_cast<KVT::StakeModelC*>(KVX::ActiveSetoutModel()); VERIFY(poModel))
        poModel->m_bJumboCheckRequested = true;
}

class CheckJumboPositionFactoryC : public QAF::FunctionCommandFactoryC<CheckJumboPosition, TunnelExtraMenuExecTesterC> {
public:
    CheckJumboPositionFactoryC() : FunctionCommandFactoryC(KVT::CMD_ID_CHECK_JUMBO, KVT::L_KVT_CHECK_JUMBO_TOK) {}
    // Being offered and being able to run are separate questions. With the drilling pattern
    // applied but no measured chainage yet, this is true while the tester's CanExecute is false.
    bool IsAvailable() const override { return IsJumboCheckOffered(); }
};

const CheckJumboPositionFactoryC s_oCheckJumbo;

/// The extra of the scan that shows the profiles it has stored.
class ProfilesEditorFactoryC
    : public QAF::ControllerCommandFactoryC<KVT::ProfilesEdtiorTabbedControllerC, TunnelExtraMenuExecTesterC> {
public:
    ProfilesEditorFactoryC() : ControllerCommandFactoryC(KVT::CMD_ID_PROFILES_EDITOR, KVT::L_KVT_PROFILES_EDITOR_TOK) {}
    bool IsAvailable() const override { return KVX::ActiveMethodId() == KVT::SO_ScanProfile; }
};

const ProfilesEditorFactoryC s_oProfilesEditor;

/// The extra of stake face that prepares its automatic run, which the measuring screen then drives.
class StakeFaceAutoFactoryC
    : public QAF::ControllerCommandFactoryC<KVT::StakeFaceAutoTabbedControllerC, TunnelExtraMenuExecTesterC> {
public:
    StakeFaceAutoFactoryC() : ControllerCommandFactoryC(KVT::CMD_ID_STAKE_FACE_AUTO, KVT::L_KVT_STAKE_FACE_AUTO_TOK) {}
    // The method alone decides here. With the jumbo guidance on, the extra is still available, but
    // the tester refuses to execute it.
    bool IsAvailable() const override { return KVX::ActiveMethodId() == KVT::SO_StakeFace; }
};

const StakeFaceAutoFactoryC s_oStakeFaceAuto;

} // namespace

// C linkage keeps the function's name unmangled, so it can be found by its plain name; renaming it
// would break such a lookup. Both arguments are ignored.
extern "C" int Start10055(int, int)
{
    return QAF::RunApplication<KVX::RoadStakeApplicationC>(KVT::APPLICATION_TUNNEL_STAKE);
}

// Differs from the start function above in the application class and the id it passes on; the
// result of the run is returned as it comes.
extern "C" int Start10056(int, int)
{
    return QAF::RunApplication<KVX::RoadCheckApplicationC>(KVT::APPLICATION_TUNNEL_CHECK);
}
