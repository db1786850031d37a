#pragma once

#include "Measure/QAF_QuickCode.hpp"
#include "ODM_Point.hpp"
#include "Points/QAF_PointIdModel.hpp"

#include <array>
#include <optional>

namespace QAF {

/// The position that a sensor last delivered.
class SurveyModelPositionI {
public:
    /// The one code of the position subject.
    static constexpr int EV_Position = 1;

    virtual ~SurveyModelPositionI() = default;

    /// In the sensor's own system: the grid for a total station, WGS84 for GNSS. Empty while there is none.
    const SDI::PositionC& GetPosition() const { return m_oPosition; }
    /// Announces the position even if it is the same as before.
    void SetPosition(const SDI::PositionC& oPosition);
    /// Notifies about five times a second while a measurement object is active, with or without a position.
    OBS::SubjectC& GetPositionSubject() const { return m_oPositionSubject; }

private:
    SDI::PositionC m_oPosition;
    mutable OBS::SubjectC m_oPositionSubject;
};

/// What a measuring screen knows of the point that it will store next. `QTF::SurveyModelC` and `QGF::SurveyModelC` add
/// the sensor's side, and are the counted bases of application models.
class SurveyModelC : public PointIdModelC, public SurveyModelPositionI {
public:
    /// The codes of the survey subject.
    enum EventT { EV_PointStored = 1, EV_CodeChanged = 2, EV_KeysChanged = 3 };

    /// What the stock survey screens offer beyond measuring. All are on at first.
    enum OptionT : unsigned { OPT_FreeCode = 2, OPT_Attributes = 4, OPT_Initialisation = 8, OPT_IndividualIds = 16 };

    /// A key of the stock survey screens that closes them with a code of the caller's. No label means no key.
    struct ExtraKeyC {
        StringC strLabel{};
        int nExitCode = 0;
    };

    static constexpr int ATTRIBUTE_COUNT = 20;
    static constexpr int EXTRA_KEY_COUNT = 2;
    static constexpr unsigned ALL_OPTIONS = OPT_FreeCode | OPT_Attributes | OPT_Initialisation | OPT_IndividualIds;

    SurveyModelC();
    ~SurveyModelC() override;
    SurveyModelC(const SurveyModelC&) = delete;
    SurveyModelC& operator=(const SurveyModelC&) = delete;

    virtual SDI::MeasSysT GetMeasSys() const = 0;
    /// The reflector or antenna height that is set on the sensor.
    virtual double GetTargetHeight() const = 0;
    virtual void SetTargetHeight(double dHeight) = 0;
    /// The position as it will be stored.
    virtual SDI::PositionC GetPointPosition() const { return GetPosition(); }

    /// Takes the other's point id, and from now on shares with it all that does not belong to one sensor: codes, keys,
    /// options, last point and the survey subject's events. It may be done any number of times, in either direction.
    void ShareWith(SurveyModelC& oOther);
    OBS::SubjectC& GetSurveySubject() const { return m_oSurveySubject; }

    /// The thematic code; one without a name is none. It stays for the points that follow.
    const ODM::DbCodeC& GetCode() const;
    void SetCode(const ODM::DbCodeC& oCode);
    /// By name: the entry of the measurement job's code list, or a new code. An empty name is none.
    void SetCode(const StringC& strName);
    /// From 0. They are stored with the thematic code.
    const StringC& GetAttribute(int nIndex) const;
    void SetAttribute(int nIndex, const StringC& strValue);
    /// The thematic code with its attributes, then the mark: what the next point gets.
    ODM::CodeSetT GetCodeSet() const;

    /// Recorded beside the next point, and then cleared.
    const ODM::DbCodeC& GetFreeCode() const;
    void SetFreeCode(const ODM::DbCodeC& oCode);

    /// The code that a quick code chose last, until the processor is reset; null while there is none.
    const QuickCodeC* GetQuickCode() const { return m_oQuickCode ? &*m_oQuickCode : nullptr; }
    void SetQuickCode(std::optional<QuickCodeC> oQuickCode) { m_oQuickCode = std::move(oQuickCode); }

    /// The mark of every point that is stored while staking.
    static constexpr const char* STAKED_MARK = "staked";

    /// A code of the application's own, such as STAKED_MARK, that every point gets beside the surveyor's.
    bool HasMark() const { return !m_strMark.IsEmpty(); }
    void SetMark(const StringC& strName) { m_strMark = strName; }

    /// Generic records that the next point gets, and that storing it clears. Attach an accessor to fill them.
    ODM::DbGenericResultC& GetResultContainer() { return m_oResultContainer; }

    /// Null until a point has been stored.
    const ODM::PointRefC& GetLastStoredPoint() const;
    /// Announces `EV_PointStored`.
    void SetLastStoredPoint(const ODM::PointRefC& oPoint);

    /// Where the points to be staked come from; closed if that is the measurement job.
    const ODM::DbDatabaseC& GetTargetPointJob() const;
    void SetTargetPointJob(const ODM::DbDatabaseC& oJob);

    const ExtraKeyC& GetExtraKey(int nIndex) const;
    /// Index 0 is F4, 1 is F5.
    void SetExtraKey(int nIndex, const StringC& strLabel, int nExitCode);
    unsigned GetOptions() const;
    void SetOptions(unsigned uOptions);

    /// Adds the point, which has all but its position, with the sensor's records. Throws `ODM::DbErrorC`.
    virtual ODM::PointRefC AddToJob(const ODM::DbDatabaseC& oJob, ODM::DbPointC oPoint) const = 0;

private:
    struct SharedC;

    std::shared_ptr<SharedC> m_spShared;
    StringC m_strMark;
    std::optional<QuickCodeC> m_oQuickCode;
    ODM::DbGenericResultC m_oResultContainer;
    mutable OBS::SubjectC m_oSurveySubject;
    OBS::ObserverC m_oSharedObserver{[this](int nCode, int nValue) { m_oSurveySubject.Notify(nCode, nValue); }};
};

} // namespace QAF
