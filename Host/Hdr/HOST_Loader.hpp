#pragma once

#include "HOST_ApplicationTable.hpp"
#include "Start/QAF_Platform.hpp"

namespace HOST {

/// Opens the libraries of applications when they are first asked for, each with symbols of its own, and closes them
/// all, in reverse order, once nothing but the home menu is left.
class LoaderC : public QAF::ApplicationHostI {
public:
    explicit LoaderC(ApplicationTableT aTable);
    ~LoaderC() override;

    /// Throws a std::runtime_error that says why the application cannot be started. False if it declines by itself.
    bool Start(int nNumber);
    /// Shows that reason in a message instead.
    bool StartApplication(int nNumber) override;
    void LoadController(int nId) override;

    /// Those that serve the active sensor and have been built.
    std::vector<const ApplicationEntryC*> GetAvailable() const;
    bool IsOpen(const StringC& strLibrary) const;
    void CloseAll();

    /// Libraries lie in the folder lib, beside the program's own.
    static StringC GetLibraryPath(const StringC& strLibrary);
    static bool IsBuilt(const ApplicationEntryC& oEntry);

private:
    struct LibraryC {
        StringC strName;
        void* pHandle;
    };

    const ApplicationEntryC& Find(int nNumber) const;
    void* Open(const StringC& strLibrary);
    void CloseWhenIdle();

    ApplicationTableT m_aTable;
    std::vector<LibraryC> m_aOpen;
    OBS::ObserverC m_oDesktopObserver{this, &LoaderC::CloseWhenIdle};
};

} // namespace HOST
