/*
 * Starts the key-in, from a menu command or through two exported C functions. The number given to
 * the application object selects the full menu or the polyline alone.
 */
#include "DDN_Application.hpp"
#include "DDN_Texts.hpp"
#include "Start/QAF_Commands.hpp"

namespace {

/// The menu start, for whoever starts the key-in as a command.
class KeyInCommandC : public QAF::TestedCommandFactoryC<QAF::DefaultExecuteTesterC> {
public:
    KeyInCommandC() : TestedCommandFactoryC(DDN::APPLICATION, DDN::T_KEY_IN) {}

protected:
    bool Run() override;
};

bool KeyInCommandC::Run()
{
    QAF::DefaultExecuteTesterC oTester;
    return QAF::RunApplication([] { return std::make_unique<DDN::DMDataNewApplC>(DDN::APPLICATION); }, oTester,
                               DDN::APPLICATION);
}

KeyInCommandC s_oCommand;

int Start(int nNumber)
{
    QAF::DefaultExecuteTesterC oTester;
    // RunApplication gets the same application number for both starts; only the object learns
    // which one it was. C callers receive 1 for success and 0 otherwise.
    return QAF::RunApplication([nNumber] { return std::make_unique<DDN::DMDataNewApplC>(nNumber); }, oTester,
                               DDN::APPLICATION)
               ? 1
               : 0;
}

} // namespace

extern "C" int Start12301(int, int)
{
    return Start(DDN::APPLICATION);
}

extern "C" int Start12302(int, int)
{
    return Start(DDN::POLYLINE_APPLICATION);
}
