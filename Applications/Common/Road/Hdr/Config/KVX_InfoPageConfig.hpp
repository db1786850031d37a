#pragma once

#include "KVX_Texts.hpp"
#include "OBS_Observer.hpp"

#include <array>
#include <optional>

namespace GUI {
class ComboLineCtrlC;
}

namespace KVX {

/// A value that an info line can show. The line comes from the line factory of (id, application).
struct InfoMaskItemC {
    int m_lCombolineId = 0;
    int m_ulApplId = ROAD_TEXTS;
    UTL::TextC m_oItemText{}; ///< None stands for the item's own label.
};

/// The 16 lines of a method's info page, and the values that may be chosen for them. It also is the method's identity.
///
/// A subclass adds its items, the two empty lines last, then sets the default lines and calls LoadInfoMask.
class InfoPageConfigC {
public:
    static constexpr std::size_t LINE_COUNT = 16;

    InfoPageConfigC(int nMethodId, const UTL::TextC& oTitle) : m_nMethodId(nMethodId), m_oTitle(oTitle) {}
    virtual ~InfoPageConfigC();

    int GetMethodId() const { return m_nMethodId; }
    const UTL::TextC& GetTitleTok() const { return m_oTitle; }
    /// EV_InfoLinesStored and EV_SecondDtm.
    OBS::SubjectC& GetSubject() { return m_oSubject; }

    /// False if the item is there already.
    bool AddInfoMaskItem(int nLineId, int nApplication = ROAD_TEXTS, const UTL::TextC& oText = {});

    // Lines count from 0. The setters refuse an id that is no item.
    bool SetDfltInfoLineId(std::size_t nLine, int nLineId) { return SetLine(m_anDefaultLines, nLine, nLineId); }
    bool SetInfoLineId(std::size_t nLine, int nLineId) { return SetLine(m_anLines, nLine, nLineId); }
    int GetDfltInfoLineId(std::size_t nLine) const { return m_anDefaultLines.at(nLine); }
    int GetInfoLineId(std::size_t nLine) const { return m_anLines.at(nLine); }
    /// Nothing if the line was stored with an id that is no item of this method.
    std::optional<InfoMaskItemC> GetInfoLine(std::size_t nLine) const;
    /// The last line that is not empty; 0 if all are.
    std::size_t GetLastUsedLine() const;

    void LoadInfoMask();
    bool StoreInfoMask();

    /// The list on which the surveyor chooses the value of a line.
    std::unique_ptr<GUI::ComboLineCtrlC> CreateComboLine(std::size_t nLine) const;

    /// Version 3 of the settings numbered the items without gaps.
    static int ConvertInfoLineIdV3(int nLineId);

private:
    using LinesT = std::array<int, LINE_COUNT>;

    const InfoMaskItemC* FindItem(int nLineId) const;
    bool SetLine(LinesT& anLines, std::size_t nLine, int nLineId) const;

    int m_nMethodId;
    UTL::TextC m_oTitle;
    LinesT m_anLines{};
    LinesT m_anDefaultLines{};
    std::vector<InfoMaskItemC> m_vecInfoMaskItems;
    OBS::SubjectC m_oSubject;
};

} // namespace KVX
