#pragma once

#include "GUI_Tabs.hpp"
#include "ODM_Point.hpp"

namespace QAF {

/// The values of a point that the surveyor can key in.
struct KeyedPointC {
    StringC strId{};
    double dEast = UNDEFINED;
    double dNorth = UNDEFINED;
    double dHeight = UNDEFINED;
    StringC strCode{};
    StringC strInformation{};
};

/// Keys a control point into a job. It closes with OK once the point has been stored.
class DMPointNewControllerC : public GUI::TabbedControllerC {
public:
    /// The grid position and the id are proposals.
    explicit DMPointNewControllerC(ODM::DbDatabaseC oJob, const SDI::PositionC& oPosition = {},
                                   const StringC& strId = {});

    /// Null until it has been stored.
    const ODM::PointRefC& GetStoredPoint() const { return m_oStored; }

    void OnF1Pressed() override;

protected:
    /// Checks the pages and stores the point. A refusal or a failure is shown.
    bool StorePoint();

private:
    ODM::DbDatabaseC m_oJob;
    KeyedPointC m_oValues;
    ODM::PointRefC m_oStored;
};

/// Shows a job point, and edits its id, code and information, and its coordinates if they were keyed in or imported.
/// Where its id has been averaged, a further page shows the measurements, and takes them out of the mean or deletes
/// them at once. It closes with OK once the changes have been stored.
class DMPointEditControllerC : public GUI::TabbedControllerC {
public:
    /// The page that it opens on, and that page's id.
    enum ViewT { VIEW_Coordinates = 0, VIEW_Code = 1, VIEW_Mean = 6 };

    explicit DMPointEditControllerC(const ODM::PointRefC& oPoint, ViewT eView = VIEW_Coordinates);

    /// For its next start.
    void SetPoint(const ODM::PointRefC& oPoint) { m_oPoint = oPoint; }
    const ODM::PointRefC& GetPoint() const { return m_oPoint; }

    void OnF1Pressed() override;

protected:
    void OnActivate() override;

private:
    void ReadPoint();
    void WritePoint() const;
    void OnMeanChanged(const ODM::PointRefC& oSuccessor);

    ODM::PointRefC m_oPoint;
    ViewT m_eView;
    ODM::DbPointC m_oRecord;
    KeyedPointC m_oRead;
    KeyedPointC m_oValues;
};

} // namespace QAF
