#pragma once

namespace UTL {

/// A text for the surveyor: its application, number and English wording, declared together in a Texts folder.
///
///     constexpr UTL::TextC P_CHAINAGE{10040, 12, "Chainage"};
///     constexpr UTL::TextC M_NO_LAYERS{"The road job has no layers."};
///
/// A text needs a number only where that is shown, stored or compared. A default-made text is "none".
class TextC {
public:
    static constexpr int NO_TOKEN = -1;
    static constexpr int PLATFORM = 0; ///< The application number of the platform's own texts.

    constexpr TextC() = default;
    constexpr explicit TextC(const char* szWording) : m_szWording(szWording) {}
    constexpr TextC(int nApplication, int nToken, const char* szWording)
        : m_szWording(szWording), m_nApplication(nApplication), m_nToken(nToken)
    {
    }

    constexpr bool IsNone() const { return m_szWording == nullptr; }
    constexpr const char* GetWording() const { return m_szWording ? m_szWording : ""; }
    constexpr int GetApplication() const { return m_nApplication; }
    constexpr int TokenIdx() const { return m_nToken; }

private:
    const char* m_szWording = nullptr;
    int m_nApplication = PLATFORM;
    int m_nToken = NO_TOKEN;
};

} // namespace UTL
