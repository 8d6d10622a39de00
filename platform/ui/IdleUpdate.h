#pragma once

#include <QObject>
#include <QTimer>

#include <functional>

// Runs a function once the event loop has handled what it had: after any event, a
// zero-time timer is armed, and its own firing does not arm it again. Handlers that
// change nothing therefore let the loop go to sleep.
class CIdleUpdater : public QObject {
public:
    explicit CIdleUpdater(std::function<void()> onIdle);
    ~CIdleUpdater() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> m_onIdle;
    QTimer m_timer;
};
