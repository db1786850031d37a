/*
 * Checks how observers, the event queue, repeating sounds and time stamps behave when calls nest
 * or objects die early. The timer and sound tests switch the clock to virtual time first and then
 * move it with EventQueueC::Advance, which runs what falls due on the way. Queue, clock, sounds
 * and settings are reached through static calls, not through objects that a test owns.
 */
#include "GUI_Config.hpp"
#include "OBS_Observer.hpp"
#include "UTL_Clock.hpp"
#include "UTL_EventQueue.hpp"
#include "UTL_Sound.hpp"

#include <gtest/gtest.h>

using namespace UTL;

TEST(Observer, IsCalledOnceEvenIfItAttachesTwiceOrReattachesInsideTheCall)
{
    OBS::SubjectC oSubject;
    int nCalls = 0;
    OBS::ObserverC oObserver([&](int, int) {
        ++nCalls;
        // Reattaching during the call must not put the observer in line for the same notification
        // again.
        oObserver.MoveTo(oSubject);
    });
    oObserver.Attach(oSubject);
    oObserver.Attach(oSubject);
    oSubject.Notify();
    // A copied subject takes no observers along, so three notifications make two calls.
    OBS::SubjectC(oSubject).Notify();
    oSubject.Notify();
    EXPECT_EQ(nCalls, 2);
}

TEST(Observer, EitherEndMayDieInsideANotification)
{
    auto poSubject = std::make_unique<OBS::SubjectC>();
    std::string strCalls;
    std::unique_ptr<OBS::ObserverC> poFirst;
    auto poSecond = std::make_unique<OBS::ObserverC>([&](int, int) { strCalls += '2'; });
    poFirst = std::make_unique<OBS::ObserverC>([&](int, int) {
        // Destroys the observer whose function is running; the function still uses its captures
        // afterwards, so the notification has to keep it alive until it returns.
        poFirst.reset();
        poSecond.reset();
        strCalls += '1';
    });
    OBS::ObserverC oThird([&](int, int) {
        // With the subject gone the round ends here: the fourth is not called and finds itself
        // detached.
        poSubject.reset();
        strCalls += '3';
    });
    OBS::ObserverC oFourth([&](int, int) { strCalls += '4'; });
    for (OBS::ObserverC* poObserver : {poFirst.get(), poSecond.get(), &oThird, &oFourth})
        poObserver->Attach(*poSubject);

    poSubject->Notify();
    EXPECT_EQ(strCalls, "13");
    EXPECT_FALSE(oFourth.IsAttached());
}

TEST(EventQueue, RunsTimersAtTheirTimeButNeverInsideThemselves)
{
    ClockC::MakeVirtual();
    const std::int64_t lStart = ClockC::GetTicks();
    std::vector<std::int64_t> aTimes;
    TimerC oTimer([&] {
        aTimes.push_back(ClockC::GetTicks() - lStart);
        // The nested advance goes from 150 to 600. The ticks due at 250 to 550 shrink to a single
        // one at 600, after which the old rhythm goes on at 650.
        if (aTimes.size() == 2)
            EventQueueC::Advance(450); // As a message does.
        if (aTimes.size() == 4)
            oTimer.Stop();
    });
    oTimer.Start(50, 100);
    EventQueueC::Advance(2000);
    EXPECT_EQ(aTimes, (std::vector<std::int64_t>{50, 150, 600, 650}));
}

TEST(EventQueue, KeepsPostedEventsWhileHeldAndDropsCancelledOnes)
{
    std::string strCalls;
    EventQueueC::Post([&] { strCalls += 'a'; });
    // The second argument is the key by which Cancel finds the event.
    EventQueueC::Post([&] { strCalls += 'b'; }, &strCalls);
    EventQueueC::Post([&] { strCalls += 'c'; });
    EventQueueC::Hold();
    EXPECT_FALSE(EventQueueC::RunOne());
    EventQueueC::Cancel(&strCalls);
    EventQueueC::Release();
    EventQueueC::RunDue();
    EXPECT_EQ(strCalls, "ac");
}

TEST(Sound, RepeatsUntilStopped)
{
    ClockC::MakeVirtual();
    SoundC::Play("Beep", 200);
    // Sounds at 0, 200 and 400 make the three; the stop at 500 prevents more.
    EventQueueC::Advance(500);
    SoundC::Play("Beep", SoundC::STOP);
    EventQueueC::Advance(500);
    EXPECT_EQ(SoundC::GetCount("Beep"), 3);
}

TEST(Sound, SoundsOffSilenceEveryOneAndStopThoseThatRepeat)
{
    ClockC::MakeVirtual();
    SoundC::Play("Chirp", 200);
    GUI::ConfigC::Set({.bSounds = false});
    EXPECT_EQ(SoundC::GetInterval("Chirp"), SoundC::STOP);
    SoundC::Play("Chirp");
    SoundC::Play("Chirp", 100);
    EventQueueC::Advance(500);
    EXPECT_EQ(SoundC::GetCount("Chirp"), 1) << "only the one before the sounds were switched off";

    GUI::ConfigC::Set({});
    SoundC::Play("Chirp");
    EXPECT_EQ(SoundC::GetCount("Chirp"), 2);
}

TEST(Clock, AStampResolvesMilliseconds)
{
    const DateTimeC oTime{2024, 2, 29, 23, 59, 59, 999};
    // A stamp counts days, so a millisecond is about 1.16e-8: this time lies that far below 60370,
    // the start of 1 March.
    EXPECT_NEAR(oTime.ToTimeStamp(), 60370.0, 2e-8);
    EXPECT_EQ(DateTimeC::FromTimeStamp(oTime.ToTimeStamp()), oTime);
}
