/*
 * Creates the line that shows a given setout item, so that a page can be put together from item
 * ids alone. CreateInfoLine first picks out the items that have a class of their own, among them
 * those the user can edit. The rest go to CreateOutputLine, which looks the id up in a table of
 * groups and builds a read-only line with the kind, scaling and display limit of its group. An id
 * found in neither place gives a null pointer, which the caller has to expect.
 */
#include "Lines/KVX_InfoLines.hpp"

#include "KVX_Active.hpp"
#include "Lines/KVX_CentrelineLines.hpp"
#include "Lines/KVX_DefinitionLines.hpp"
#include "MAT_Angle.hpp"
#include "Measure/QAF_SurveyModel.hpp"
#include "Setout/KVX_RoadModel.hpp"
#include "Setout/KVX_SetoutItems.hpp"
#include "Setout/KVX_SetoutModel.hpp"
#include "Start/QAF_ComboLineFactory.hpp"

#include <cmath>

namespace KVX {
namespace {

/// A terrain gives the flow of water as its fall per metre, which the line shows as the grade down the flow direction.
class FlowSlopeComboLineC : public SlopeOutComboLineC {
public:
    explicit FlowSlopeComboLineC(int nItemId) : SlopeOutComboLineC(GetItemLabel(nItemId), nItemId) {}

