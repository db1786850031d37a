/*
 * Builds the combo box line for choosing a linear unit. The rows carry the CNV::LinearUnitE values
 * that importers' settings store, and UD_NotSet has no row, so it can't be picked.
 */
#include "KVI_UnitLinearCtrl.hpp"

#include "CNV_JobProperties.hpp"
#include "KVI_UnitTexts.hpp"

namespace KVI {

UnitLinearComboLineCtrlC::UnitLinearComboLineCtrlC(const StringC& strLabel) : ComboLineCtrlC(IC_ComboBox, strLabel)
{
    Items({{V_KVI_MILLIMETER_TOK, CNV::UD_Millimeter},
           {V_KVI_CENTIMETER_TOK, CNV::UD_Centimeter},
           {V_KVI_METER_TOK, CNV::UD_Meter},
           {V_KVI_KILOMETER_TOK, CNV::UD_Kilometer},
           {V_KVI_FOOT_TOK, CNV::UD_IntFoot},
           {V_KVI_USFOOT_TOK, CNV::UD_USFoot},
           {V_KVI_INCH_TOK, CNV::UD_Inch},
           {V_KVI_MILE_TOK, CNV::UD_Mile}});
}

} // namespace KVI
