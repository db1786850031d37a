#pragma once

#include "GUI_Screen.hpp"
#include "HOST_ScriptReader.hpp"

namespace HOST {

/// What a script looked for is not there, or not as expected. `if` and `not` catch this, and no other error.
class MismatchC : public ScriptErrorC {
public:
    using ScriptErrorC::ScriptErrorC;
};

/// A message covers what a script looked for, so that `not` cannot say that it is absent either.
class CoveredC : public ScriptErrorC {
public:
    using ScriptErrorC::ScriptErrorC;
};

/// Whether a text is what the pattern says, where * stands for any characters and a plain space also for a no-break
/// one.
bool MatchesPattern(const StringC& strText, const StringC& strPattern);

/// The index of the text that a script names: by pattern, if need be ignoring case. "Name#2" is the second of that
/// name, and "#2" the second of all. szWhat words the mismatch.
int FindName(const std::vector<StringC>& aTexts, const StringC& strName, const char* szWhat);

/// Finds things on a screen by the names that scripts use. What is not there throws.
class ScreenQueryC {
public:
    struct LineC {
        StringC strLabel;
        StringC strValue;
        StringC strUnit;
        const GUI::ScreenControlC* poControl = nullptr;
    };

    struct RowC : GUI::ScreenRowC {
        int nIndex = 0;
    };

    explicit ScreenQueryC(const GUI::ScreenC& oScreen) : m_oScreen(oScreen) {}

    /// Lines, check boxes ("on" or "off"), radio groups, and the values of strips and drawings.
    LineC FindLine(const StringC& strLabel) const;
    /// The position of the enabled key with this label.
    int FindKey(const StringC& strLabel) const;
    int FindTab(const StringC& strName) const;

    const GUI::ScreenControlC* FindControl(const std::function<bool(const GUI::ScreenControlC&)>& fnWanted) const;
    bool HasList() const;
    const GUI::ScreenControlC& GetList() const;
    std::vector<GUI::ScreenRowC> GetRows() const;
    /// By its first cell or, failing that, by any other.
    RowC FindRow(const StringC& strName) const;

    const GUI::ScreenControlC& GetMap() const;
    std::vector<GUI::ScreenMapItemC> GetItems() const;
    int FindItem(const StringC& strName) const;
    /// These must be enabled.
    GUI::ScreenCommandC FindTool(const StringC& strLabel) const;
    GUI::ScreenCommandC FindContextCommand(const StringC& strLabel) const;

    void RequireUncovered() const;

private:
    const GUI::ScreenC& m_oScreen;
};

/// The position of "F1" to "SHIFT+F6".
std::optional<int> ParseKeyName(const StringC& strName);

} // namespace HOST
