// Program settings with the safety questions switched off (registered for
// the fixture's life), and a runner that records the entries of the lists'
// context menus and triggers the one a test chooses.
#ifndef TAVINOR_TESTS_UI_PANELS_PROMPTSFIXTURE_H
#define TAVINOR_TESTS_UI_PANELS_PROMPTSFIXTURE_H

#include "ui/stackeditor/stacklistwidget.h"

#include "core/programsettings.h"

#include <QAction>
#include <QMenu>

class PromptsOff : public NullProgramSettings
{
public:
    PromptsOff() { ProgramSettings::set(this); }
    ~PromptsOff() override { ProgramSettings::set(nullptr); }
    int ProgressBarSetting() const override { return 0; }
    void SetLuminanceRGBBySliderValues() override {}
    bool IsDisplayGammaChecked() const override { return false; }
    bool AskSafetyQuestions() const override { return false; }
};

class MenuRecorder
{
public:
    MenuRecorder()
    {
        StackEditorMenus::SetRunner([this](QMenu &menu, const QPoint &) {
            entries.clear();
            icons.clear();
            for (QAction *action : menu.actions()) {
                entries << (action->isSeparator() ? nullptr : action);
                icons << (action->isSeparator() ? QString() : action->icon().name());
            }
            ++runs;
            if (choose)
                choose->trigger();
            choose = nullptr;
        });
    }
    ~MenuRecorder() { StackEditorMenus::SetRunner(nullptr); }

    QList<QAction *> entries; // null for a separator
    QStringList icons;
    QAction *choose = nullptr; // triggered by the next menu
    int runs = 0;
};

#endif
