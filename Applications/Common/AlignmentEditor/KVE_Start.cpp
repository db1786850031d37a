#include "KVE_Application.hpp"
#include "Start/QAF_Commands.hpp"

namespace {

constexpr UTL::TextC T_ALIGNMENT_EDITOR{KVE::APPLICATION, 1, "Alignment editor"};

/// The menu start, for whoever starts the editor as a command.
QAF::ApplicationCommandFactoryC<KVE::KVEditorApplicationC> s_oCommand(KVE::APPLICATION, T_ALIGNMENT_EDITOR,
                                                                      RSC::PIC_AlignmentEditor);

} // namespace

extern "C" int Start10120(int, int)
{
    return QAF::RunApplication<KVE::KVEditorApplicationC>(KVE::APPLICATION);
}
