#pragma once

#include "Start/QAF_Start.hpp"
#include "UTL_Command.hpp"

namespace QAF {

/// Offers one command under its id for as long as it exists; a factory is a load-time object of its library. Of two
/// with one id the newer counts.
class CommandFactoryI {
public:
    CommandFactoryI(int nId, const UTL::TextC& oMenuText, RSC::PictureT ePicture = RSC::PIC_None);
    virtual ~CommandFactoryI();
    CommandFactoryI(const CommandFactoryI&) = delete;
    CommandFactoryI& operator=(const CommandFactoryI&) = delete;

    int GetId() const { return m_nId; }
    const UTL::TextC& GetMenuTok() const { return m_oMenuText; }
    RSC::PictureT GetPicture() const { return m_ePicture; }

    /// False hides the command's row.
    virtual bool IsAvailable() const { return true; }
    /// The tester's answer: false greys the row.
    bool IsEnabled() const { return Test(); }
    /// Asked once for each choice, never to paint: an override may act, and then answer false.
    virtual bool IsExecutable() { return Test(); }

    /// Runs the command if it is available and executable.
    bool Execute();

protected:
    virtual std::unique_ptr<ExecuteTesterI> CreateExecuteTester() const;
    virtual bool Run() = 0;

    /// In an application of its own, whose number is the command's id.
    bool RunController(std::unique_ptr<GUI::ControllerC> poController) const;

private:
    bool Test() const;

    int m_nId;
    UTL::TextC m_oMenuText;
    RSC::PictureT m_ePicture;
};

template <class TesterT>
class TestedCommandFactoryC : public CommandFactoryI {
public:
    using CommandFactoryI::CommandFactoryI;

protected:
    std::unique_ptr<ExecuteTesterI> CreateExecuteTester() const override { return std::make_unique<TesterT>(); }
};

/// Runs a controller on top of the application. When it ends, that application's subject notifies (id, exit code).
template <class ControllerT, class TesterT = DefaultExecuteTesterC>
class ControllerCommandFactoryC : public TestedCommandFactoryC<TesterT> {
public:
    using TestedCommandFactoryC<TesterT>::TestedCommandFactoryC;

protected:
    bool Run() override { return this->RunController(std::make_unique<ControllerT>()); }
};

/// Starts an application under the command's id.
template <class ApplicationT, class TesterT = DefaultExecuteTesterC>
class ApplicationCommandFactoryC : public TestedCommandFactoryC<TesterT> {
public:
    using TestedCommandFactoryC<TesterT>::TestedCommandFactoryC;

protected:
    bool Run() override { return RunApplication<ApplicationT>(this->GetId()) != 0; }
};

template <void (*FUNCTION)(), class TesterT = DefaultExecuteTesterC>
class FunctionCommandFactoryC : public TestedCommandFactoryC<TesterT> {
public:
    using TestedCommandFactoryC<TesterT>::TestedCommandFactoryC;

protected:
    bool Run() override
    {
        FUNCTION();
        return true;
    }
};

/// The commands of the platform and of all loaded libraries.
class CommandFactoryContainerC {
public:
    static CommandFactoryContainerC* Instance();

    /// Null if none is registered. It loads nothing.
    CommandFactoryI* GetFactory(int nId) const;
    /// An id that is not registered is taken for an application's number, and the host is asked to start it.
    bool ExecuteCommand(int nId) const;

private:
    friend class CommandFactoryI;

    std::vector<CommandFactoryI*> m_apoFactories;
};

} // namespace QAF
