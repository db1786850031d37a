#pragma once

#include "OBS_Observer.hpp"
#include "UTL_String.hpp"

#include <array>
#include <cstdint>
#include <vector>

namespace REF {

/// The settings of the reference line applications beside those of the stakeout: how places along the line are
/// given, the display mask, the check of staked points, the design points that stepping offers, the task, and for
/// each group of tasks the sixteen lines of the information page. A sensor build's configuration model derives from
/// the stakeout's and from this one. Yes/no settings are 0 for yes and 1 for no, and are archived so.
class ConfigModelC {
public:
    enum YesNoE { YES = 0, NO = 1 };
    /// The checked differences.
    enum QualityCheckE {
        QC_ChainageOffsetHeight = 0,
        QC_ChainageOffset = 1,
        QC_PositionHeight = 2,
        QC_Position = 3,
        QC_Height = 4
    };
    /// Announced on the subject, with the new value where it says.
    enum EventE {
        EV_DisplayMask = 5100,
        EV_HeightMode = 5101,  ///< the value
        EV_ChainageUse = 5103, ///< the value
        EV_AllowStakeDef = 5106,
        EV_QualityCheck = 5107,
        EV_Extra6 = 5128,
        EV_Extra3 = 5130,
        EV_Extra4 = 5131,
        EV_Extra5 = 5132,
        EV_Extra2 = 5134
    };
    enum ItemTypeE { IT_QAF_TYPE = 1, IT_USER_TYPE = 2 };
    /// Platform lines of the information page that show nothing but room.
    enum SpaceE { SMC_LineSpaceFull = 0, SMC_LineSpaceHalf = 1 };

    /// What one line of an information page can show.
    struct InfoDescriptionC {
        std::uint32_t ulGroups; ///< bits 1, 2, 4, 8 of the task groups that offer it
        ItemTypeE eItemType;    ///< a platform display item, or an item of the reference line model
        std::uint16_t usItemId;
        std::uint16_t usInputKind; ///< of the line that shows it
        std::uint32_t ulApplId;
        std::uint16_t usItemTok;

        /// Offered by staking tasks alone.
        bool IsStakingOnly() const;
    };

    /// Six flags, read and written together.
    struct DesignPointsC {
        bool bHorizPoints = false;
        bool bVertPoints = false;
        bool bCurveMidPoints = false;
        bool bCurveRadiusPoints = false;
        bool bOffsetBisectedPoints = false;
        bool bOffsetAverageDirection = false;
        bool operator==(const DesignPointsC&) const = default;
    };

    static constexpr std::size_t INFO_PAGE_LINES = 16;
    using InfoPageT = std::vector<std::uint16_t>;

    ConfigModelC();
    ConfigModelC(const ConfigModelC& oOther) = default;
    ConfigModelC& operator=(const ConfigModelC& oOther) = default;
    virtual ~ConfigModelC() = default;

    virtual void SetDefaults();

    OBS::SubjectC& GetSubject() const { return m_oSubject; }

