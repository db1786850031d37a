#pragma once

#include "Start/QAF_Commands.hpp"

namespace QAF {

/// The host's table of applications, as the registries need it.
class ApplicationHostI {
public:
    virtual ~ApplicationHostI() = default;

    /// Loads the libraries of an application and calls its start function. False if the table has no such number.
    virtual bool StartApplication(int nNumber) = 0;
    /// Loads the libraries that offer a controller, if the table lists it.
    virtual void LoadController(int nId) = 0;
};

/// The application base, from start-up to shutdown. Make it once the data directory and the settings archive are
/// open, and destroy it after the last application and library have gone.
class PlatformC {
public:
    /// Opens the jobs of the last run, or else an empty measurement job. Throws `ODM::DbErrorC` if that is impossible.
    explicit PlatformC(ApplicationHostI* poHost = nullptr);
    ~PlatformC();
    PlatformC(const PlatformC&) = delete;
    PlatformC& operator=(const PlatformC&) = delete;

    /// Null while there is none.
    static ApplicationHostI* GetHost();
};

/// The platform's entries in the home menu, in their order. Each number is a command id too.
enum HomeEntryT {
    CMD_JOBS = 901,
    CMD_COORDINATE_SYSTEM,
    CMD_STATION,
    CMD_MEASURE,
    CMD_POINTS,
    CMD_MAP,
    CMD_INSTRUMENT,
};

/// One of those entries; a load-time object beside the screen that it opens. `Execute` starts it.
class HomeEntryC : public CommandFactoryI {
public:
    using MakerT = std::unique_ptr<GUI::ControllerC> (*)();

    HomeEntryC(HomeEntryT eEntry, const UTL::TextC& oTitle, RSC::PictureT ePicture, MakerT fnMake)
        : CommandFactoryI(eEntry, oTitle, ePicture), m_fnMake(fnMake)
    {
    }

protected:
    bool Run() override { return RunController(m_fnMake()); }

private:
    MakerT m_fnMake;
};

/// The entries that are available now.
std::vector<CommandFactoryI*> GetHomeEntries();

} // namespace QAF
