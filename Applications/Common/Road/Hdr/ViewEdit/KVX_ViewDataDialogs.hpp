#pragma once

#include "GUI_ListCtrl.hpp"
#include "ViewEdit/KVX_ViewDataModel.hpp"

namespace KVX {

/// A page that describes one place on a line, in either alignment.
class ViewDataPlaceDialogC : public GUI::DialogC {
protected:
    /// Adds the lines for coordinates, tangent, radius and type of segment.
    void AddPlaceLines();
    /// What is empty in the arguments is shown empty.
    void ShowPlace(const GMP::Point3DC& oPoint, KSN::AlignmentE eAlignment, const KSN::AlignmentValuesC& oValues);

private:
    enum : int { ID_Easting = 2, ID_Northing, ID_Height, ID_Tangent, ID_Radius, ID_Type };
};

/// The selected line where it crosses the section, and how it lies to the centreline.
class ViewDataLineInfoDialogC : public ViewDataPlaceDialogC {
public:
    explicit ViewDataLineInfoDialogC(ViewDataModelC& oView);

protected:
    void UpdateFromModel() override;

private:
    ViewDataModelC& m_oView;
    KSN::AlignmentE m_eAlignment = KSN::ALN_Horizontal;
    GUI::ComboLineCtrlC* m_poLines;
    GUI::ComboLineCtrlC* m_poFromCentreline;
};

/// All lines of the section. Moving in the list selects the line for the other pages too.
class ViewDataLinesDialogC : public GUI::TableDialogC {
public:
    explicit ViewDataLinesDialogC(ViewDataModelC& oView);

protected:
    void UpdateFromModel() override;

private:
    void FillRow(GUI::RowC& oRow) const;

    ViewDataModelC& m_oView;
    GUI::ListIteratorPtrC m_spLines;
};

/// Offers the listed lines by their unique ids, and shows the selected one.
void FillLineChoice(GUI::ComboLineCtrlC& oChoice, const ViewDataModelC& oView);

} // namespace KVX
