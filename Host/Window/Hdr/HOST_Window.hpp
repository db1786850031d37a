#pragma once

#include "HOST_Display.hpp"
#include "OBS_Observer.hpp"

#include <QTimer>
#include <QTouchEvent>
#include <QWidget>

namespace HOST {

/// The front end on a display. Keys and touches are queued as they come and interpreted one at a time, each on the
/// screen that the one before has left, so typing ahead is safe.
class WindowC : public QWidget, public GUI::FrontEndI {
public:
    explicit WindowC(SurroundingsI& oSurroundings);

    void Present(GUI::ScreenC oScreen) override;
    GUI::InputC NextInput(int nTimeoutMs) override;
    bool PollCancel() override;

protected:
    bool event(QEvent* poEvent) override;
    void paintEvent(QPaintEvent* poEvent) override;
    void resizeEvent(QResizeEvent* poEvent) override;
    void closeEvent(QCloseEvent* poEvent) override;
    void keyPressEvent(QKeyEvent* poEvent) override;
    void keyReleaseEvent(QKeyEvent* poEvent) override;
    void mousePressEvent(QMouseEvent* poEvent) override;
    void mouseMoveEvent(QMouseEvent* poEvent) override;
    void mouseReleaseEvent(QMouseEvent* poEvent) override;
    void wheelEvent(QWheelEvent* poEvent) override;
    bool focusNextPrevChild(bool) override { return false; }

private:
    QTransform GetTransform() const;
    QPointF ToNominal(QPointF oPlace) const { return GetTransform().inverted().map(oPlace); }
    void Render();
    void InterpretNext();

    // A mouse and a single finger are one pointer. Places are the window's, made nominal when they are interpreted,
    // on the screen that they meet.
    void OnPress(QPointF oPlace, bool bRightButton);
    void OnMove(QPointF oPlace);
    void OnRelease();
    void OnHoldTime();
    void OnTouch(const QTouchEvent& oTouch);

    DisplayC m_oDisplay;
    QImage m_oPicture; ///< Of the last screen: a repaint at an odd moment must not reach into the application.
    std::deque<std::function<void()>> m_oPending;
    QElapsedTimer m_oSincePoll;

    QElapsedTimer m_oSincePress;
    QTimer m_oHoldTimer;
    QPointF m_oPressPlace;
    QPointF m_oDragPlace;                ///< Where the last drag that was queued ended.
    std::shared_ptr<QPointF> m_poDragTo; ///< The end of a queued drag that has not been interpreted yet.
    bool m_bPressed = false;
    bool m_bDragging = false;
    bool m_bHeld = false;
    bool m_bRightButton = false;
    bool m_bPinched = false;   ///< Until the last finger is lifted.
    double m_dPinchSpan = 0.0; ///< Between the two fingers, at the last pinch that was queued.
    bool m_bClosing = false;
    OBS::ObserverC m_oSoundObserver;
};

} // namespace HOST
