#pragma once

#include "GUI_ListIterator.hpp"
#include "QPX_RowData.hpp"

namespace KVE {

/// The search of the editor's PI, layer, vertex and stored inverse lists, by the text that each row shows as its name.
/// Whole, it selects the first row of that name. As the surveyor types (bPartial), it selects, of the rows whose names
/// begin with the text, the one that sorts first; where none does, the first row. False only when nothing is selected.
bool SearchRowByName(GUI::ListIteratorC& oList, const StringC& strText, bool bPartial);

} // namespace KVE
