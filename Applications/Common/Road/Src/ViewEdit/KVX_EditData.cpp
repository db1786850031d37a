/*
 * Edits a layer of a job: which line is the centreline, which lines are used, and the chainage at
 * which the centreline starts. EditDataModelC reads the values once on construction, the pages
 * change that copy, and the job is written when F1 commits and calls Store. The pages are linked
 * through the new centreline id: the chainage page works on whichever line the layer page has
 * marked. Loaded values are kept beside the edited ones so that Store can write the differences
 * alone.
 */
#include "ViewEdit/KVX_EditData.hpp"

#include "GUI_Gui.hpp"
#include "Jobs/QAF_WriteToJob.hpp"
#include "KVX_DataTexts.hpp"
#include "KVX_Routines.hpp"
#include "ODM_Road.hpp"
#include "QAF_Texts.hpp"
#include "Shell/KVX_PanelInfo.hpp"
#include "ViewEdit/KVX_ViewEditData.hpp"

namespace KVX {
namespace {

// Keeps the page last open for the next time the dialog is built.
int s_nLastPage = 0;

ODM::DbStringlineAccessorC OpenLine(const ODM::DbDatabaseC& oJob, KSN::UniqueIdT ulId)
{
    return ODM::DbStringlineAccessorC(ODM::FeatureRefC(oJob, ulId));
}

EditDataLineItemC MakeItem(const ODM::DbDatabaseC& oJob, const KSN::StringlineC& oLine)
{
    EditDataLineItemC oItem{oLine.GetUniqueId(), oLine.GetName(), oLine.IsInUse(), oLine.IsInUse()};
    if (const std::optional<KSN::ChainageInfoC> oInfo = oLine.GetChainageInfo()) {
        oItem.oStart = oItem.oLoadedStart = oInfo->oBegin.GetValue();
        oItem.oLoadedEnd = oInfo->oEnd.GetValue();
        // The shift already stored in the job is taken off to get back to the design: a start of
        // 1050 with a shift of 50 gives 1000. A missing shift counts as 0.
        oItem.oDesignStart = oItem.oStart - ValueC(OpenLine(oJob, oItem.ulId).GetStationShift()).GetOr(0.0);
    }
    return oItem;
}

// One mask holds the flags to set and the other those to clear; one of them is 0 here, so the
// line's other flags are not named in either.
void SetFlag(const ODM::LayerRefC& oLayer, KSN::UniqueIdT ulLineId, std::uint32_t nFlag, bool bSet)
{
    oLayer.SetLineFlags(ulLineId, bSet ? nFlag : 0, bSet ? 0 : nFlag);
}

class EditDataLayerDialogC : public GUI::TableDialogC {
public:
    explicit EditDataLayerDialogC(EditDataModelC& oEdits)
        : m_oEdits(oEdits),
          m_spLines(new IteratorT(oEdits.GetLines(), [](const EditDataLineItemC& oItem) { return oItem.strName; }))
    {
        SetModel(&oEdits);
        auto& oList = MakeList<GUI::ListDynCtrlC>(m_spLines, [this](GUI::RowC& oRow) { FillRow(oRow); });
        oList.AddCol(P_KVX_VD_LINE_NAME_TOK, COL_StringlineName, GUI::AL_LEFT, 2);
        oList.AddCol(P_KVX_ED_CENTRELINE, COL_CentrelineFlag);
        oList.AddCol(QAF::P_COL_USE_TOK, COL_InclExclFlag);
        // The pointer goes into the same vector the iterator runs over, so the difference is the
        // row index: the third item gives 2.
        if (const EditDataLineItemC* poCentreline = oEdits.GetChainageLine())
            m_spLines->MoveTo(static_cast<int>(poCentreline - oEdits.GetLines().data()));

        // The centreline is held as a single id, not as a mark on each item, so choosing a line
        // replaces the previous choice.
        SetKey(FK_F4, K_KVX_ED_CENTRELINE, [this] { m_oEdits.SetNewCentrelineId(GetCurrentItem().ulId); });
        SetKey(FK_F5, QAF::K_USE_TOK, [this] { GetCurrentItem().bUse = !GetCurrentItem().bUse; });
        EnableKey(FK_F4, !m_spLines->IsEmpty());
        EnableKey(FK_F5, !m_spLines->IsEmpty());
    }

private:
    using IteratorT = GUI::VectorListIteratorC<EditDataLineItemC>;
    enum ColumnT { COL_StringlineName, COL_CentrelineFlag, COL_InclExclFlag };

