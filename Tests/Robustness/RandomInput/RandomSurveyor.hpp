#pragma once

#include "HOST_ScriptRunner.hpp"

#include <deque>
#include <fstream>
#include <random>

namespace TST {

/// Works one application at random, and writes each command down before it is carried out. Now and then it tries to
/// get back to the home menu, and fails the script if it cannot.
class RandomSurveyorC : public HOST::LineSourceI {
public:
    struct PlanC {
        int nApplication;
        const char* szSensor;
        unsigned nSeed;
        int nInputs;
        StringC strScript;
    };

    RandomSurveyorC(const HOST::ScriptHostI& oHost, PlanC oPlan);

    StringC GetName() const override { return m_oPlan.strScript; }
    std::optional<StringC> ReadLine(const GUI::ScreenC& oScreen) override;

private:
    void Decide(const GUI::ScreenC& oScreen);
    StringC FindWayOut(const GUI::ScreenC& oScreen);
    StringC Act(const GUI::ScreenC& oScreen);
    StringC PressAnyKey(const GUI::ScreenC& oScreen);
    StringC PressLastKey(const GUI::ScreenC& oScreen);
    StringC WorkControl(const GUI::ScreenC& oScreen);
    StringC WorkMap(const GUI::ScreenDrawingC& oMap);
    StringC ChangeSite();
    StringC MakeValue(bool bNumeric);
    StringC MakePlace();

    int Below(std::size_t nLimit) { return nLimit == 0 ? 0 : static_cast<int>(m_oRandom() % nLimit); }
    const char* OneOf(std::initializer_list<const char*> aTexts) { return aTexts.begin()[Below(aTexts.size())]; }

    const HOST::ScriptHostI& m_oHost;
    PlanC m_oPlan;
    std::mt19937 m_oRandom;
    std::ofstream m_oScript;
    std::deque<StringC> m_aQueued;
    int m_nInputs = 0;
    int m_nInputsInRun = 0;
};

} // namespace TST
