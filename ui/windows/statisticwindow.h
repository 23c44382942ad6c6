// The usage-statistics window: the report page of the local usage counters in
// a read-only browser, rebuilt from the counters each time the window shows,
// with one exit button. The page exists only on screen.
#ifndef TAVINOR_UI_WINDOWS_STATISTICWINDOW_H
#define TAVINOR_UI_WINDOWS_STATISTICWINDOW_H

#include "ui/widgets/infodialog.h"

class HDRStatistic;
class QPushButton;
class QTextBrowser;

class HDRStatisticWindow : public HDRInfoDialog
{
    Q_OBJECT

public:
    // statistic is the main window's store (borrowed); without one the page
    // stays empty.
    explicit HDRStatisticWindow(QWidget *parent = nullptr, HDRStatistic *statistic = nullptr);
    ~HDRStatisticWindow() override;

    QTextBrowser *m_pTextBrowser = nullptr;
    QPushButton *m_pExitButton = nullptr;

public slots:
    void exitClicked();
    // Closes as a plain dialog: the window has no information area, so the
    // main window's information action is left alone.
    void done(int r) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    HDRStatistic *m_pStatistic = nullptr;
};

#endif
