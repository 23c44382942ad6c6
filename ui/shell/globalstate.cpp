#include "ui/shell/globalstate.h"

#include <QCoreApplication>
#include <QEvent>

CGlobalState *CGlobalState::s_pInstance = nullptr;

void CGlobalState::Discard(CGlobalState *instance)
{
    if (!instance)
        return;
    if (instance->m_bFiltering && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(instance);
    instance->m_bFiltering = false;
    if (instance->m_bInDispatch)
        instance->deleteLater();
    else
        delete instance;
}

void CGlobalState::Activate(IGlobalStateReceiver *receiver)
{
    Discard(s_pInstance);
    s_pInstance = new CGlobalState(receiver);
    if (receiver)
        receiver->eventActivate();
    if (QCoreApplication *app = QCoreApplication::instance()) {
        app->installEventFilter(s_pInstance);
        s_pInstance->m_bFiltering = true;
    }
}

void CGlobalState::Deactivate()
{
    CGlobalState *instance = s_pInstance;
    if (!instance)
        return;
    if (instance->m_pReceiver)
        instance->m_pReceiver->eventDeactivate();
    if (instance->m_bFiltering && QCoreApplication::instance())
        QCoreApplication::instance()->removeEventFilter(instance);
    instance->m_bFiltering = false;
}

void CGlobalState::DeleteInstance()
{
    CGlobalState *instance = s_pInstance;
    s_pInstance = nullptr;
    Discard(instance);
}

bool CGlobalState::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Drop:
        break;
    default:
        return QObject::eventFilter(watched, event);
    }
    if (!m_bFiltering || !m_pReceiver)
        return QObject::eventFilter(watched, event);

    m_bInDispatch = true;
    const bool finished = m_pReceiver->eventFilter(watched, event);
    m_bInDispatch = false;
    if (s_pInstance != this)
        return !finished; // replaced from inside the receiver: this capture is over
    if (!finished)
        return true;
    Deactivate();
    return false;
}
