/*
 * Runs the window: Qt's event handlers mostly just queue closures in `m_oPending`, and `NextInput`
 * and `PollCancel` run them later, one by one and in order of arrival. The closures call the
 * display, whose state collects the resulting inputs for `NextInput` to hand out. Mouse and
 * single-finger touch share one press, move and release path, with a timer for long presses.
 * Drawing goes into a picture that paint events merely copy to the window.
 */
#include "HOST_Window.hpp"

#include "UTL_Sound.hpp"

#include <QApplication>
#include <QKeyEvent>
#include <QScreen>

#include <cmath>

namespace HOST {
namespace {

constexpr double DRAG_THRESHOLD = 10.0;
constexpr int LONG_PRESS_MS = 600;
constexpr int POLL_INTERVAL_MS = 30;
constexpr int NARROWEST_WITH_SITE = 1000;

} // namespace

WindowC::WindowC(SurroundingsI& oSurroundings)
    : m_oDisplay(oSurroundings), m_oSoundObserver([](int, int) { QApplication::beep(); })
{
    m_oSoundObserver.Attach(UTL::SoundC::GetSubject());
    setWindowTitle("Fieldstake");
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(GUI::GetScreenWidth(), GUI::GetScreenHeight());
    setAttribute(Qt::WA_AcceptTouchEvents);
    m_oHoldTimer.setSingleShot(true);
    m_oHoldTimer.setInterval(LONG_PRESS_MS);
    QObject::connect(&m_oHoldTimer, &QTimer::timeout, [this] { OnHoldTime(); });
    const int nRoom = screen()->availableSize().width();
    m_oDisplay.GetState().bSiteShown = nRoom >= NARROWEST_WITH_SITE;
    resize(m_oDisplay.GetSize() * (nRoom >= 1400 ? 1.25 : 1.0));
    m_oSincePoll.start();
    show();
}

// Fits the nominal display into the window with one scale for both axes and centres it. A display
// of 400 by 300 in a window of 1000 by 600 gets scale 2 and a left margin of 100. Margins are
// rounded to whole units.
QTransform WindowC::GetTransform() const
{
    const QSizeF oNominal = m_oDisplay.GetSize();
    const double dScale = std::min(width() / oNominal.width(), height() / oNominal.height());
    return QTransform::fromTranslate(std::round((width() - oNominal.width() * dScale) / 2),
                                     std::round((height() - oNominal.height() * dScale) / 2))
        .scale(dScale, dScale);
}

void WindowC::Render()
{
    // The picture is measured in device pixels, but its ratio is set before the painter opens, so
    // that drawing uses the window's own coordinates.
    if (m_oPicture.size() != size() * devicePixelRatio())
        m_oPicture = QImage(size() * devicePixelRatio(), QImage::Format_RGB32);
    m_oPicture.setDevicePixelRatio(devicePixelRatio());
    m_oPicture.fill(FRAME_DARK);
    QPainter oPainter(&m_oPicture);
    oPainter.setTransform(GetTransform());
    m_oDisplay.Paint(oPainter);
    update();
}

void WindowC::Present(GUI::ScreenC oScreen)
{
    m_oDisplay.Show(std::move(oScreen));
    Render();
    // Lets the requested repaint happen now, even if the caller goes on to compute. Input arriving
    // meanwhile is only queued.
    QApplication::processEvents();
}

void WindowC::InterpretNext()
{
    // The closure leaves the queue before it runs, so the queue is consistent if the call adds to
    // it.
    const std::function<void()> fnInterpret = std::move(m_oPending.front());
    m_oPending.pop_front();
    fnInterpret();
    // With an input waiting, the redraw is left out and the input is handed over first.
    if (m_oDisplay.GetState().oInputs.empty())
        Render();
}

GUI::InputC WindowC::NextInput(int nTimeoutMs)
{
    // The timer has no slot: its expiry wakes the event loop below, and `isActive` then tells that
    // time is up.
    QTimer oTimeout;
    oTimeout.setSingleShot(true);
    oTimeout.setTimerType(Qt::PreciseTimer);
    if (nTimeoutMs != WAIT_FOR_EVER)
        oTimeout.start(nTimeoutMs);
    auto& oInputs = m_oDisplay.GetState().oInputs;
    // The order matters: queued events are interpreted before closing or a timeout is reported, so
    // input made before the window was closed is not lost.
    while (oInputs.empty()) {
        if (!m_oPending.empty())
            InterpretNext();
        else if (m_bClosing)
            return {GUI::InputC::IK_Quit};
        else if (nTimeoutMs != WAIT_FOR_EVER && !oTimeout.isActive())
            return {};
        else
            QApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    GUI::InputC oInput = std::move(oInputs.front());
    oInputs.pop_front();
    return oInput;
}

bool WindowC::PollCancel()
{
    // Callers may poll in a tight loop; events are processed at most about every 30 ms, and only
    // while progress is shown.
    if (m_oDisplay.ShowsProgress() && m_oSincePoll.hasExpired(POLL_INTERVAL_MS)) {
        m_oSincePoll.start();
        QApplication::processEvents();
        while (!m_oPending.empty())
            InterpretNext();
    }
    // A cancel press is reported once and consumed, whereas closing keeps answering true.
    return std::exchange(m_oDisplay.GetState().bCancelPressed, false) || m_bClosing;
}

bool WindowC::event(QEvent* poEvent)
{
    switch (poEvent->type()) {
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd: OnTouch(*static_cast<QTouchEvent*>(poEvent)); return true;
    case QEvent::TouchCancel:
        m_oHoldTimer.stop();
        m_bPressed = false;
        return true;
    default: return QWidget::event(poEvent);
    }
}

void WindowC::OnTouch(const QTouchEvent& oTouch)
{
    const QList<QEventPoint>& oPoints = oTouch.points();
    // The pinch mark lasts until the next touch begins, so a finger left on the screen after a
    // pinch neither taps nor drags.
    if (oTouch.type() == QEvent::TouchBegin)
        m_bPinched = false;
    if (oPoints.size() >= 2) {
        // Two fingers zoom about their middle, by how much farther apart they are than at the last step.
        const QPointF oFirst = oPoints[0].position();
        const QPointF oSecond = oPoints[1].position();
        const double dSpan = QLineF(oFirst, oSecond).length();
        // The first two-finger step only records the span and drops the press begun by the first
        // finger.
        if (!std::exchange(m_bPinched, true)) {
            m_oHoldTimer.stop();
            m_bPressed = false;
        } else if (m_dPinchSpan > 0.0 && dSpan > 0.0) {
            // The logarithm turns the ratio of spans into wheel notches of 1.25 each: from 100 to
            // 125 is one notch, and back is minus one. Small steps thus add up to the same zoom as
            // one large step.
            m_oPending.push_back(
                [this, oPlace = (oFirst + oSecond) / 2, dNotches = std::log(dSpan / m_dPinchSpan) / std::log(1.25)] {
                    m_oDisplay.OnWheel(ToNominal(oPlace), dNotches);
                });
        }
        m_dPinchSpan = dSpan;
    } else if (!m_bPinched && !oPoints.isEmpty()) {
        const QEventPoint& oPoint = oPoints.front();
        if (oPoint.state() == QEventPoint::Pressed)
            OnPress(oPoint.position(), false);
        else if (oPoint.state() == QEventPoint::Updated)
            OnMove(oPoint.position());
        else if (oPoint.state() == QEventPoint::Released)
            OnRelease();
    }
    if (oTouch.type() == QEvent::TouchEnd)
        m_dPinchSpan = 0.0;
}

void WindowC::paintEvent(QPaintEvent*)
{
    // After a resize the old picture is stretched to the window until the next `Render`.
    QPainter(this).drawImage(rect(), m_oPicture);
}

void WindowC::resizeEvent(QResizeEvent* poEvent)
{
    const bool bWide = width() >= NARROWEST_WITH_SITE;
    const bool bCrossed = bWide != (poEvent->oldSize().width() >= NARROWEST_WITH_SITE);
    // Queued even if the limit was not crossed, since interpreting it also redraws at the new
    // size. Going from 1200 to 1100 leaves the flag as it is; going to 900 clears it.
    m_oPending.push_back([=, this] {
        if (bCrossed)
            m_oDisplay.GetState().bSiteShown = bWide;
    });
}

void WindowC::closeEvent(QCloseEvent* poEvent)
{
    // The window stays open; the flag lets the program end in its own order through `NextInput` or
    // `PollCancel`.
    m_bClosing = true;
    poEvent->ignore();
}

void WindowC::keyPressEvent(QKeyEvent* poEvent)
{
    // The closure copies what it needs, as the event no longer exists when it runs. Shift is
    // queued too, to keep its place among the other keys.
    m_oPending.push_back([this, nKey = poEvent->key(), eModifiers = poEvent->modifiers(), strText = poEvent->text()] {
        if (nKey == Qt::Key_Shift)
            m_oDisplay.GetState().bShifted = true;
        else
            m_oDisplay.OnKey(nKey, eModifiers, strText);
    });
}

void WindowC::keyReleaseEvent(QKeyEvent* poEvent)
{
    if (poEvent->key() == Qt::Key_Shift)
        m_oPending.push_back([this] { m_oDisplay.GetState().bShifted = false; });
}

void WindowC::mousePressEvent(QMouseEvent* poEvent)
{
    OnPress(poEvent->position(), poEvent->button() == Qt::RightButton);
}

void WindowC::mouseMoveEvent(QMouseEvent* poEvent)
{
    OnMove(poEvent->position());
}

void WindowC::mouseReleaseEvent(QMouseEvent*)
{
    OnRelease();
}

void WindowC::OnPress(QPointF oPlace, bool bRightButton)
{
    m_oPressPlace = m_oDragPlace = oPlace;
    // A new press must not extend a drag still queued from the previous one; that closure keeps
    // its own end point alive.
    m_poDragTo.reset();
    m_bPressed = true;
    m_bDragging = m_bHeld = false;
    m_bRightButton = bRightButton;
    m_oSincePress.start();
    if (!bRightButton)
        m_oHoldTimer.start();
}

void WindowC::OnMove(QPointF oPlace)
{
    if (!m_bPressed)
        return;
    // Once dragging, a press stays a drag even if the finger returns to its start. A move by 6 and
    // 8 is exactly 10 and does not yet count.
    m_bDragging |= !m_bHeld && QLineF(m_oPressPlace, oPlace).length() > DRAG_THRESHOLD;
    if (!m_bDragging)
        return;
    m_oHoldTimer.stop();
    const QPointF oFrom = std::exchange(m_oDragPlace, oPlace);
    // Moves that come faster than the screen can follow count as one.
    if (m_poDragTo) {
        *m_poDragTo = oPlace;
        return;
    }
    // The queued closure shares this point, so later moves just shift its end. Moves to 20, 35 and
    // 50 become one drag to 50, and the next one starts from there.
    m_poDragTo = std::make_shared<QPointF>(oPlace);
    m_oPending.push_back([this, poTo = m_poDragTo, oStart = m_oPressPlace, oFrom] {
        // Cleared only if it is still this drag's point, and before the call, so that later moves
        // queue a new step.
        if (m_poDragTo == poTo)
            m_poDragTo.reset();
        m_oDisplay.OnDrag(ToNominal(oStart), ToNominal(*poTo), ToNominal(*poTo) - ToNominal(oFrom));
    });
}

void WindowC::OnRelease()
{
    m_oHoldTimer.stop();
    if (!std::exchange(m_bPressed, false) || m_bDragging || m_bHeld)
        return;
    // Covers long presses that the timer left unanswered, and the right button, which never starts
    // the timer.
    const bool bHeld = m_bRightButton || m_oSincePress.hasExpired(LONG_PRESS_MS);
    m_oPending.push_back([this, bHeld, oPlace = m_oPressPlace] {
        bHeld ? m_oDisplay.OnHold(ToNominal(oPlace)) : m_oDisplay.OnTap(ToNominal(oPlace));
    });
}

void WindowC::OnHoldTime()
{
    // Where a long press means more than a tap, it answers while the finger is still down, as the surveyor waits for
    // it. Elsewhere, and while earlier input waits, the finger may yet go on to drag.
    if (!m_bPressed || m_bDragging || !m_oPending.empty() || !m_oDisplay.TakesHold(ToNominal(m_oPressPlace)))
        return;
    // Keeps the same press from turning into a drag, or from acting again on release.
    m_bHeld = true;
    m_oPending.push_back([this, oPlace = m_oPressPlace] { m_oDisplay.OnHold(ToNominal(oPlace)); });
}

void WindowC::wheelEvent(QWheelEvent* poEvent)
{
    // Qt reports 120 units for a usual wheel notch, so a fine wheel's 60 gives half a notch.
    m_oPending.push_back([this, oPlace = poEvent->position(), dNotches = poEvent->angleDelta().y() / 120.0] {
        m_oDisplay.OnWheel(ToNominal(oPlace), dNotches);
    });
}

} // namespace HOST
