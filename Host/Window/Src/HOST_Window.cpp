#include "HOST_Window.hpp"

#include "UTL_Sound.hpp"

#include <QApplication>
#include <QGestureEvent>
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
    setMinimumSize(GUI::SCREEN_WIDTH, GUI::SCREEN_HEIGHT);
    grabGesture(Qt::PinchGesture);
    const int nRoom = screen()->availableSize().width();
    m_oDisplay.GetState().bSiteShown = nRoom >= NARROWEST_WITH_SITE;
    resize(m_oDisplay.GetSize() * (nRoom >= 1400 ? 1.25 : 1.0));
    m_oSincePoll.start();
    show();
}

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
    QApplication::processEvents();
}

void WindowC::InterpretNext()
{
    const std::function<void()> fnInterpret = std::move(m_oPending.front());
    m_oPending.pop_front();
    fnInterpret();
    if (m_oDisplay.GetState().oInputs.empty())
        Render();
}

GUI::InputC WindowC::NextInput(int nTimeoutMs)
{
    QTimer oTimeout;
    oTimeout.setSingleShot(true);
    oTimeout.setTimerType(Qt::PreciseTimer);
    if (nTimeoutMs != WAIT_FOR_EVER)
        oTimeout.start(nTimeoutMs);
    auto& oInputs = m_oDisplay.GetState().oInputs;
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
    if (m_oDisplay.ShowsProgress() && m_oSincePoll.hasExpired(POLL_INTERVAL_MS)) {
        m_oSincePoll.start();
        QApplication::processEvents();
        while (!m_oPending.empty())
            InterpretNext();
    }
    return std::exchange(m_oDisplay.GetState().bCancelPressed, false) || m_bClosing;
}

bool WindowC::event(QEvent* poEvent)
{
    if (poEvent->type() != QEvent::Gesture)
        return QWidget::event(poEvent);
    if (const auto* poPinch =
            static_cast<QPinchGesture*>(static_cast<QGestureEvent*>(poEvent)->gesture(Qt::PinchGesture))) {
        m_bDragging = true;
        m_oPending.push_back([this, oPlace = mapFromGlobal(poPinch->centerPoint()),
                              dNotches = std::log(poPinch->scaleFactor()) / std::log(1.25)] {
            m_oDisplay.OnWheel(ToNominal(oPlace), dNotches);
        });
    }
    return true;
}

void WindowC::paintEvent(QPaintEvent*)
{
    QPainter(this).drawImage(rect(), m_oPicture);
}

void WindowC::resizeEvent(QResizeEvent* poEvent)
{
    const bool bWide = width() >= NARROWEST_WITH_SITE;
    const bool bCrossed = bWide != (poEvent->oldSize().width() >= NARROWEST_WITH_SITE);
    m_oPending.push_back([=, this] {
        if (bCrossed)
            m_oDisplay.GetState().bSiteShown = bWide;
    });
}

void WindowC::closeEvent(QCloseEvent* poEvent)
{
    m_bClosing = true;
    poEvent->ignore();
}

void WindowC::keyPressEvent(QKeyEvent* poEvent)
{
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
    m_oPressPlace = m_oDragPlace = poEvent->position();
    m_bDragging = false;
    m_oSincePress.start();
}

void WindowC::mouseMoveEvent(QMouseEvent* poEvent)
{
    m_oPointer = poEvent->position();
    m_bDragging |= QLineF(m_oPressPlace, m_oPointer).length() > DRAG_THRESHOLD;
    // Moves that come faster than the screen can follow count as one.
    if (m_bDragging && !std::exchange(m_bMovePending, true)) {
        m_oPending.push_back([this] {
            m_bMovePending = false;
            const QPointF oPlace = ToNominal(m_oPointer);
            m_oDisplay.OnDrag(ToNominal(m_oPressPlace), oPlace,
                              oPlace - ToNominal(std::exchange(m_oDragPlace, m_oPointer)));
        });
    }
}

void WindowC::mouseReleaseEvent(QMouseEvent* poEvent)
{
    if (m_bDragging)
        return;
    const bool bHeld = poEvent->button() == Qt::RightButton || m_oSincePress.hasExpired(LONG_PRESS_MS);
    m_oPending.push_back([this, bHeld, oPlace = m_oPressPlace] {
        bHeld ? m_oDisplay.OnHold(ToNominal(oPlace)) : m_oDisplay.OnTap(ToNominal(oPlace));
    });
}

void WindowC::wheelEvent(QWheelEvent* poEvent)
{
    m_oPending.push_back([this, oPlace = poEvent->position(), dNotches = poEvent->angleDelta().y() / 120.0] {
        m_oDisplay.OnWheel(ToNominal(oPlace), dNotches);
    });
}

} // namespace HOST
