// Uses: Host
//
// Reads the input as a key script. Whatever it holds, reading a command may only give its words or throw
// HOST::ScriptErrorC, and every word, quoted as the console writes the scripts that repeat a failure, reads back as
// itself.
#include "HOST_ScriptReader.hpp"

#include <cstdlib>

namespace {

/// The lines of a text, as a script file gives them.
class TextSourceC : public HOST::LineSourceI {
public:
    explicit TextSourceC(std::string_view strText)
    {
        for (std::size_t nAt = 0; nAt <= strText.size();) {
            const std::size_t nEnd = std::min(strText.find('\n', nAt), strText.size());
            m_aLines.emplace_back(strText.substr(nAt, nEnd - nAt));
            nAt = nEnd + 1;
        }
    }

    StringC GetName() const override { return "fuzz.keys"; }
    std::optional<StringC> ReadLine(const GUI::ScreenC& /*oScreen*/) override
    {
        if (m_nNext >= m_aLines.size())
            return std::nullopt;
        return m_aLines[m_nNext++];
    }

private:
    std::vector<StringC> m_aLines;
    std::size_t m_nNext = 0;
};

void CheckQuoted(const StringC& strWord)
{
    HOST::ScriptReaderC oReader(std::make_unique<TextSourceC>(HOST::ScriptReaderC::Quote(strWord).Utf8()));
    std::optional<HOST::WordsC> oWords = oReader.Next({});
    // A word that is empty quotes to "", which is a word too.
    if (!oWords || oWords->PeekKeyword() != StringC() || oWords->Take() != strWord || !oWords->IsEmpty())
        std::abort();
}

void TakeEach(const HOST::WordsC& oCommand)
{
    HOST::WordsC oWords = oCommand;
    while (!oWords.IsEmpty()) {
        HOST::WordsC oAsNumber = oWords;
        try {
            oAsNumber.TakeNumber();
        } catch (const HOST::ScriptErrorC&) {
        }
        HOST::WordsC oAsInteger = oWords;
        try {
            oAsInteger.TakeInteger();
        } catch (const HOST::ScriptErrorC&) {
        }
        CheckQuoted(oWords.Take());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* pData, std::size_t ulSize)
{
    constexpr std::size_t LONGEST = 4096;
    if (ulSize > LONGEST)
        return 0;
    HOST::ScriptReaderC oReader(
        std::make_unique<TextSourceC>(std::string_view(reinterpret_cast<const char*>(pData), ulSize)));
    oReader.SetVariable("SPACED", "two words");
    oReader.SetVariable("EMPTY", "");
    oReader.SetVariable("QUOTE", "\"");
    for (;;) {
        try {
            const std::optional<HOST::WordsC> oWords = oReader.Next({});
            if (!oWords)
                break;
            TakeEach(*oWords);
            HOST::WordsC oRest = *oWords;
            oRest.TakeUntil("then");
        } catch (const HOST::ScriptErrorC&) {
            // As a script run does: the error ends the script.
            if (!oReader.Recover())
                break;
        }
    }
    return 0;
}
