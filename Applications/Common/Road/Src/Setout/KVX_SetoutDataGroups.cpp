#include "Setout/KVX_SetoutDataGroups.hpp"

#include "Data/KVX_ObjectWizardModel.hpp"
#include "KVX_Active.hpp"
#include "KVX_Routines.hpp"
#include "KVX_Texts.hpp"
#include "MAT_Angle.hpp"
#include "Setout/KVX_SetoutModel.hpp"

namespace KVX {
namespace {

template <class T>
bool Answer(T& oOut, const std::type_identity_t<T>& oValue)
{
    oOut = oValue;
    return true;
}

template <class PointerT>
bool AnswerName(StringC& strOut, const PointerT& spNamed)
{
    return Answer(strOut, spNamed ? spNamed->GetName() : StringC());
}

/// Answers an item that is the name of the line in one of the roles.
bool AnswerLineName(int nId, StringC& strOut, std::initializer_list<std::pair<int, LineTypeT>> aRoles)
{
    for (const auto& [nRoleId, eLineType] : aRoles)
        if (nRoleId == nId)
            return AnswerName(strOut, ActiveWizard().GetSelectedLine(eLineType));
    return false;
}

bool IsOn(const SetoutDataI& oData, int nSwitchId)
{
    bool bOn = false;
    return oData.GetBool(nSwitchId, bOn) && bOn;
}

bool IsCoordinateOfPosition(int nId)
{
    return nId == MVI_ActEst || nId == MVI_ActNor || nId == MVI_ActHgt;
}

bool IsReferenceOnTheRight()
{
    const SetoutModelC* poModel = ActiveSetoutModel();
    if (poModel && poModel->GetBool(MVI_ApplyTogHos))
        return poModel->GetBool(MVI_ActSidPntRef);
    return ActiveWizard().GetTaskData().m_eRefHingeLine != RHL_Left;
}

} // namespace

SetoutStringlineDataC::SetoutStringlineDataC() : SetoutItemGroupC(SDT_Stringline)
{
    Hold({MVI_DesHosStlRef, MVI_DesVosStlRef, MVI_DesHgtStlRef, MVI_DelHosPntStk, MVI_DelVosPntStk, MVI_StlActHosPntRef,
          MVI_StlActVosPntRef, MVI_DefHosStkRef, MVI_DefVosStkRef, MVI_DefShfHos, MVI_DefShfVos, MVI_ActOffAngToCtl});
    Hold({MVI_DefOffAngToCtl}, ValueC(MAT::HALF_PI));
    Hold({MVI_ApplyDefOff, MVI_ApplyDefHosStkRef}, true);
    Hold({MVI_ApplyDefOffAngToCtl, MVI_ApplyTogHos}, false);
    Hold({MVI_ActIntRes}, IntersectionsT());
    Hold({MVI_ActIntIdx}, 0);
    SetoutStringlineDataC::ClearAll();
}

bool SetoutStringlineDataC::GetDouble(int nId, ValueC& oValue) const
{
    if ((nId == MVI_DefHosStkRef || nId == MVI_DefVosStkRef) && !IsOn(*this, MVI_ApplyDefOff))
        return Answer(oValue, 0.0);
    return SetoutItemGroupC::GetDouble(nId, oValue);
}

bool SetoutStringlineDataC::SetItemEmpty(int nId)
{
    // A layer is staked wherever the pole is, unless the surveyor asks for an offset.
    if (nId == MVI_ApplyDefHosStkRef)
        return SetBool(nId, GetMethodKind(ActiveMethodId()) != KIND_Layer);
    return SetoutItemGroupC::SetItemEmpty(nId);
}

void SetoutStringlineDataC::ClearAll()
{
    SetoutItemGroupC::ClearAll();
    SetDouble(MVI_DefHosStkRef, 0.0);
    SetDouble(MVI_DefVosStkRef, 0.0);
}

SetoutCentrelineDataC::SetoutCentrelineDataC() : SetoutItemGroupC(SDT_Centreline)
{
    Hold({MVI_DefSta, MVI_DefStaAcc, MVI_DefStaPrv, MVI_ActSta}, ChainageC());
    Hold({MVI_DefStaInc, MVI_DesHosPntCtl, MVI_DesVosPntCtl, MVI_ActHosPntCtl, MVI_ActVosPntCtl, MVI_DelSta});
    Hold({MVI_ActTngCtl, MVI_ActHgtCtl, MVI_ActRadCtl, MVI_ActRatXslCtl, MVI_DelStaNeaHzTng, MVI_DelStaNeaVtTng});
    Hold({MVI_ActSqrVosPntCtl, MVI_ActVtlLenPntCtl, MVI_ActHgtEndVtlPnt, MVI_DelHgtEndVtlPnt});
    Hold({MVI_DefWrkCor, MVI_OffDir, MVI_DefTngDir});
    Hold({MVI_ActTypCtl}, static_cast<int>(KSN::ET_None));
    Hold({MVI_DesPntCtl, MVI_ActPntPrj, MVI_OffDirPnt}, GMP::Point3DC());
    Hold({MVI_OffDirLin}, GMP::LineC());
}

bool SetoutCentrelineDataC::GetDouble(int nId, ValueC& oValue) const
{
    return nId == MVI_DefWrkCor ? Answer(oValue, GetWorkingCorridor()) : SetoutItemGroupC::GetDouble(nId, oValue);
}

bool SetoutCentrelineDataC::GetStr(int nId, StringC& strValue) const
{
    return AnswerLineName(nId, strValue, {{MVI_StlNamRef, LINE_Mid}}) || SetoutItemGroupC::GetStr(nId, strValue);
}

SetoutCoordinateDataC::SetoutCoordinateDataC() : SetoutItemGroupC(SDT_Coordinate)
{
    Hold({MVI_DefEst, MVI_DefNor, MVI_DefHgt, MVI_DefManualHeight, MVI_LstEst, MVI_LstNor, MVI_LstHgt, MVI_DesEst,
          MVI_DesNor, MVI_DesHgt, MVI_ActDirPntDefPnt, MVI_ActDstPntDefPnt});
    Hold({MVI_DefUseManualHeight}, false);
    Hold({MVI_ActSidPntRef}, true);
    Hold({MVI_ActPnt}, GMP::Point3DC(), KEEP_OnClearAll);
    Hold({MVI_ActPntPrv}, GMP::Point3DC(), KEEP_Always);
}

bool SetoutCoordinateDataC::GetDouble(int nId, ValueC& oValue) const
{
    if (!IsCoordinateOfPosition(nId))
        return SetoutItemGroupC::GetDouble(nId, oValue);
    GMP::Point3DC oPoint;
    GetPoint(MVI_ActPnt, oPoint);
    return Answer(oValue, nId == MVI_ActEst ? oPoint.GetX() : nId == MVI_ActNor ? oPoint.GetY() : oPoint.GetZ());
}

bool SetoutCoordinateDataC::SetDouble(int nId, const ValueC& oValue)
{
    if (!IsCoordinateOfPosition(nId))
        return SetoutItemGroupC::SetDouble(nId, oValue);
    GMP::Point3DC oPoint;
    GetPoint(MVI_ActPnt, oPoint);
    oPoint.Set(nId == MVI_ActEst ? oValue.GetDbl() : oPoint.GetX(), nId == MVI_ActNor ? oValue.GetDbl() : oPoint.GetY(),
               nId == MVI_ActHgt ? oValue.GetDbl() : oPoint.GetZ());
    return SetPoint(MVI_ActPnt, oPoint);
}

bool SetoutCoordinateDataC::SetItemEmpty(int nId)
{
    return IsCoordinateOfPosition(nId) ? SetDouble(nId, {}) : SetoutItemGroupC::SetItemEmpty(nId);
}

SetoutBullseyeDataC::SetoutBullseyeDataC() : SetoutItemGroupC(SDT_Bullseye)
{
    Hold({MVI_BlsDelAlg, MVI_BlsDelAcr, MVI_BlsAngPnt, MVI_BlsDstPnt, MVI_BlsDirPnt, MVI_BlsCutFil, MVI_BlsDirOri,
          MVI_BlsDirPntOri, MVI_BlsValAcr, MVI_BlsValAlg, MVI_ActTim, MVI_ActTimPrv});
    Hold({MVI_BlsOriTxt}, StringC());
}

SetoutDtmDataC::SetoutDtmDataC() : SetoutItemGroupC(SDT_Dtm)
{
    Hold({MVI_ActHgtDtm, MVI_ActVosPntDtm, MVI_ActDirFlwDtm, MVI_ActRatFlwDtm});
}

bool SetoutDtmDataC::GetStr(int nId, StringC& strValue) const
{
    if (nId == MVI_NamDtm)
        return AnswerName(strValue, ActiveWizard().GetSelectedDTM());
    return SetoutItemGroupC::GetStr(nId, strValue);
}

Setout2ndDtmDataC::Setout2ndDtmDataC() : SetoutItemGroupC(SDT_2ndDtm)
{
    Hold({MVI_ActHgt2ndDtm, MVI_ActVosPnt2ndDtm, MVI_ActDirFlw2ndDtm, MVI_ActRatFlw2ndDtm});
    Hold({MVI_Nam2ndDtm}, StringC());
    Hold({MVI_Idx2ndDtm}, 0, KEEP_OnClearAll);
}

SetoutManDtmDataC::SetoutManDtmDataC() : SetoutItemGroupC(SDT_ManDtm)
{
    Hold({MVI_ActHgtManDtm, MVI_ActVosPntManDtm, MVI_ActDirFlwManDtm, MVI_ActRatFlwManDtm});
    Hold({MVI_NamManDtm}, StringC());
    Hold({MVI_IdxManDtm}, 0, KEEP_OnClearAll);
}

SetoutSlopeDataC::SetoutSlopeDataC() : SetoutItemGroupC(SDT_Slope)
{
    Hold({MVI_ActHosPntSlp, MVI_ActVosPntSlp, MVI_ActVosPntSlpRai, MVI_ActHosPntHng, MVI_ActVosPntHng});
    Hold({MVI_ActHosPnt2nd, MVI_ActVosPnt2nd, MVI_ActSlpDstPntHng, MVI_ActHosPntCth});
    Hold({MVI_ActRatSlp, MVI_DesRatSlp, MVI_ActRatSlpGon, MVI_ActRatSlpDeg, MVI_ActRatSlpPct, MVI_ActRatSlpPntHng});
    Hold({MVI_DefHgtTrv, MVI_DefHosPeg, MVI_DefHgtPeg, MVI_DefSrfPeg});
    Hold({MVI_DefHosHng, MVI_DefHgtHng, MVI_DefVosHng}, ValueC(0.0));
    Hold({MVI_DefRatCut, MVI_DefRatFil}, ValueC(), KEEP_Always);
    Hold({MVI_ApplyPeg, MVI_ApplySrfPeg, MVI_ApplyManSlp, MVI_ApplyDefHng}, false);
    Hold({MVI_ApplyRatCut, MVI_ApplyRatFil}, true);
    Hold({MVI_ActSlpTyp, MVI_DefSlpDir}, 0);
    Hold({MVI_SlpHngTyp}, static_cast<int>(SLOPEHT_RELATIVE_TO_LINE));
}

bool SetoutSlopeDataC::SetDouble(int nId, const ValueC& oValue)
{
    const bool bHinge = nId == MVI_DefHosHng || nId == MVI_DefHgtHng || nId == MVI_DefVosHng;
    return bHinge && !oValue.IsValid() ? SetItemEmpty(nId) : SetoutItemGroupC::SetDouble(nId, oValue);
}

bool SetoutSlopeDataC::GetStr(int nId, StringC& strValue) const
{
    if (nId == MVI_NamHng)
        return AnswerName(strValue, ActiveWizard().GetMethodLine());
    if (nId == MVI_Nam2nd)
        return AnswerName(strValue, ActiveWizard().GetMethodSecondLine());
    return SetoutItemGroupC::GetStr(nId, strValue);
}

SetoutXSlopeDataC::SetoutXSlopeDataC() : SetoutItemGroupC(SDT_XSlope)
{
    Hold({MVI_ActRatXsl, MVI_XslActHosPntRef, MVI_XslActHosPntXsl, MVI_XslActVosPntRef, MVI_XslActVosPntXsl});
    Hold({MVI_ActHosPntStlLft, MVI_ActHosPntStlRht, MVI_ActVosPntStlLft, MVI_ActVosPntStlRht});
    Hold({MVI_ActSosPnt, MVI_ActSquSlopeDist, MVI_ActWidXsl, MVI_ActXlsHgtDif});
    Hold({MVI_DefRefShf, MVI_RefShfHosNod1, MVI_RefShfHosNod2, MVI_RefShfHgtNod1, MVI_RefShfHgtNod2});
    Hold({MVI_ApplyRefShf}, false);
    Hold({MVI_RefShfTyp, MVI_RefShfNod1, MVI_RefShfNod2}, 0);
}

bool SetoutXSlopeDataC::GetStr(int nId, StringC& strValue) const
{
    if (nId == MVI_ActRefXsl)
        return Answer(strValue, IsReferenceOnTheRight() ? P_KVX_RIGHT_TOK : P_KVX_LEFT_TOK);

    // The crown and slope models hold this group too, and name their own lines.
    const bool bOwnLines = GetMethodKind(ActiveMethodId()) == KIND_XSlope;
    return (bOwnLines &&
            AnswerLineName(nId, strValue, {{MVI_NamStlLft, LINE_LftXSlope}, {MVI_NamStlRht, LINE_RgtXSlope}})) ||
           SetoutItemGroupC::GetStr(nId, strValue);
}

SetoutCrownDataC::SetoutCrownDataC() : SetoutItemGroupC(SDT_Crown)
{
    Hold({MVI_ActRatXslCrnLft, MVI_ActRatXslCrnRht, MVI_ActRatXslCrn, MVI_DelVosPntXslLft, MVI_DelVosPntXslRht,
          MVI_ActVosPntXslLft, MVI_ActVosPntXslRht, MVI_ActVosPntCrn, MVI_ActHosPntCrnStlMid, MVI_ActVosPntCrnStlMid,
          MVI_ActWidXslLft, MVI_ActWidXslRht});
    Hold({MVI_ActLirPntCrn}, StringC());
}

bool SetoutCrownDataC::GetStr(int nId, StringC& strValue) const
{
    return AnswerLineName(
               nId, strValue,
               {{MVI_NamStlLft, LINE_LftCrown}, {MVI_NamCrnStlMid, LINE_MidCrown}, {MVI_NamStlRht, LINE_RgtCrown}}) ||
           SetoutItemGroupC::GetStr(nId, strValue);
}

SetoutLayerDataC::SetoutLayerDataC() : SetoutItemGroupC(SDT_Layer)
{
    Hold({MVI_ActHosPntLay, MVI_ActVosPntLay});
}

bool SetoutLayerDataC::GetStr(int nId, StringC& strValue) const
{
    if (nId == MVI_NamLay)
        return AnswerName(strValue, ActiveLayer());
    return AnswerLineName(nId, strValue, {{MVI_NamStlLft, LINE_LftSlope}, {MVI_NamStlRht, LINE_RgtSlope}}) ||
           SetoutItemGroupC::GetStr(nId, strValue);
}

SetoutErrorDataC::SetoutErrorDataC() : SetoutItemGroupC(SDT_Error)
{
    Hold({MVI_ErrNamLin1, MVI_ErrNamLin2, MVI_ErrNamLin3}, StringC());
}

SetoutBoxDataC::SetoutBoxDataC() : SetoutItemGroupC(SDT_Box)
{
    Hold({MVI_BoxDefSta}, ChainageC());
    Hold({MVI_BoxDefHos, MVI_BoxDstAlg, MVI_BoxDstAcr, MVI_BoxEst, MVI_BoxNor, MVI_BoxHgt, MVI_BoxDir});
    Hold({MVI_ApplyBox}, false);
}

Setout2ndLineDataC::Setout2ndLineDataC() : SetoutItemGroupC(SDT_2ndLine)
{
    Hold({MVI_Nam2ndLin}, StringC());
    Hold({MVI_ActSta2ndLin}, ChainageC());
    Hold({MVI_ActHos2ndLin, MVI_ActVos2ndLin});
    Hold({MVI_ActPnt2ndLin}, GMP::Point3DC());
    Hold({MVI_DefHos2ndLin, MVI_DefVos2ndLin}, ValueC(0.0));
    Hold({MVI_ApplyDefOff2ndLine}, false);
}

bool Setout2ndLineDataC::GetDouble(int nId, ValueC& oValue) const
{
    // The offsets from the second line go with it: a point measured without one keeps none of them.
    const bool bApplied = IsOn(*this, MVI_ApplyDefOff2ndLine) && ActiveWizard().GetProj2ndLine();
    if ((nId == MVI_DefHos2ndLin || nId == MVI_DefVos2ndLin) && !bApplied)
        return Answer(oValue, 0.0);
    return SetoutItemGroupC::GetDouble(nId, oValue);
}

} // namespace KVX
