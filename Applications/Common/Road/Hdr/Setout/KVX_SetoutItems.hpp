#pragma once

#include "UTL_Text.hpp"

namespace KVX {

/// The items of a setout model. Saved info lines hold these numbers.
///
/// Reading the names: Act is measured, Def what the surveyor defined, Des the design, Del design minus measured.
/// Hos is a horizontal offset, positive to the right, Vos a height difference, Sta a chainage, Rat a slope as the
/// angle from the upward vertical. "ActVosPntCtl" is thus the measured point's height above the centreline (Ctl).
/// Stl is a stringline, Xsl a cross slope, Slp a slope, Hng its hinge, Crn a crown, Lay a layer, Stk the stake point.
/// Items are doubles unless a comment names another type.
enum : int {
    // Guidance to the design point. Directions are bearings.
    MVI_BlsDelAlg = 1,
    MVI_BlsDelAcr = 2,
    MVI_BlsAngPnt = 3,
    MVI_BlsDstPnt = 4,
    MVI_BlsDirPnt = 5,
    MVI_BlsCutFil = 6, ///< Always set together with MVI_DelVosPntStk: negative is cut.
    MVI_BlsDirOri = 7,
    MVI_BlsDirPntOri = 8,
    MVI_BlsValAcr = 9,
    MVI_BlsValAlg = 10,
    MVI_ActTim = 11,    ///< seconds of the day
    MVI_BlsOriTxt = 12, ///< string
    MVI_ActTimPrv = 13,

    // The terrain model that is checked, a second one, and one that gives the design heights
    MVI_NamTskDtm = 20, ///< string, like every Nam
    MVI_NamDtm = 21,
    MVI_ActHgtDtm = 22,
    MVI_ActVosPntDtm = 23,
    MVI_ActDirFlwDtm = 24,
    MVI_ActRatFlwDtm = 25,
    MVI_Nam2ndDtm = 27,
    MVI_ActHgt2ndDtm = 28,
    MVI_ActVosPnt2ndDtm = 29,
    MVI_ActDirFlw2ndDtm = 30,
    MVI_ActRatFlw2ndDtm = 31,
    MVI_Idx2ndDtm = 33, ///< long
    MVI_NamManDtm = 34,
    MVI_ActHgtManDtm = 35,
    MVI_ActVosPntManDtm = 36,
    MVI_ActDirFlwManDtm = 37,
    MVI_ActRatFlwManDtm = 38,
    MVI_IdxManDtm = 40, ///< long

    // The centreline
    MVI_DefSta = 45,    ///< chainage: the one to stake
    MVI_DefStaOut = 46, ///< No value: the info line that shows MVI_DefSta.
    MVI_DefStaAcc = 47, ///< chainage: the one last typed, where the grid of increments starts
    MVI_DefStaPrv = 48, ///< chainage: the one last accepted
    MVI_ActSta = 49,    ///< chainage
    MVI_DefStaInc = 50,
    MVI_DesHosPntCtl = 51,
    MVI_DesVosPntCtl = 52,
    MVI_ActHosPntCtl = 53,
    MVI_ActVosPntCtl = 54,
    MVI_DelSta = 55,
    MVI_ActTngCtl = 56, ///< a bearing
    MVI_ActHgtCtl = 57,
    MVI_ActRadCtl = 58,
    MVI_DelStaNeaHzTng = 59,
    MVI_DelStaNeaVtTng = 60,
    MVI_DefWrkCor = 61,
    MVI_ActRatXslCtl = 62, ///< the grade
    MVI_ActTypCtl = 63,    ///< long: the type of the horizontal element
    MVI_DesPntCtl = 64,    ///< point: the foot on the centreline
    MVI_ActPntPrj = 65,    ///< point
    MVI_OffDirLin = 66,    ///< line: from the foot in the direction of positive offsets
    MVI_ActSqrVosPntCtl = 67,
    MVI_ActVtlLenPntCtl = 68,
    MVI_ActHgtEndVtlPnt = 69,
    MVI_DelHgtEndVtlPnt = 70,
    MVI_OffDir = 71,     ///< of the stake line, counter-clockwise from east
    MVI_OffDirPnt = 72,  ///< point
    MVI_DefTngDir = 250, ///< at the chainage to stake, counter-clockwise from east