    int GetShowDspMask() const { return m_eShowDspMask; }
    void SetShowDspMask(int eValue);
    const StringC& GetDspMask() const { return m_strDspMask; }
    void SetDspMask(const StringC& strName);
    int GetChainUse() const { return m_eChainUse; }
    void SetChainUse(int eValue);
    bool IsChainageUsed() const { return m_eChainUse == YES; }
    int GetAllowStakeDef() const { return m_eAllowStakeDef; }
    void SetAllowStakeDef(int eValue);
    int GetViewResultsPage() const { return m_eViewResultsPage; }
    void SetViewResultsPage(int eValue) { m_eViewResultsPage = eValue; }
    int GetHeightMode() const { return m_nHeightMode; }
    void SetHeightMode(int nMode);
    int GetExtra1() const { return m_nExtra1; }
    int GetExtra2() const { return m_nExtra2; }
    int GetExtra3() const { return m_nExtra3; }
    double GetExtra4() const { return m_dExtra4; }
    double GetExtra5() const { return m_dExtra5; }
    std::int32_t GetExtra6() const { return m_lExtra6; }
    std::int32_t GetExtra7() const { return m_lExtra7; }
    void SetExtra1(int nValue) { m_nExtra1 = nValue; }
    void SetExtra2(int nValue);
    void SetExtra3(int nValue);
    void SetExtra4(double dValue);
    void SetExtra5(double dValue);
    void SetExtra6(std::int32_t lValue);
    void SetExtra7(std::int32_t lValue);
    bool IsQualityCheck() const { return m_bQualityCheck; }
    void SetQualityCheck(bool bOn);
    int GetQualityCheckType() const { return m_nQualityCheckType; }
    void SetQualityCheckType(int eType);
    double m_dChainageLimit = 0.02;
    double m_dPositionLimit = 0.02;
    double m_dOffsetLimit = 0.02;
    double m_dHeightLimit = 0.02;
    DesignPointsC GetDesignPoints() const { return m_oDesignPoints; }
    void SetDesignPoints(const DesignPointsC& oPoints) { m_oDesignPoints = oPoints; }
    int GetTask() const { return m_eTask; }
    void SetTask(int eTask) { m_eTask = eTask; }

    std::uint16_t GetInfoDescriptionCount() const { return static_cast<std::uint16_t>(m_vecInfoDescriptions.size()); }
    /// Whether the current task's group offers it comes in bActive. False out of range, or without a task.
    bool GetInfoDescription(unsigned unInfoIndex, InfoDescriptionC& oDescription, bool& bActive) const;
    /// The index that a line of the current task's page shows.
    bool GetInfoPageLineDescription(unsigned unLineIndex, unsigned& unInfoIndex) const;
    bool GetInfoPageLineDescription(unsigned unLineIndex, InfoDescriptionC& oDescription) const;
    bool SetInfoPageLineDescription(unsigned unLineIndex, unsigned unInfoIndex);
    /// Every line of the current task's page becomes a half line of room.
    bool SetInfoPageClear();
    bool SetInfoPageDefault() { return SetInfoPageDefault(m_eTask); }
    bool SetInfoPageDefault(int eTask);
    /// The four pages, in the order of the groups; an index beyond the descriptions becomes 0.
    std::array<InfoPageT, 4> GetInfoPages() const { return m_avecInfoPageItems; }
    void SetInfoPages(const std::array<InfoPageT, 4>& aPages);

    /// 0 to 3 for the tasks 1 to 9; -1 for another.
    static int GetTaskGroup(int eTask);

private:
    void Announce(int nEvent, int nValue = 0) const { m_oSubject.Notify(nEvent, nValue); }
    void BuildInfoDescriptions();
    bool AddInfoDescription(InfoPageT& vecPage, ItemTypeE eType, std::uint16_t usItemId) const;
    InfoPageT* GetCurrentPage();
    const InfoPageT* GetCurrentPage() const;

    int m_eShowDspMask = NO;
    StringC m_strDspMask;
    int m_eChainUse = NO;
    int m_eAllowStakeDef = NO;
    int m_eViewResultsPage = NO;
    int m_nHeightMode = 0;
    int m_nExtra1 = 2;
    int m_nExtra2 = 0;
    int m_nExtra3 = 1;
    double m_dExtra4 = 20.0;
    double m_dExtra5 = 5.0;
    std::int32_t m_lExtra6 = 28863550;
    std::int32_t m_lExtra7 = -1;
    bool m_bQualityCheck = false;
    int m_nQualityCheckType = QC_Position;
    DesignPointsC m_oDesignPoints;
    int m_eTask = 0;
    mutable OBS::SubjectC m_oSubject;
    std::vector<InfoDescriptionC> m_vecInfoDescriptions;
    std::array<InfoPageT, 4> m_avecInfoPageItems;
};

} // namespace REF
