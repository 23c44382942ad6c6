// A stand-in for the main window and its information dock: answers from its
// fields and records the calls. Installed for the lifetime of the object.
#ifndef TAVINOR_TESTS_FAKEWIDGETHOST_H
#define TAVINOR_TESTS_FAKEWIDGETHOST_H

#include "ui/widgets/widgethost.h"

#include <QList>
#include <QStringList>

class FakeWidgetHost : public IWidgetHost
{
public:
    FakeWidgetHost() { SetWidgetHost(this); }
    ~FakeWidgetHost() override { SetWidgetHost(nullptr); }

    QRect MainWindowGeometry() const override { return geometry; }
    QString InfoDockHtml() const override { return dockHtml; }
    void UpdateInfoText(const QString &html) override
    {
        infoTexts << html;
        dockText = html;
    }
    QString InfoDockText() const override { return dockText; }
    QString InfoDockSavedText() const override { return savedText; }
    void SetInfoDockSavedText(const QString &text) override { savedText = text; }
    void SetInfoDockVisible(bool bVisible) override { dockVisible << bVisible; }
    bool IsShowInfoActChecked() const override { return actionChecked; }
    void SetShowInfoActChecked(bool bChecked) override { actionSet << bChecked; }
    void ShowInfoClickedExternal(bool bShow) override { actionClicked << bShow; }
    void SetRadiusText(const QString &text) override { radiusTexts << text; }

    QRect geometry{100, 50, 1001, 701};
    QString dockHtml;
    QString dockText;  // the dock's current text
    QString savedText; // the dock's saved text
    bool actionChecked = false;

    QStringList infoTexts;
    QList<bool> dockVisible;
    QList<bool> actionSet;
    QList<bool> actionClicked;
    QStringList radiusTexts;
};

#endif
