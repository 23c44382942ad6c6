// Global input capture: one receiver at a time takes every mouse button, key
// and drop of the whole application until it says it is done. The position
// picker uses it to let the user click a point in the image view while its
// own panel stays open.
//
// While a receiver is active, mouse presses, releases and double clicks, key
// presses and releases and drops go to the receiver instead of their target.
// Its eventFilter() answers false to keep capturing (the event is eaten) or
// true to finish: the capture ends and that event still reaches its target.
// Every other event (mouse moves included) passes unchanged.
#ifndef TAVINOR_UI_SHELL_GLOBALSTATE_H
#define TAVINOR_UI_SHELL_GLOBALSTATE_H

#include <QObject>

class QEvent;

class IGlobalStateReceiver
{
public:
    virtual ~IGlobalStateReceiver() = default;

    // The receiver has become active.
    virtual void eventActivate() = 0;
    // The capture has ended.
    virtual void eventDeactivate() = 0;
    // One captured event; true when the capture is finished.
    virtual bool eventFilter(QObject *watched, QEvent *event) = 0;
};

class CGlobalState : public QObject
{
    Q_OBJECT

public:
    // Starts a capture for receiver (borrowed). A capture already running is
    // replaced; its receiver is not told.
    static void Activate(IGlobalStateReceiver *receiver);
    // Ends the capture: the receiver's eventDeactivate(), then the instance
    // stops filtering. Without an instance nothing happens.
    static void Deactivate();
    // Deletes the instance; the start-up sequence calls it after the event loop.
    static void DeleteInstance();

    // The current instance (kept after Deactivate until the next Activate or
    // DeleteInstance), or null.
    static CGlobalState *Instance() { return s_pInstance; }

    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit CGlobalState(IGlobalStateReceiver *receiver) : m_pReceiver(receiver) {}
    // Stops filtering and deletes the instance, later when it is inside its
    // own eventFilter() (a receiver that starts a new capture from there).
    static void Discard(CGlobalState *instance);

    IGlobalStateReceiver *m_pReceiver = nullptr;
    bool m_bFiltering = false;
    bool m_bInDispatch = false;

    static CGlobalState *s_pInstance;
};

#endif