    // Returns a reference into the model, so F5 changes the edited data directly. It relies on the
    // iterator and the vector having the same order.
    EditDataLineItemC& GetCurrentItem() const { return m_oEdits.GetLines()[m_spLines->GetIndex()]; }

    void FillRow(GUI::RowC& oRow) const
    {
        const EditDataLineItemC& oItem = GetCurrentItem();
        oRow.SetItemText(COL_StringlineName, oItem.strName);
        if (oItem.ulId == m_oEdits.GetNewCentrelineId())
            oRow.SetItemText(COL_CentrelineFlag, V_KVX_ED_CENTRELINE);
        oRow.SetItemText(COL_InclExclFlag, oItem.bUse ? QAF::V_YES_TOK : QAF::V_NO_TOK);
    }

    EditDataModelC& m_oEdits;
    UTL::RefPtrC<IteratorT> m_spLines;
};

class EditDataCentrelineDialogC : public GUI::DialogC {
public:
    EditDataCentrelineDialogC(EditDataModelC& oEdits, const StringC& strTitle)
        : m_oEdits(oEdits), m_oName(AddOutput(IC_String, strTitle)),
          m_oStart(AddLine(IC_Chainage, P_KVX_ED_START_CHAINAGE)), m_oEnd(AddOutput(IC_Chainage, P_KVX_ED_END_CHAINAGE))
    {
        SetModel(&oEdits);
        m_oStart.OnChange([this] { SetStart(m_oStart.GetValue()); });
        SetKey(FK_F4, K_KVX_ED_RESET, [this] { SetStart(m_oEdits.GetChainageLine()->oDesignStart); });
    }

protected:
    void UpdateFromModel() override
    {
        const EditDataLineItemC* poLine = m_oEdits.GetChainageLine();
        // When the centreline is not among the layer's lines, a substitute item supplies the text.
        // It has no start chainage, which makes the input read-only and disables the reset key.
        const EditDataLineItemC oLine = poLine ? *poLine : EditDataLineItemC{.strName = V_KVX_ED_NO_LINE};
        // The end moves along with the start: a line loaded as 1000 to 1500 whose start becomes
        // 1200 ends at 1700. The scale factor is then applied about the new start.
        const ValueC oEnd = oLine.oLoadedEnd + (oLine.oStart - oLine.oLoadedStart);
        m_oName.SetString(oLine.strName);
        m_oStart.ReadOnly(!oLine.oStart.IsValid()).SetValue(oLine.oStart.GetDbl());
        m_oEnd.SetValue(ApplyScaleFactorAbout(oEnd, oLine.oStart).GetDbl());
        EnableKey(FK_F4, oLine.oStart.IsValid());
    }

private:
    // Needs a chainage line, as the pointer is used unchecked; UpdateFromModel opens the input and
    // F4 only for a valid start. The refresh afterwards brings the end chainage into line.
    void SetStart(const ValueC& oStart)
    {
        m_oEdits.GetChainageLine()->oStart = oStart;
        Refresh();
    }

