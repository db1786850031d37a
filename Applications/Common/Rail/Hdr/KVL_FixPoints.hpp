#pragma once

#include "GUI_ComboBoxDynCtrl.hpp"
#include "GUI_ComboLineCtrl.hpp"
#include "GUI_ListCtrl.hpp"
#include "GUI_Tabs.hpp"
#include "KVL_Layer.hpp"
#include "ODM_Result.hpp"

/// Track fix points: points of the rail job that carry an offset and a height difference from one line of the track,
/// so that the offsets of measuring can be taken from them instead of being typed.
namespace KVL {

/// A fix point as the job holds it. Its point has the id as its name, and its marker ties it to the rail application.
struct FixPointC {
    ODM::PointRefC oPoint;   ///< null until stored
    ODM::ResultRefC oMarker; ///< "RefRailFixPt"; its side record holds the values
    StringC strId;
    double dOffset = 0.0;     ///< to the right of the reference line
    double dHeightDiff = 0.0; ///< above it
    int nRail = RailLayerC::TRACK_CentreLine;
};

/// The side record of a fix point's marker. A record without the reference rail reads as the track centre line.
class FixPointRecordAccessorC : public ODM::DbGenericResultAccessorC {
public:
    using DbGenericResultAccessorC::DbGenericResultAccessorC;

    ODM_TABLE("KVLSelectFixPts");
    ODM_FIELD(Length, Offset, "_FixPtOffset");
    ODM_FIELD(Length, HgtDiff, "_FixPtHgtDiff");

    int GetRefRail() const { return Read(RefRail); }
    void SetRefRail(int nRail) { Write(RefRail, static_cast<std::int16_t>(nRail)); }

    static constexpr ODM::Int16FieldC RefRail{"_RefRailFixPoint", 1};
};

/// The marker's name, and the name of the rail application's record that owns the fix points of a job.
inline constexpr const char* FIX_POINT_MARKER = "RefRailFixPt";
inline constexpr const char* FIX_POINT_OWNER = "Morvane";

/// The fix points of the job, by id. A database error is shown and gives what was read before it.
std::vector<FixPointC> ReadFixPoints(const ODM::DbDatabaseC& oJob);
/// Whether a control point of the job other than `oExcept` has the id.
bool IsFixPointIdTaken(const ODM::DbDatabaseC& oJob, const StringC& strId, const ODM::PointRefC& oExcept = {});
/// The id that a new fix point is offered.
StringC ProposeFixPointId(const ODM::DbDatabaseC& oJob);
/// Stores a new fix point, all or nothing; false after a message if the id is taken or the job refused it.
bool StoreFixPoint(const ODM::DbDatabaseC& oJob, FixPointC& oFixPoint);
/// Writes a stored fix point's id and values, all or nothing: whatever fails, the point stays as it was.
bool UpdateFixPoint(const ODM::DbDatabaseC& oJob, const FixPointC& oFixPoint);
/// Deletes the point and its marker, all or nothing.
bool DeleteFixPoint(const FixPointC& oFixPoint);

/// The name of a line of the track, as lists show it.
StringC GetFixPointRailName(int nRail);

/// The fix points of a job, in a table: F2 creates one, F3 edits the one selected, F4 deletes it, and F1 closes with
/// it chosen.
class SelectFixPointCtrlC : public GUI::ControllerC {
public:
    SelectFixPointCtrlC(ODM::DbDatabaseC oJob, const StringC& strSelected);

    /// The fix point chosen; empty id if the table is empty.
    const FixPointC& GetChosen() const { return m_oChosen; }

    void OnF1Pressed() override;
    void OnF2Pressed() override;
    void OnF3Pressed() override;
    void OnF4Pressed() override;

protected:
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    enum ChildT { CTL_Edit = 1, CTL_New = 2 };

    void FillList(const StringC& strSelect);
    void UpdateFunctionKeys();
    const FixPointC* GetSelected();

    ODM::DbDatabaseC m_oJob;
    std::vector<FixPointC> m_aoFixPoints;
    GUI::ListMultiColCtrlC* m_poList = nullptr;
    FixPointC m_oChosen;
};

/// A fix point on two pages: its id, reference rail, offset and height difference, and a map of the job's points. F1
/// closes with OK once the id is free.
class EditFixPointTabCtrlC : public GUI::TabbedControllerC {
public:
    EditFixPointTabCtrlC(ODM::DbDatabaseC oJob, FixPointC oFixPoint, bool bNew);

    const FixPointC& GetFixPoint() const { return m_oFixPoint; }

    void OnF1Pressed() override;

private:
    ODM::DbDatabaseC m_oJob;
    FixPointC m_oFixPoint;
    StringC m_strOriginalId;
    bool m_bNew;
};

/// The input of the fix point whose offsets apply. Opening it shows the table of the job's fix points.
class SelectFixPointComboBoxC : public GUI::ComboBoxDynCtrlC {
public:
    explicit SelectFixPointComboBoxC(ODM::DbDatabaseC oJob);

    /// False if none is selected.
    bool GetSelectedFixPoint(FixPointC& oFixPoint) const;
    /// Reads the job's fix points again, and stands on that id if there is one.
    void Reload(const StringC& strSelect);

protected:
    GUI::ListIteratorPtrC CreateIterator() override;
    void OpenList() override;
    void OnControllerClosed(int nId, int nExitCode) override;

private:
    enum { CTL_Selection = 0 };

    ODM::DbDatabaseC m_oJob;
    std::vector<FixPointC> m_aoFixPoints;
};

class SelectFixPointComboLineC : public GUI::ComboLineCtrlC {
public:
    SelectFixPointComboLineC(ODM::DbDatabaseC oJob, const StringC& strLabel);

    SelectFixPointComboBoxC& GetBox() const { return *m_poBox; }

private:
    SelectFixPointComboBoxC* m_poBox;
};

} // namespace KVL