    // The point to stake, the point to orient on, the design at the measured chainage, and the measured point
    MVI_DefEst = 80,
    MVI_DefNor = 81,
    MVI_DefHgt = 82,
    MVI_DefManualHeight = 83,
    MVI_DefUseManualHeight = 84, ///< bool
    MVI_LstEst = 85,
    MVI_LstNor = 86,
    MVI_LstHgt = 87,
    MVI_ActDirPntDefPnt = 89,
    MVI_ActDstPntDefPnt = 90,
    MVI_ActSidPntRef = 91, ///< bool: right of the reference line
    MVI_DesEst = 92,
    MVI_DesNor = 93,
    MVI_DesHgt = 94,
    MVI_ActPnt = 95, ///< point; the next three are its coordinates
    MVI_ActEst = 96,
    MVI_ActNor = 97,
    MVI_ActHgt = 98,
    MVI_ActPntPrv = 99,       ///< point
    MVI_3DCoordQuality = 251, ///< No value: the info line that shows the sensor's quality.

    // Crown
    MVI_NamTskCrn = 110,
    MVI_ActLirPntCrn = 111, ///< string: left or right
    MVI_NamCrnStlMid = 112,
    MVI_ActRatXslCrnLft = 113,
    MVI_ActRatXslCrnRht = 114,
    MVI_ActRatXslCrn = 115,
    MVI_DelVosPntXslLft = 116,
    MVI_DelVosPntXslRht = 117,
    MVI_ActVosPntXslLft = 118,
    MVI_ActVosPntXslRht = 119,
    MVI_ActVosPntCrn = 120,
    MVI_ActHosPntCrnStlMid = 121,
    MVI_ActVosPntCrnStlMid = 122,
    MVI_ActWidXslLft = 123,
    MVI_ActWidXslRht = 124,

    // Layer
    MVI_NamLay = 130,
    MVI_NamTskLay = 131,
    MVI_ActHosPntLay = 132,
    MVI_ActVosPntLay = 133,

    // Slope
    MVI_NamTskSlp = 137,
    MVI_NamHng = 138,
    MVI_Nam2nd = 139,
    MVI_ActHosPntSlp = 140,
    MVI_ActVosPntSlp = 141,
    MVI_ActVosPntSlpRai = 142,
    MVI_ActHosPntHng = 143,
    MVI_ActVosPntHng = 144,
    MVI_ActHosPnt2nd = 145,
    MVI_ActVosPnt2nd = 146,
    MVI_ActRatSlp = 147,
    MVI_DesRatSlp = 148,
    MVI_ActSlpDstPntHng = 149,
    MVI_ActRatSlpGon = 150,
    MVI_ActRatSlpDeg = 151,
    MVI_ActRatSlpPct = 152,
    MVI_ActRatSlpPntHng = 153,
    MVI_DefHgtTrv = 154,
    MVI_ActHosPntCth = 155, ///< of the catch point from the centreline
    MVI_DefHosPeg = 156,
    MVI_DefHgtPeg = 157,
    MVI_ApplyPeg = 158,  ///< bool, like every Apply
    MVI_ActSlpTyp = 159, ///< long
    MVI_DefSlpDir = 160, ///< long: DirectionT
    MVI_ApplyRatCut = 161,
    MVI_DefRatCut = 162,
    MVI_ApplyRatFil = 163,
    MVI_DefRatFil = 164,
    MVI_ApplySrfPeg = 165,
    MVI_DefHosHng = 166,
    MVI_DefHgtHng = 167,
    MVI_DefVosHng = 168,
    MVI_SlpHngTyp = 169, ///< long: HingeHeightT
    MVI_ApplyManSlp = 170,
    MVI_DefSrfPeg = 171,
    MVI_ApplyDefHng = 172,