    EditDataModelC& m_oEdits;
    GUI::ComboLineCtrlC& m_oName;
    GUI::ComboLineCtrlC& m_oStart;
    GUI::ComboLineCtrlC& m_oEnd;
};

} // namespace

EditDataModelC::EditDataModelC(const ODM::DbDatabaseC& oJob, const KSN::LayerC& oLayer)
    : m_oJob(oJob), m_ulLayerId(oLayer.GetUniqueId())
{
    QAF::ReadFromJob([&] {
        // Not the loaded layer's, which under an individual method may be a stand-in.
        m_ulNewCentrelineId = m_ulOldCentrelineId = ODM::LayerRefC(oJob, m_ulLayerId).GetCentreline().GetUniqueId();
        for (const KSN::StringlinePtrC& spLine : oLayer.GetStringlines())
            m_aoLines.push_back(MakeItem(oJob, *spLine));
    });
}

// Null when no line has the new centreline's id. The pointer goes into m_aoLines and holds only as
// long as that vector is not resized.
EditDataLineItemC* EditDataModelC::GetChainageLine()
{
    const auto itLine = std::ranges::find(m_aoLines, m_ulNewCentrelineId, &EditDataLineItemC::ulId);
    return itLine == m_aoLines.end() ? nullptr : &*itLine;
}

bool EditDataModelC::AreChainagesChanged()
{
    // Another centreline counts as a change of chainages even if no start was edited, since the
    // chainages are then those of a different line.
    return m_ulNewCentrelineId != m_ulOldCentrelineId || (GetChainageLine() && GetChainageLine()->IsChainageChanged());
}

bool EditDataModelC::Store() const
{
    return QAF::WriteToJob([this] {
        const ODM::LayerRefC oLayer(m_oJob, m_ulLayerId);
        // The mark is taken from the old line before the new one gets it, so the two never carry
        // it together.
        if (m_ulNewCentrelineId != m_ulOldCentrelineId) {
            SetFlag(oLayer, m_ulOldCentrelineId, ODM::DbLayerLineC::LF_Centreline, false);
            SetFlag(oLayer, m_ulNewCentrelineId, ODM::DbLayerLineC::LF_Centreline, true);
        }
        for (const EditDataLineItemC& oItem : m_aoLines) {
            // The job stores the opposite of what the page shows, a flag for lines that are not
            // used, hence the negation.
            if (oItem.bUse != oItem.bLoadedUse)
                SetFlag(oLayer, oItem.ulId, ODM::DbLayerLineC::LF_NotUsed, !oItem.bUse);
            // The shift is measured from the design start, not from the loaded one: design 1000,
            // loaded 1050, edited to 1070 stores 70, not 20. All lines are checked, so a start
            // edited before another centreline was picked is stored too.
            if (oItem.IsChainageChanged())
                OpenLine(m_oJob, oItem.ulId).SetStationShift((oItem.oStart - oItem.oDesignStart).GetDbl());
        }
    });
}

EditDataControllerC::EditDataControllerC(const ODM::DbDatabaseC& oJob, const KSN::LayerC& oLayer)
{
    // Must come first, because the pages are built with a reference to this model.
    SetModel(new EditDataModelC(oJob, oLayer));
    SetTitle(UTL::Format(T_KVX_ED_TITLE, oLayer.GetName()));
    const PanelInfoViewEditC& oPanelInfo = GetViewEditPanelInfo();
    if (oPanelInfo.HasLayerPage())
        AddPage(std::make_unique<EditDataLayerDialogC>(GetEdits()), TT_KVX_ED_LAYER_TOK);
    const StringC strChainages = oPanelInfo.GetChainagePageTitle(&oLayer);
    AddPage(std::make_unique<EditDataCentrelineDialogC>(GetEdits(), strChainages), strChainages);
    SetActivePage(s_nLastPage);
    SetKey(FK_F1, QAF::K_STORE_TOK);
}

void EditDataControllerC::OnF1Pressed()
{
    const GUI::BusyGuardC oBusy;
    // A failed commit or store leaves the dialog open with the edits still in the model.
    if (Commit() && GetEdits().Store())
        VERIFY(Close(EC_KEY_CONT));
}

void EditDataControllerC::OnLeave(int /*nExitCode*/)
{
    s_nLastPage = GetActivePage();
}

} // namespace KVX
