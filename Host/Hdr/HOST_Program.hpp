#pragma once

#include "HOST_Loader.hpp"
#include "HOST_ScriptRunner.hpp"
#include "HOST_Surroundings.hpp"

namespace HOST {

struct OptionsC {
    std::string strDataDirectory; ///< Empty for the default one.
    bool bGnss = false;
    int nStartNumber = 0;
    std::vector<std::string> aAssignments;
    std::vector<std::string> aAssertionLists;
};

/// One run of the program, from opening the data directory to closing it. Whatever keeps it from starting throws a
/// std::runtime_error.
class ProgramC : public ScriptHostI {
public:
    ProgramC(OptionsC oOptions, ApplicationTableT aTable)
        : m_oOptions(std::move(oOptions)), m_oLoader(std::move(aTable))
    {
    }

    ExitStatusT RunCommands(std::unique_ptr<LineSourceI> poSource);
    void RunWindow();

    void StartApplication(int nNumber) override;
    bool IsAtHome() const override;
    bool IsLibraryOpen(const StringC& strName) const override { return m_oLoader.IsOpen(strName); }
    StringC GetMeasurementJobPath() const override;
    void SaveShot(const GUI::ScreenC& oScreen, bool bWithSite, const StringC& strPath) override;

private:
    StringC GetDataPath() const;
    void RunPlatform(GUI::FrontEndI& oFrontEnd, void (*fnWarn)(const StringC&));

    OptionsC m_oOptions;
    LoaderC m_oLoader;
    SurroundingsC m_oSurroundings;
};

/// The whole of main.
int RunCommandLine(int nArguments, char** pszArguments, ApplicationTableT aTable);

} // namespace HOST
