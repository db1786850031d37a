#pragma once

#include "Settings/QAF_AppConfigModel.hpp"

namespace SXS {

constexpr int APPLICATION = 12100;

/// The settings of the cross-section survey, set 0 of the application in the archive.
class SxsConfigModelC : public QAF::AppConfigModelC {
public:
    SxsConfigModelC();

    enum MethodE { METHOD_Zigzag = 1, METHOD_OneWay = 2 };
    enum DirectionE { DIRECTION_Forward = 1, DIRECTION_Backward = 2 };
    /// What observers are told, with the value 0.
    enum ChangeE { CH_DspMask = 5000, CH_ShowDist = 5001, CH_Attribute = 5002, CH_ShowDspMask = 5003 };

    static constexpr unsigned MAX_ATTRIBUTES = 20;

    /// Reads the set; without one the defaults apply.
    void Load();
    void Store() const;

    int GetMethod() const { return m_eMethod; }
    void SetMethod(int eMethod) { m_eMethod = eMethod; }
    int GetDirection() const { return m_eDirection; }
    void SetDirection(int eDirection) { m_eDirection = eDirection; }
    /// From 0 to 19; the surveyor sees 1 to 20.
    unsigned GetAttribNum() const { return m_ucAttribNum; }
    void SetAttribNum(unsigned ucNumber);
    bool GetShowAttribute() const { return m_bShowAttribute; }
    void SetShowAttribute(bool bShow);
    /// 1 shows the distance to the same element's previous point.
    int GetShowDist() const { return m_nShowDist; }
    void SetShowDist(int nShow);
    bool GetShowDspMask() const { return m_bShowDspMask; }
    void SetShowDspMask(bool bShow);
    /// Of at most 7 characters; empty for none.
    void SetDspMaskName(const StringC& strName) override;
    bool IsLoaded() const { return m_bLoaded; }

    OBS::SubjectC& GetSubject() { return m_oSubject; }

private:
    OBS::SubjectC m_oSubject;
    int m_eMethod = 0;
    int m_eDirection = 0;
    unsigned m_ucAttribNum = 0;
    bool m_bShowAttribute = true;
    int m_nShowDist = 2;
    bool m_bShowDspMask = true;
    bool m_bLoaded = false;
};

} // namespace SXS
