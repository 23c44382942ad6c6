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
    void UpdateInfoText(const QString &html) override { infoTexts << html; }
    void SetInfoDockVisible(bool bVisible) override { dockVisible << bVisible; }
    bool IsShowInfoActChecked() const override { return actionChecked; }
    void SetShowInfoActChecked(bool bChecked) override { actionSet << bChecked; }
    void ShowInfoClickedExternal(bool bShow) override { actionClicked << bShow; }
    const unsigned short *GetActualResultBuffer(int *width, int *height) const override
    {
        *width = resultWidth;
        *height = resultHeight;
        return result;
    }

    QRect geometry{100, 50, 1001, 701};
    QString dockHtml;
    bool actionChecked = false;
    // The document's result picture (16-bit RGB), null without a document.
    const unsigned short *result = nullptr;
    int resultWidth = 0;
    int resultHeight = 0;

    QStringList infoTexts;
    QList<bool> dockVisible;
    QList<bool> actionSet;
    QList<bool> actionClicked;
};

#endif
