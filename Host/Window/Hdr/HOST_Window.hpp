#pragma once

#include "HOST_Display.hpp"
#include "OBS_Observer.hpp"

#include <QTimer>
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

    DisplayC m_oDisplay;
    QImage m_oPicture; ///< Of the last screen: a repaint at an odd moment must not reach into the application.
    std::deque<std::function<void()>> m_oPending;
    QElapsedTimer m_oSincePress;
    QElapsedTimer m_oSincePoll;
    QPointF m_oPressPlace;
    QPointF m_oDragPlace;
    bool m_bDragging = false;
    bool m_bMovePending = false;
    QPointF m_oPointer;
    bool m_bClosing = false;
    OBS::ObserverC m_oSoundObserver;
};

} // namespace HOST
