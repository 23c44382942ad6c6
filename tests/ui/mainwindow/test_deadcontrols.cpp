// No dead controls: in the real main window with a photograph loaded, after
// every dock, tool window and dialog has been shown once, each enabled push
// button, tool button, check box and menu action reaches something when it
// is used. A control that is meant to do nothing is listed below with the
// reason; everything else without a receiver fails, named.
#include "mainwindowfixture.h"

#include "core/options.h"
#include "noisytiff.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDockWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMetaMethod>
#include <QPushButton>
#include <QToolButton>
#include <QWidgetAction>

#include <map>

namespace {

// The controls that have no receiver on purpose, each with the reason: by
// class, or by the nearest named window and the control's text.
const std::map<QString, const char *> kInert = {
    {QStringLiteral("CSePa_TextureThumbnail"), "takes the mouse press itself and chooses its texture"},
    {QStringLiteral("history_window/Automatisch"), "a switch whose state the browser's frame timer reads"},
    {QStringLiteral("batch_window/Originaldateien löschen"), "a switch the re-sort run reads"},
    {QStringLiteral("batch_window/Unterverzeichnis pro Sequenz anlegen"), "a switch the re-sort run reads"},
};

// QObject answers whether a signal has a receiver only to its own classes;
// the member named through a class of ours may be called on any object.
struct SignalPeek : QObject {
    static constexpr auto kIsConnected = &SignalPeek::isSignalConnected;
};

bool connected(const QObject *object, const std::initializer_list<QMetaMethod> &signalList)
{
    for (const QMetaMethod &signal : signalList)
        if ((object->*SignalPeek::kIsConnected)(signal))
            return true;
    return false;
}

bool actionLive(const QAction *action)
{
    if (action->isSeparator() || action->menu())
        return true;
    if (connected(action, {QMetaMethod::fromSignal(&QAction::triggered), QMetaMethod::fromSignal(&QAction::toggled)}))
        return true;
    const QActionGroup *group = action->actionGroup();
    return group && connected(group, {QMetaMethod::fromSignal(&QActionGroup::triggered)});
}

bool buttonLive(const QAbstractButton *button)
{
    if (connected(button, {QMetaMethod::fromSignal(&QAbstractButton::clicked),
                           QMetaMethod::fromSignal(&QAbstractButton::toggled),
                           QMetaMethod::fromSignal(&QAbstractButton::pressed)}))
        return true;
    if (const QButtonGroup *group = button->group())
        if (connected(group, {QMetaMethod::fromSignal(&QButtonGroup::buttonClicked),
                              QMetaMethod::fromSignal(&QButtonGroup::buttonPressed),
                              QMetaMethod::fromSignal(&QButtonGroup::buttonToggled),
                              QMetaMethod::fromSignal(&QButtonGroup::idClicked),
                              QMetaMethod::fromSignal(&QButtonGroup::idPressed),
                              QMetaMethod::fromSignal(&QButtonGroup::idToggled)}))
            return true;
    // A tool button that stands for an action lives through the action.
    if (const auto *tool = qobject_cast<const QToolButton *>(button))
        if (tool->defaultAction())
            return actionLive(tool->defaultAction());
    return false;
}

// The nearest named ancestor and the control's text ("batch_window/Start").
QString inertKey(const QObject *object)
{
    QString text;
    if (const auto *button = qobject_cast<const QAbstractButton *>(object))
        text = button->text();
    else if (const auto *action = qobject_cast<const QAction *>(object))
        text = action->text();
    const QObject *named = object->parent();
    while (named && named->objectName().isEmpty())
        named = named->parent();
    return (named ? named->objectName() : QString()) + QLatin1Char('/') + text;
}

// "Parent/Parent/name" or the class and text, so a failure names the control.
QString describe(const QObject *object)
{
    QString text;
    if (const auto *button = qobject_cast<const QAbstractButton *>(object))
        text = button->text().isEmpty() ? button->toolTip().left(60) : button->text();
    else if (const auto *action = qobject_cast<const QAction *>(object))
        text = action->text();
    QStringList path;
    for (const QObject *o = object; o; o = o->parent())
        if (!o->objectName().isEmpty())
            path.prepend(o->objectName());
    return QStringLiteral("%1 \"%2\" (%3)").arg(QString::fromLatin1(object->metaObject()->className()), text,
                                             path.join(QLatin1Char('/')));
}

class DeadControlsTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        m_bPreview = COptions::getInstance()->m_bPreviewMode;
    }
    void TearDown() override
    {
        MainWindowTest::TearDown();
        COptions::getInstance()->m_bPreviewMode = m_bPreview;
    }
    bool m_bPreview = false;
};

TEST_F(DeadControlsTest, EveryEnabledControlReachesSomething)
{
    build();
    m_window->show();
    const QString photo = NoisyTiff::write(m_home.path() + QStringLiteral("/photo.tif"), 320, 240, 9, 2000.0f);
    ASSERT_FALSE(photo.isEmpty());
    m_window->loadImage(photo, true);
    ASSERT_NE(m_window->m_pExposureSeries, nullptr);

    ShowEachDockAndDialogOnce(*m_window);

    QStringList dead;
    std::map<QString, int> inertSeen;
    auto check = [&](const QObject *control, bool live) {
        if (live)
            return;
        auto inert = kInert.find(QString::fromLatin1(control->metaObject()->className()));
        if (inert == kInert.end())
            inert = kInert.find(inertKey(control));
        if (inert != kInert.end()) {
            ++inertSeen[inert->first];
            return;
        }
        dead << describe(control);
    };
    for (QAbstractButton *button : m_window->findChildren<QAbstractButton *>()) {
        const bool kind = qobject_cast<QPushButton *>(button) || qobject_cast<QToolButton *>(button)
                          || qobject_cast<QCheckBox *>(button);
        if (kind && button->isEnabled())
            check(button, buttonLive(button));
    }
    QList<QAction *> actions;
    std::function<void(const QList<QAction *> &)> collect = [&](const QList<QAction *> &list) {
        for (QAction *action : list) {
            if (actions.contains(action))
                continue;
            actions << action;
            if (action->menu())
                collect(action->menu()->actions());
        }
    };
    collect(m_window->menuBar()->actions());
    for (QWidget *widget : m_window->findChildren<QWidget *>())
        collect(widget->actions());
    // A widget in a tool bar is checked as the widget it is.
    for (QAction *action : actions)
        if (action->isEnabled() && !qobject_cast<QWidgetAction *>(action))
            check(action, actionLive(action));

    EXPECT_TRUE(dead.isEmpty()) << dead.size() << " dead controls:\n  " << dead.join(QStringLiteral("\n  ")).toStdString();
    // Every entry of the inert list names a control that exists.
    for (const auto &[name, reason] : kInert)
        EXPECT_GT(inertSeen[name], 0) << "no inert control named " << name.toStdString() << " (" << reason << ")";
}

} // namespace
