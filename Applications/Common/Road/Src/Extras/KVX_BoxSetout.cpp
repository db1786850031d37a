/*
 * Stakes a point given by distances along and across a direction from a base point, with the
 * setout model as the shared state. The dialog shows the MVI_Box items, stores what is typed back
 * into them, and writes the resulting point to MVI_DefEst, MVI_DefNor and MVI_DefHgt, where the
 * active method finds its chainage and offset. While MVI_ApplyBox is off, an update from the model
 * takes the current design position as the base. Once it is on, the base stays put, and switching
 * it off returns the design position to the chainage and offset noted for the base.
 */
#include "Extras/KVX_BoxSetout.hpp"

#include "GUI_Gui.hpp"
#include "KVX_Active.hpp"
#include "KVX_ExtrasTexts.hpp"
#include "KVX_Routines.hpp"
#include "MAT_Angle.hpp"
#include "Setout/KVX_SetoutMethod.hpp"
#include "Shell/KVX_PanelInfo.hpp"

namespace KVX {
namespace {

/// Each line has the id of its item.
constexpr int INPUTS[] = {MVI_BoxDstAlg, MVI_BoxDstAcr, MVI_BoxEst, MVI_BoxNor, MVI_BoxHgt, MVI_BoxDir};

/// The model counts the direction from east, the surveyor from north. The conversion is its own inverse.
double ConvertInput(int nItemId, double dValue)
{
    // An undefined direction passes through as it is, so an empty line does not turn into an
    // angle. North, 0 for the surveyor, is stored as a quarter turn from east and shown as 0
    // again.
    return nItemId == MVI_BoxDir && !IsUndefined(dValue) ? MAT::ConvertAngle(dValue) : dValue;
}

class BoxSetoutDlgC : public GUI::DialogC {
public:
    BoxSetoutDlgC() : DialogC(GetPanelInfoTitle(DLG_BoxSetout)) {}

    void OnF1Pressed() override
    {
        // With the box on, the point is already staked and the key just closes. Otherwise
        // StakeBoxPoint must accept the inputs first, so a missing one keeps the dialog open.
        if (!IsBoxOn() || StakeBoxPoint())
            VERIFY(GetController()->Close(EC_KEY_CONT));
    }

protected:
    void CreateCtrls() override
    {
        AddOutput(MVI_BoxDefSta, IC_Chainage, P_KVX_BOX_CHAINAGE);
        AddOutput(MVI_BoxDefHos, IC_Distance, P_KVX_BOX_OFFSET);
        // The input lines may be empty because TakeCurrentPosition can leave them so;
        // StakeBoxPoint is the place that insists on a full set.
        AddLine(MVI_BoxDstAlg, IC_Distance, P_KVX_BOX_ALONG).MayBeEmpty();
        AddLine(MVI_BoxDstAcr, IC_Distance, P_KVX_BOX_ACROSS).MayBeEmpty();
        AddLine(MVI_BoxEst, IC_Distance, P_KVX_BOX_EAST).MayBeEmpty().OnChange([this] { OnBaseEntered(); });
        AddLine(MVI_BoxNor, IC_Distance, P_KVX_BOX_NORTH).MayBeEmpty().OnChange([this] { OnBaseEntered(); });
        AddLine(MVI_BoxHgt, IC_Distance, P_KVX_BOX_HEIGHT).MayBeEmpty();
        AddLine(MVI_BoxDir, IC_AngleHz, P_KVX_BOX_DIRECTION).MayBeEmpty();
        SetKey(FK_F1, GUI::K_OK_TOK);
        SetKey(FK_F2, K_KVX_BOX_NEW_BASE, [this] { StartFromDesignPoint(); });
        SetKey(FK_F3, K_KVX_BOX_ON, [this] { ToggleBox(); });
    }

    void UpdateFromModel() override
    {
        // With the box on, the design coordinates hold the staked point. Taking them again would
        // make that point the new base and count the distances twice.
        if (!IsBoxOn())
            TakeCurrentPosition();
        ShowBox();
    }

private:
    bool IsBoxOn() const { return m_oModel.GetBool(MVI_ApplyBox); }

    // Valid only while MVI_DefSta and MVI_DefHosStkRef describe the base and not the staked point;
    // ToggleBox relies on these two values to find the way back.
    void NoteBasePlace()
    {
        m_oModel.SetChainage(MVI_BoxDefSta, m_oModel.GetChainage(MVI_DefSta));
        m_oModel.SetDouble(MVI_BoxDefHos, m_oModel.GetDouble(MVI_DefHosStkRef));
    }

    void TakeCurrentPosition()
    {
        NoteBasePlace();
        m_oModel.SetCoordinates(MVI_BoxEst, MVI_BoxNor, MVI_BoxHgt,
                                m_oModel.GetCoordinates(MVI_DefEst, MVI_DefNor, MVI_DefHgt));
        m_oModel.SetDouble(MVI_BoxDir, m_oModel.GetDouble(MVI_DefTngDir));
        // Without a valid chainage the values just copied belong to no place on the line, so they
        // are emptied again. The two distances are not in the list and keep their values.
        if (!m_oModel.GetChainage(MVI_DefSta).IsChainageValid())
            m_oModel.SetItemsEmpty({MVI_BoxDefHos, MVI_BoxEst, MVI_BoxNor, MVI_BoxHgt, MVI_BoxDir});
        // A missing distance becomes 0, while one typed earlier survives a change of base.
        for (const int nItemId : {MVI_BoxDstAlg, MVI_BoxDstAcr})
            m_oModel.SetDouble(nItemId, m_oModel.GetDouble(nItemId).GetOr(0.0));
    }

