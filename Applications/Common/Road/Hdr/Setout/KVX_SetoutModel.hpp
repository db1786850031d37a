#pragma once

#include "Data/KVX_CrossSection.hpp"
#include "GUI_Model.hpp"
#include "ODM_Application.hpp"
#include "ODM_GenericResult.hpp"
#include "Setout/KVX_SetoutData.hpp"

#include <functional>

namespace KVX {

class DbHeaderAccessorC;
class DbPointsAccessorC;

/// All that one setout method knows and computes, as items (see KVX_SetoutItems.hpp), and its way into the job.
///
/// The first data group that holds an item answers for it. Setters are silent: whoever changes items announces that
/// on the notifier, by the item's id or by EV_ValuesComputed.
class SetoutModelC : public GUI::ModelC {
public:
    /// The texts of the limits that a point exceeds; the others are empty.
    using ToleranceTextsT = std::array<StringC, 3>;

    SetoutModelC();
    ~SetoutModelC() override;

    // An item that no group holds fails a VERIFY, and reads as empty.
    ChainageC GetChainage(int nId) const;
    void SetChainage(int nId, const ChainageC& oValue);
    ValueC GetDouble(int nId) const;
    void SetDouble(int nId, const ValueC& oValue);
    int GetLong(int nId) const;
    void SetLong(int nId, int nValue);
    bool GetBool(int nId) const;
    void SetBool(int nId, bool bValue);
    StringC GetStr(int nId) const;
    void SetStr(int nId, const StringC& strValue);
    GMP::LineC GetLine(int nId) const;
    void SetLine(int nId, const GMP::LineC& oValue);
    GMP::Point3DC GetPoint(int nId) const;
    void SetPoint(int nId, const GMP::Point3DC& oValue);
    IntersectionsT GetIntersectResults(int nId) const;
    void SetIntersectResults(int nId, const IntersectionsT& oValue);
    /// Silent about an item that no group holds, like the next.
    void SetItemEmpty(int nId);
    void SetItemsEmpty(std::initializer_list<int> anIds);
    bool HoldsDouble(int nId) const;

    /// The point of three items; a coordinate is undefined where its item is empty.
    GMP::Point3DC GetCoordinates(int nEastId, int nNorthId, int nHeightId) const;
    void SetCoordinates(int nEastId, int nNorthId, int nHeightId, const GMP::Point3DC& oPoint);
    /// Sets MVI_DelVosPntStk and MVI_BlsCutFil, which go together.
    void SetHeightToGo(const ValueC& oDesignMinusMeasured);

    /// Clears the first group of that type. SDT_All also forgets the position, the sections and the terrain choices.
    void ClearSetoutData(int nDataType = SDT_All);
    void AddSetoutData(std::unique_ptr<SetoutDataI> poData);

    OBS::SubjectC& GetNotifier() const { return GetSubject(); }

    /// Design heights come from the terrain model MVI_IdxManDtm.
    bool GetUseManDtm() const { return m_bUseManDtm; }
    void SetUseManDtm(bool bUse) { m_bUseManDtm = bUse; }
    bool GetUse2ndDtm() const { return m_bUse2ndDtm; }
    void SetUse2ndDtm(bool bUse) { m_bUse2ndDtm = bUse; }
    /// The terrain model on the map.
    std::size_t GetDisplayDtmIndex() const { return m_iDisplayDtm; }
    void SetDisplayDtmIndex(std::size_t iIndex) { m_iDisplayDtm = iIndex; }
    static bool GetDtmDisplayOn();
    static void SetDtmDisplayOn(bool bOn);
    /// Keeps the warning that a position is off the terrain model from repeating.
    bool GetWarningShown() const { return m_bWarningShown; }
    void SetWarningShown(bool bShown) { m_bWarningShown = bShown; }

    /// Where the map draws the pole.
    const GMP::Point3DC& GetMeasuredPointObject() const { return m_oMeasuredPoint; }
    void SetMeasuredPointObject(const GMP::Point3DC& oPoint) { m_oMeasuredPoint = oPoint; }
    /// The height of the reflector or antenna.
    static double GetTargetHeight();

    /// At the measured chainage: that of the selected layer, or one for each layer.
    CrossSectionsT& GetCrossSectionCollection() { return m_aspCrossSections; }
    /// That of the selected layer; null before the first position.
    CrossSectionPtrC GetCurrentCrossSection() const;
    /// Marks the reference line's place, shifts included, in the current cross section.
    void AddMeasuredNode();

    /// Turns the position and the point to stake into guidance, in the orientation that the surveyor chose.
    void ComputeOrientationValues();

    /// Asks the surveyor if the point exceeds a limit. True if it is NOT to be stored.
    virtual bool CheckQuality();
    /// False if no check was possible.
    virtual bool CheckTolerance(ToleranceTextsT& aTexts) const;

    /// The record under which the measuring screen stores its points.
    const ODM::ApplicationRefC& GetApplRecord() const { return m_oApplRecord; }
    void SetApplRecord(const ODM::ApplicationRefC& oRecord) { m_oApplRecord = oRecord; }
    /// Adds the method's records to a point, all or none.
    virtual bool StoreSetoutPoint(const ODM::DbRefC& oPoint) = 0;
    /// Adds the method's header to the application record.
    virtual bool StoreApplSettings() = 0;
    virtual void WriteMethodName(DbHeaderAccessorC& oRecord) const = 0;

    // The three switches of the offsets page. Only the stake application keeps them.
    virtual bool LoadSettings();
    virtual bool SaveSettings() const;
    virtual int GetSettingsSetNumber() const;
    virtual std::uint32_t GetSettingsVersion() const { return 1; }

protected:
    enum LimitModeT { LIMIT_Lower = -1, LIMIT_Either = 0, LIMIT_Upper = 1 };

    /// Adds a new group of each class, in that order.
    template <class... DataT>
    void AddGroups()
    {
        (AddSetoutData(std::make_unique<DataT>()), ...);
    }

    /// Writes the header on the application record anew, all or nothing, and shows a failure. `fnWrite` fills it
    /// through an accessor on the record that it is given: what it leaves out this time is gone from the job, not kept
    /// from an earlier writing of the same record, such as the hinge of a design slope under a manual one.
    bool StoreHeader(const std::function<void(ODM::DbGenericResultC&)>& fnWrite) const;

    /// An empty value and an undefined limit pass.
    static bool CheckLimit(double dLimit, const ValueC& oValue, LimitModeT eMode);

    // For use inside QAF::WriteToJob: these throw ODM::DbErrorC.
    void WritePointRecord(DbPointsAccessorC& oRecord) const;
    /// Writes nothing unless a second terrain model is in use.
    void Store2ndDtmPoint(const ODM::DbRefC& oPoint) const;
    void Store2ndLinePoint(const ODM::DbRefC& oPoint) const;
    /// Ends with WriteMethodName.
    void WriteJobNames(DbHeaderAccessorC& oRecord) const;

private:
    template <class T>
    T GetItem(bool (SetoutDataI::*fnGet)(int, T&) const, int nId) const;
    template <class SetterT, class T>
    void SetItem(SetterT fnSet, int nId, const T& oValue);

    std::vector<std::unique_ptr<SetoutDataI>> m_apoData;
    CrossSectionsT m_aspCrossSections;
    ODM::ApplicationRefC m_oApplRecord;
    GMP::Point3DC m_oMeasuredPoint;
    std::size_t m_iDisplayDtm = 0;
    bool m_bUseManDtm = false;
    bool m_bUse2ndDtm = false;
    bool m_bWarningShown = false;
};

} // namespace KVX
