// The information dock: a rich-text help page that the active window or dock
// writes into. A second instance, in title-screen mode, is the start screen
// of the empty main window: its page is centred and shows no scroll bars.
//
// In fixed-size mode the dock takes the sizes that suit where it sits: 312
// wide at the side, 193 high at the top or bottom, free while floating. The
// main window switches the mode with the document state.
//
// Links of the page open in the web browser (through the desktop opener);
// only http and https addresses are followed.
#ifndef TAVINOR_UI_MAINWINDOW_INFODOCK_H
#define TAVINOR_UI_MAINWINDOW_INFODOCK_H

#include "ui/widgets/dockwidget.h"

#include <QString>

class QTextBrowser;
class QUrl;

class HDRInfoDockWidget : public HDRDockWidget
{
    Q_OBJECT

public:
    static constexpr int kDockedHeight = 193;
    static constexpr int kMinimumHeight = 200;

    HDRInfoDockWidget(const QString &title, QWidget *parent = nullptr, Qt::WindowFlags flags = {});

    // Keeps html and shows it; an empty text empties the page.
    void UpdateText(const QString &html);
    const QString &Text() const { return m_strText; }
    // On: the docked sizes apply now when the dock is visible, else at the
    // next show. Off: every size limit is lifted.
    void EnableFixedSize(bool on);
    bool IsFixedSize() const { return m_bFixedSize; }
    void SetIsTitleScreen(bool on) { m_bIsTitleScreen = on; }
    bool IsTitleScreen() const { return m_bIsTitleScreen; }

    void GetInfoText(QString &text) override;
    // 1 x 1: the main window's dock layout imposes no preferred size.
    QSize sizeHint() const override;

    QTextBrowser *Browser() const { return m_pTextBrowser; }

    // Opens url in the web browser when it is an http or https address.
    static bool OpenLink(const QUrl &url);

signals:
    void closeClicked();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The part of the show handling that the fixed-size switch runs too.
    void ApplyShowSizes();
    void CentreAndHideScrollBars();

    QTextBrowser *m_pTextBrowser = nullptr;
    QString m_strText;
    bool m_bFixedSize = false;
    bool m_bIsTitleScreen = false;
};

// The information dock that windows write their help into; null until the
// main window has made it.
extern HDRInfoDockWidget *g_pInfoDockWidget;

#endif