    void ShowBox()
    {
        GetLine(MVI_BoxDefSta)->SetValue(ToShownChainage(m_oModel.GetChainage(MVI_BoxDefSta).GetValue()));
        GetLine(MVI_BoxDefHos)->SetValue(ApplyScaleFactor(m_oModel.GetDouble(MVI_BoxDefHos)).GetDbl());
        for (const int nItemId : INPUTS)
            GetLine(nItemId)->SetValue(ConvertInput(nItemId, m_oModel.GetDouble(nItemId).GetDbl()));
        SetKeyLabel(FK_F3, IsBoxOn() ? K_KVX_BOX_OFF : K_KVX_BOX_ON);
    }

    // Stores whatever the lines hold, complete or not; a caller that needs every input checks that
    // beforehand.
    void StoreInputs()
    {
        for (const int nItemId : INPUTS)
            m_oModel.SetDouble(nItemId, ConvertInput(nItemId, GetLine(nItemId)->GetValue()));
    }

    /// Has the method find chainage and offset for the coordinates to stake.
    static bool UpdateMethod()
    {
        // After a refusal there is no recomputation, but the coordinates the caller wrote to the
        // model remain there.
        if (ActiveMethod()->ApplyDefinedPoint() != KVX_OK)
            return false;
        RecomputeActiveMethod();
        return true;
    }

    void OnBaseEntered()
    {
        // The lines are stored first because the design coordinates are then copied from the
        // model, not from the lines.
        StoreInputs();
        m_oModel.SetDouble(MVI_DefEst, m_oModel.GetDouble(MVI_BoxEst));
        m_oModel.SetDouble(MVI_DefNor, m_oModel.GetDouble(MVI_BoxNor));
        // With one coordinate missing the method is not asked at all. The base place is noted only
        // after the method has found the new chainage and offset; until then the earlier ones
        // stand.
        if (!GetLine(MVI_BoxEst)->IsEmpty() && !GetLine(MVI_BoxNor)->IsEmpty() && UpdateMethod())
            NoteBasePlace();
        ShowBox();
    }

    /// False, with nothing changed, while an input is missing.
    bool StakeBoxPoint()
    {
        if (std::ranges::any_of(INPUTS, [this](int nItemId) { return GetLine(nItemId)->IsEmpty(); })) {
            GUI::ShowError(M_KVX_BOX_INCOMPLETE, MSG_INCOMPLETE);
            return false;
        }
        StoreInputs();
        // The switch goes on before the design coordinates change, so an update from the model
        // after this point leaves the base alone.
        m_oModel.SetBool(MVI_ApplyBox, true);
        m_oModel.SetCoordinates(MVI_DefEst, MVI_DefNor, MVI_DefHgt,
                                KSN::GetPointAt(m_oModel.GetCoordinates(MVI_BoxEst, MVI_BoxNor, MVI_BoxHgt),
                                                m_oModel.GetDouble(MVI_BoxDir), m_oModel.GetDouble(MVI_BoxDstAlg),
                                                m_oModel.GetDouble(MVI_BoxDstAcr)));
        // A point that the method cannot place on the line is still staked: the user is warned,
        // the coordinates stay, and the result is true.
        if (!UpdateMethod())
            GUI::ShowWarning(M_KVX_BOX_OFF_LINE);
        m_oModel.GetNotifier().Notify(MVI_DefStaOut, 0);
        return true;
    }

    void StartFromDesignPoint()
    {
        // The box goes off first, so that the next UpdateFromModel takes the design point as the
        // new base.
        m_oModel.SetBool(MVI_ApplyBox, false);
        if (m_oModel.GetChainage(MVI_DefSta).IsChainageValid())
            ActiveMethod()->ComputeDesignPoint(true);
        RecomputeActiveMethod();
        Refresh();
    }

    void ToggleBox()
    {
        if (!IsBoxOn()) {
            if (StakeBoxPoint())
                ShowBox();
            return;
        }
        // Going off leads back to the base: its noted chainage and offset must be in the model
        // before StartFromDesignPoint computes the design point from them. A missing offset counts
        // as 0. Listeners are told last, when all the values are in place.
        m_oModel.SetChainage(MVI_DefSta, m_oModel.GetChainage(MVI_BoxDefSta));
        m_oModel.SetBool(MVI_ApplyDefOff, true);
        m_oModel.SetDouble(MVI_DefHosStkRef, m_oModel.GetDouble(MVI_BoxDefHos).GetOr(0.0));
        StartFromDesignPoint();
        for (const int nItemId : {MVI_DefSta, MVI_DefHosStkRef, MVI_ApplyDefOff})
            m_oModel.GetNotifier().Notify(nItemId, 0);
    }

    static constexpr int MSG_INCOMPLETE = 6628;

    // Dereferenced while the dialog is built, so a setout model must be active by then;
    // ExtraMenuExecTesterC refuses the command without one.
    SetoutModelC& m_oModel = *ActiveSetoutModel();
};

} // namespace

BoxSetoutControllerC::BoxSetoutControllerC()
{
    MakeDialog<BoxSetoutDlgC>(DLG_BoxSetout);
}

} // namespace KVX
