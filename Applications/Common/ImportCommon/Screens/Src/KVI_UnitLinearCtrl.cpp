/*
 * Fills a combo line with length units, each item pairing its shown text with the id that callers
 * store, and tells whether a stored id is one of them.
 */
#include "KVI_UnitLinearCtrl.hpp"

#include "CNV_JobProperties.hpp"
#include "KVI_UnitTexts.hpp"

namespace KVI {

UnitLinearComboLineCtrlC::UnitLinearComboLineCtrlC(const StringC& strLabel) : ComboLineCtrlC(IC_ComboBox, strLabel)
{
    Items({{V_KVI_MILLIMETER_TOK, UTL::FLU_Millimetre},
           {V_KVI_CENTIMETER_TOK, UTL::FLU_Centimetre},
           {V_KVI_METER_TOK, UTL::FLU_Metre},
           {V_KVI_KILOMETER_TOK, UTL::FLU_Kilometre},
           {V_KVI_FOOT_TOK, UTL::FLU_Foot},
           {V_KVI_USFOOT_TOK, UTL::FLU_UsSurveyFoot},
           {V_KVI_INCH_TOK, UTL::FLU_Inch},
           {V_KVI_MILE_TOK, UTL::FLU_Mile}});
}

bool UnitLinearComboLineCtrlC::IsOffered(UTL::FileLengthUnitT eUnit)
{
    // A range test is enough only while the enumerators between millimetre and mile are exactly
    // those listed above.
    return eUnit >= UTL::FLU_Millimetre && eUnit <= UTL::FLU_Mile;
}

} // namespace KVI
