// Two small tool windows: the about window (name, edition and version with
// the legal text and links, credits and licences) and the picker of the 56
// gradient presets.
#ifndef TAVINOR_UI_MAINWINDOW_ABOUTWINDOWS_H
#define TAVINOR_UI_MAINWINDOW_ABOUTWINDOWS_H

#include "ui/widgets/infodialog.h"

class QPushButton;
class QTextBrowser;

class HDRAboutWindow : public HDRInfoDialog
{
    Q_OBJECT

public:
    // homepage replaces every "CODE_HOMEPAGEURL" of the legal text.
    explicit HDRAboutWindow(QWidget *parent = nullptr, const QString &homepage = QString());
    void CloseControlled() { reject(); }
    // The version pane's text.
    static QString VersionText(const QString &homepage);

    QPushButton *m_pOKButton = nullptr;
    QTextBrowser *m_pVersionBrowser = nullptr;

public slots:
    void confirmClicked() { close(); }
    void done(int r) override { QDialog::done(r); }

protected:
    void showEvent(QShowEvent *event) override { QDialog::showEvent(event); }
};

class HDRGradientWindow : public HDRInfoDialog
{
    Q_OBJECT

public:
    static constexpr int kPresets = 56;

    explicit HDRGradientWindow(QWidget *parent = nullptr);
    void CloseControlled() { reject(); }

    int m_iSelected = -1;
    QPushButton *m_pGradientButtons[kPresets] = {};
    QPushButton *m_pCloseButton = nullptr;

public slots:
    void gradientButtonClicked();
    void confirmClicked() { close(); }
    void done(int r) override { QDialog::done(r); }

protected:
    void showEvent(QShowEvent *event) override;
};

#endif
