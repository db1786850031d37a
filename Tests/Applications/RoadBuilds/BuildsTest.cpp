/*
 * Loads each road library in turn and compares the commands then registered with what the table
 * expects of that build. Registration is tied to a library being loaded, so every check runs while
 * its handle is held, and the handle's deleter unloads the library afterwards.
 */
#include "AppBaseFixture.hpp"
#include "Start/QAF_ComboLineFactory.hpp"

#include <dlfcn.h>

namespace {

constexpr int ROAD_COMMAND = 10040;

struct BuildC {
    const char* szName;
    // Exclusive lower bound of a block of fifteen: 5040 stands for commands 5041 to 5055. Command
    // 5091 is expected whatever the base.
    int nExtrasBase;
    bool bGnss;
};

constexpr BuildC BUILDS[] = {{"Perrovin", 5000, false},
                             {"Wenlocar", 5000, true},
                             {"Harnoval", 5040, false},
                             {"Selvanic", 5020, false},
                             {"Duravel", 5020, true}};

using LibraryT = std::unique_ptr<void, int (*)(void*)>;

LibraryT Load(const BuildC& oBuild)
{
    const std::string strPath = std::string(LIBRARY_FOLDER "/lib") + oBuild.szName + ".so";
    // RTLD_LOCAL keeps equally named exports such as Start10051 apart. A failed load gives a null
    // pointer, for which dlclose is not called.
    return {dlopen(strPath.c_str(), RTLD_NOW | RTLD_LOCAL), dlclose};
}

bool IsRegistered(int nCommandId)
{
    return QAF::CommandFactoryContainerC::Instance()->GetFactory(nCommandId) != nullptr;
}

using RoadBuildsTest = AppBaseFixtureC;

TEST_F(RoadBuildsTest, EachHasItsOwnCommands)
{
    for (const BuildC& oBuild : BUILDS) {
        SCOPED_TRACE(oBuild.szName);
        const LibraryT pLibrary = Load(oBuild);
        ASSERT_TRUE(pLibrary) << dlerror();
        EXPECT_TRUE(dlsym(pLibrary.get(), "Start10051") && dlsym(pLibrary.get(), "Start10052"));
        for (int nId = 5000; nId < 5100; ++nId)
            EXPECT_EQ(IsRegistered(nId), nId == 5091 || (nId > oBuild.nExtrasBase && nId <= oBuild.nExtrasBase + 15))
                << nId;
        EXPECT_TRUE(QAF::CreateComboLine(QAF::SMC_TYP_RoadJob));
        EXPECT_EQ(IsRegistered(ROAD_COMMAND), oBuild.bGnss);
    }
    // The last build, Duravel, registers this command, so its absence here shows that unloading
    // withdraws it.
    EXPECT_FALSE(IsRegistered(ROAD_COMMAND));
}

// The receiver's road offers itself as a command, which stakes, under the number of the road's settings.
TEST_F(RoadBuildsTest, TheReceiversRoadCommandStartsStaking)
{
    const LibraryT pLibrary = Load(BUILDS[1]);
    ASSERT_TRUE(pLibrary) << dlerror();
    StartCommand(ROAD_COMMAND);
    ASSERT_EQ(Desktop().GetApplicationCount(), 1);
    EXPECT_EQ(GUI::GetActiveApplication()->GetApplicationNumber(), ROAD_COMMAND);
    EXPECT_EQ(Desktop().BuildScreen().strTitle, "Stake road");
    // Ends the application before pLibrary goes out of scope and unloads the code it came from.
    Desktop().Shutdown();
}

// With a shared container, each after the first would fail an assertion in registering its configuration.
TEST_F(RoadBuildsTest, AllFiveCanBeLoadedSideBySide)
{
    std::vector<LibraryT> apLibraries;
    for (const BuildC& oBuild : BUILDS)
        EXPECT_TRUE(apLibraries.emplace_back(Load(oBuild))) << oBuild.szName;
}

} // namespace