    // The reference line, the stake offsets and the stake differences, which every method uses
    MVI_DesHosStlRef = 177,
    MVI_DesVosStlRef = 178,
    MVI_DesHgtStlRef = 179,
    MVI_DelHosPntStk = 180,
    MVI_DelVosPntStk = 181,
    MVI_StlActHosPntRef = 182,
    MVI_StlActVosPntRef = 183,
    MVI_DefHosStkRef = 184, ///< This and the next read 0 unless MVI_ApplyDefOff is set.
    MVI_DefVosStkRef = 185,
    MVI_DefShfHos = 186,
    MVI_DefShfVos = 187,
    MVI_StlNamRef = 188,
    MVI_NamTskStl = 189,
    MVI_DefOffAngToCtl = 190,
    MVI_ActOffAngToCtl = 191,
    MVI_ApplyDefOff = 192,
    MVI_ApplyDefOffAngToCtl = 193,
    MVI_ApplyDefHosStkRef = 194,
    MVI_ApplyTogHos = 195, ///< The offset follows the side that the pole is on.
    MVI_ActIntRes = 196,   ///< intersections
    MVI_ActIntIdx = 197,   ///< long

    // Cross slope, and the reference shift
    MVI_NamTskXsl = 203,
    MVI_NamStlLft = 204,
    MVI_NamStlRht = 205,
    MVI_ActRatXsl = 206,
    MVI_ActRefXsl = 207, ///< string: left or right
    MVI_XslActHosPntRef = 208,
    MVI_XslActHosPntXsl = 209,
    MVI_XslActVosPntRef = 210,
    MVI_XslActVosPntXsl = 211,
    MVI_ActHosPntStlLft = 212,
    MVI_ActHosPntStlRht = 213,
    MVI_ActVosPntStlLft = 214,
    MVI_ActVosPntStlRht = 215,
    MVI_ActSosPnt = 216, ///< square to the slope
    MVI_ActSquSlopeDist = 217,
    MVI_ActWidXsl = 218,
    MVI_ApplyRefShf = 219,
    MVI_RefShfTyp = 220,  ///< long: ReferenceShiftT
    MVI_RefShfNod1 = 221, ///< long: the unique id of a line, like the next
    MVI_RefShfNod2 = 222,
    MVI_DefRefShf = 223,
    MVI_ActXlsHgtDif = 224,
    MVI_RefShfHosNod1 = 255,
    MVI_RefShfHosNod2 = 256,
    MVI_RefShfHgtNod1 = 257,
    MVI_RefShfHgtNod2 = 258,

    // Strings: the lines that are missing at this chainage
    MVI_ErrNamLin1 = 230,
    MVI_ErrNamLin2 = 231,
    MVI_ErrNamLin3 = 232,

    // Box setout
    MVI_BoxDefSta = 237, ///< chainage
    MVI_BoxDefHos = 238,
    MVI_BoxDstAlg = 239,
    MVI_BoxDstAcr = 240,
    MVI_BoxEst = 241,
    MVI_BoxNor = 242,
    MVI_BoxHgt = 243,
    MVI_BoxDir = 244,
    MVI_ApplyBox = 245,

    // The second line
    MVI_Nam2ndLin = 265,
    MVI_ActSta2ndLin = 266, ///< chainage
    MVI_ActHos2ndLin = 267,
    MVI_ActVos2ndLin = 268,
    MVI_ActPnt2ndLin = 269, ///< point
    MVI_DefHos2ndLin = 270, ///< This and the next read 0 unless MVI_ApplyDefOff2ndLine is set.
    MVI_DefVos2ndLin = 271,
    MVI_ApplyDefOff2ndLine = 272,
};

// The values of these three are stored.
enum DirectionT { DIRECTION_LEFT, DIRECTION_RIGHT };
enum ReferenceShiftT { REFSHIFT_Perpendicular, REFSHIFT_Plumb };
enum HingeHeightT {
    SLOPEHT_ABSOLUTE,
    SLOPEHT_RELATIVE_TO_LINE,
    SLOPEHT_HOLDHINGE,
    SLOPEHT_RELATIVE_TO_DTM,
    SLOPEHT_RELATIVE_SELECTED_SLOPE,
};

/// The label of an item on a page and in the choice of info lines; none for an item that is never shown.
UTL::TextC GetItemLabel(int nItemId);

} // namespace KVX