    void Refresh() override
    {
        // The slope is held as an angle from the vertical, so a fall is added to HALF_PI: level
        // water gives 1.5708, and a fall of 0.02 per metre gives 1.5708 + 0.0200 = 1.5908. An
        // invalid fall is passed on as it is, without computing.
        const ValueC oFall = GetSetoutModel().GetDouble(GetItemId());
        ShowValue(oFall.IsValid() ? ValueC(MAT::HALF_PI + std::atan(oFall.GetDbl())) : oFall);
    }
};

/// Items that are shown alike.
struct OutputGroupC {
    GUI::InputKindT eKind;
    ScaleModeT eScaleMode;
    std::vector<int> anItemIds;
    std::optional<double> oDisplayLimit{}; ///< For what grows without bound on a level slope or a straight.
};

// The groups are searched in order and the first one that lists the id wins, so an id belongs in
// one group only. To show a further item, add its id to the group with the right kind and scaling.
std::unique_ptr<GUI::ComboLineCtrlC> CreateOutputLine(int nItemId)
{
    // The table is built once, on the first call. SCALE_Applied may stand only with IC_Distance or
    // IC_Chainage, which the constructor of RoadComboLineC verifies. The limits differ between
    // groups: 999.5 is shown for MVI_ActHosPntLay, whose limit is 999.9999, but left blank for
    // MVI_ActVosPntLay, whose limit is 999.0.
    static const OutputGroupC GROUPS[] = {
        {GUI::IC_String,
         SCALE_None,
         {MVI_NamTskDtm, MVI_NamDtm, MVI_Nam2ndDtm, MVI_NamTskCrn, MVI_ActLirPntCrn, MVI_NamCrnStlMid, MVI_NamLay,
          MVI_NamTskLay, MVI_NamTskSlp, MVI_NamHng, MVI_Nam2nd, MVI_StlNamRef, MVI_NamTskStl, MVI_NamTskXsl,
          MVI_NamStlLft, MVI_NamStlRht, MVI_ActRefXsl, MVI_Nam2ndLin}},
        {GUI::IC_Distance, SCALE_None, {MVI_ActHgtDtm,       MVI_ActVosPntDtm,
                                        MVI_ActHgt2ndDtm,    MVI_ActVosPnt2ndDtm,
                                        MVI_ActVosPntCtl,    MVI_ActHgtCtl,
                                        MVI_DelStaNeaVtTng,  MVI_ActSqrVosPntCtl,
                                        MVI_ActVtlLenPntCtl, MVI_ActHgtEndVtlPnt,
                                        MVI_DelHgtEndVtlPnt, MVI_DefEst,
                                        MVI_DefNor,          MVI_DefHgt,
                                        MVI_DesEst,          MVI_DesNor,
                                        MVI_DesHgt,          MVI_ActEst,
                                        MVI_ActNor,          MVI_ActHgt,
                                        MVI_DelVosPntXslLft, MVI_DelVosPntXslRht,
                                        MVI_ActVosPntXslLft, MVI_ActVosPntXslRht,
                                        MVI_ActVosPntCrn,    MVI_ActVosPntCrnStlMid,
                                        MVI_ActVosPntHng,    MVI_ActVosPnt2nd,
                                        MVI_DefHgtTrv,       MVI_StlActVosPntRef,
                                        MVI_XslActVosPntRef, MVI_XslActVosPntXsl,
                                        MVI_ActVosPntStlLft, MVI_ActVosPntStlRht,
                                        MVI_ActXlsHgtDif,    MVI_ActVos2ndLin}},
        {GUI::IC_Distance,
         SCALE_Applied,
         {MVI_ActHosPntCtl, MVI_DelSta, MVI_DelStaNeaHzTng, MVI_ActDstPntDefPnt, MVI_ActHosPntCrnStlMid,
          MVI_ActWidXslLft, MVI_ActWidXslRht, MVI_ActHosPntHng, MVI_ActHosPnt2nd, MVI_ActSlpDstPntHng,
          MVI_StlActHosPntRef, MVI_XslActHosPntRef, MVI_ActHosPntStlLft, MVI_ActHosPntStlRht, MVI_ActSosPnt,
          MVI_ActSquSlopeDist, MVI_ActWidXsl, MVI_ActHos2ndLin}},
        {GUI::IC_Chainage, SCALE_Applied, {MVI_ActSta, MVI_ActSta2ndLin}},
        {GUI::IC_AngleHz, SCALE_None, {MVI_ActDirFlwDtm, MVI_ActDirFlw2ndDtm, MVI_ActTngCtl, MVI_ActDirPntDefPnt}},
        {GUI::IC_Angle, SCALE_None, {MVI_ActOffAngToCtl}},
        {GUI::IC_Slope, SCALE_None, {MVI_ActRatSlp, MVI_ActRatSlpPntHng}},
        {GUI::IC_CrossFall,
         SCALE_None,
         {MVI_ActRatXslCtl, MVI_ActRatXslCrnLft, MVI_ActRatXslCrnRht, MVI_ActRatXslCrn, MVI_ActRatXsl}},
        {GUI::IC_Float, SCALE_None, {MVI_ActRatSlpGon, MVI_ActRatSlpDeg, MVI_ActRatSlpPct}},
        {GUI::IC_Distance, SCALE_Applied, {MVI_DelHosPntStk, MVI_ActHosPntSlp, MVI_XslActHosPntXsl}, 999.99999},
        {GUI::IC_Distance, SCALE_None, {MVI_DelVosPntStk, MVI_ActVosPntSlp, MVI_ActVosPntSlpRai}, 999.99999},
        {GUI::IC_Distance, SCALE_Applied, {MVI_ActHosPntLay}, 999.9999},
        {GUI::IC_Distance, SCALE_None, {MVI_ActVosPntLay}, 999.0},
        {GUI::IC_Distance, SCALE_Applied, {MVI_ActRadCtl}, 999999.99999},
    };
    for (const OutputGroupC& oGroup : GROUPS) {
        if (std::ranges::count(oGroup.anItemIds, nItemId) == 0)
            continue;
        auto poLine = std::make_unique<RoadComboLineC>(oGroup.eKind, GetItemLabel(nItemId), nItemId, oGroup.eScaleMode);
        // The plain RoadComboLineC is used for output here, so input has to be turned off
        // explicitly.
        poLine->ReadOnly();
        if (oGroup.oDisplayLimit)
            poLine->SetDisplayLimit(*oGroup.oDisplayLimit);
        return poLine;
    }
    return nullptr;
}

} // namespace

// The caller owns the new line. The lines attach to the active setout model as they are
// constructed, so that model must be in place before the call.
std::unique_ptr<GUI::ComboLineCtrlC> CreateInfoLine(int nItemId)
{
    switch (nItemId) {
    case MVI_DefSta: return std::make_unique<DefStaComboLineC>();
    case MVI_DefStaOut: return std::make_unique<DefStaOutComboLineC>();
    case MVI_DefStaInc: return std::make_unique<DefStaIncComboLineC>();
    case MVI_ActTypCtl: return std::make_unique<ActTypCtlComboLineC>();
    case MVI_DefHosStkRef: return std::make_unique<DefHosStkRefComboLineC>();
    case MVI_DefVosStkRef: return std::make_unique<DefVosStkRefComboLineC>();
    // Both items hold a fall per metre. In the table they would be shown without the conversion to
    // an angle.
    case MVI_ActRatFlwDtm:
    case MVI_ActRatFlw2ndDtm: return std::make_unique<FlowSlopeComboLineC>(nItemId);
    // The coordinate quality comes from the survey model rather than the setout model. Without an
    // active road model there is none, and no line is created.
    case MVI_3DCoordQuality:
        return ActiveRoadModel() ? QAF::CreateComboLine(QAF::SMC_TYP_Quality3D, ActiveRoadModel()->GetSurveyModel())
                                 : nullptr;
    default: return CreateOutputLine(nItemId);
    }
}

} // namespace KVX
