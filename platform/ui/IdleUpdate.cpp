/*
 * Filters the events of the whole application to start a single-shot timer, whose timeout calls
 * the given function.
 */
#include "platform/ui/IdleUpdate.h"

#include <QCoreApplication>

#include <utility>

CIdleUpdater::CIdleUpdater(std::function<void()> onIdle) : m_onIdle(std::move(onIdle))
{
    m_timer.setSingleShot(true);
    m_timer.setInterval(0);
    connect(&m_timer, &QTimer::timeout, this, [this] { m_onIdle(); });
    QCoreApplication::instance()->installEventFilter(this);
    m_timer.start();
}

CIdleUpdater::~CIdleUpdater()
{
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::instance()->removeEventFilter(this);
}

bool CIdleUpdater::eventFilter(QObject* watched, QEvent*)
{
    // An armed timer is left alone, so a burst of events ends in one call.
    if (watched != &m_timer && !m_timer.isActive())
        m_timer.start();
    return false;
}
