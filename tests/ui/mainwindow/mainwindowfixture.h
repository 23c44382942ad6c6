// A main window built with HOME in a fresh temporary folder, standard output
// captured, message boxes answered by a fake host and links caught before
// they reach the desktop.
#ifndef TAVINOR_TESTS_MAINWINDOWFIXTURE_H
#define TAVINOR_TESTS_MAINWINDOWFIXTURE_H

#include "ui/settings/optionswindow.h"
#include "core/options.h"
#include "core/hdrprogresswindow.h"
#include "core/progressservices.h"
#include "platform/desktopopener.h"
#include "testsupport/temporaryhome.h"
#include "ui/mainwindow/hdrmainwindow.h"
#include "ui/mainwindow/programrun.h"
#include "ui/widgets/infodialog.h"
#include "ui/widgets/widgethost.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDockWidget>
#include <QDir>
#include <QList>
#include <QPushButton>
#include <QTextEdit>
#include <QStringList>
#include <QUrl>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <memory>
#include <sstream>

// Answers every message box with the preset answer and records its text.
class BoxAnsweringHost : public NullWidgetHost
{
public:
    void ExecMessageBox(HDRMessageBox &box) override
    {
        texts << box.text();
        QPushButton *button = answerYes && box.m_pYesButton ? box.m_pYesButton : box.m_pNoButton;
        button->click();
    }

    bool answerYes = false;
    QStringList texts;
};

// Presses the button named `press` in every box ("Nein" when the box has
// none) and records each box's texts.
class ButtonPressingHost : public BoxAnsweringHost
{
public:
    void ExecMessageBox(HDRMessageBox &box) override
    {
        texts << box.text();
        informative << box.informativeText();
        for (QAbstractButton *button : box.buttons())
            if (button->text() == press) {
                button->click();
                return;
            }
        box.m_pNoButton->click();
    }

    QString press = QStringLiteral("Nein");
    QStringList informative;
};

// Shows the progress window, collects its log when it waits for Continue,
// and presses Continue.
class ContinuingServices : public NullProgressServices
{
public:
    ContinuingServices() { ProgressServices::set(this); }
    ~ContinuingServices() override { ProgressServices::set(nullptr); }
    int progressBarSetting() const override { return eProgressAlways; }
    void waitingForContinue(HDRProgressWindow &window) override
    {
        errorLogs << window.Log()->toPlainText();
        window.ContinueButton()->click();
    }
    QStringList errorLogs;
};

// Standard output into a string for the lifetime of the object.
class CapturedOutput
{
public:
    CapturedOutput() : m_pOld(std::cout.rdbuf(m_buffer.rdbuf())) {}
    ~CapturedOutput() { std::cout.rdbuf(m_pOld); }
    QStringList lines() const { return QString::fromStdString(m_buffer.str()).split(QLatin1Char('\n')); }

private:
    std::stringstream m_buffer;
    std::streambuf *m_pOld;
};

// The options' switches and locale as a test found them, put back when it
// ends (a new document or another language changes them).
class KeptOptions
{
public:
    KeptOptions()
        : m_bPreview(COptions::getInstance()->m_bPreviewMode),
          m_bRealTime(COptions::getInstance()->m_bRealTimeMode), m_strLocale(COptions::getInstance()->m_strLocale)
    {
    }
    ~KeptOptions()
    {
        COptions *options = COptions::getInstance();
        options->m_bPreviewMode = m_bPreview;
        options->m_bRealTimeMode = m_bRealTime;
        options->m_strLocale = m_strLocale;
    }
    KeptOptions(const KeptOptions &) = delete;
    KeptOptions &operator=(const KeptOptions &) = delete;

private:
    bool m_bPreview, m_bRealTime;
    QString m_strLocale;
};

// Shows each dock and each dialog of the window once (the dialogs without
// their modal run), so that what they build on showing exists; `whileShown`
// sees each one while it is on the screen.
inline void ShowEachDockAndDialogOnce(HDRMainWindow &window, const std::function<void(QWidget *)> &whileShown = {})
{
    for (QDockWidget *dock : window.findChildren<QDockWidget *>()) {
        const bool visible = dock->isVisible();
        dock->show();
        QCoreApplication::processEvents();
        if (whileShown)
            whileShown(dock);
        dock->setVisible(visible);
    }
    for (QDialog *dialog : window.findChildren<QDialog *>()) {
        dialog->setModal(false);
        dialog->setWindowModality(Qt::NonModal);
        dialog->show();
        QCoreApplication::processEvents();
        if (whileShown)
            whileShown(dialog);
        dialog->reject(); // its leave actions run (the batch window's engine state)
    }
}

class MainWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_home.isValid());
        SetWidgetHost(&m_host);
        Platform::setUrlOpener([this](const QUrl &url) {
            openedUrls << url;
            return true;
        });
    }

    void TearDown() override
    {
        m_window.reset();
        SetWidgetHost(nullptr);
        Platform::setUrlOpener({});
    }

    QString userFolder() const { return m_home.path() + QStringLiteral("/Tavinor/"); }

    // Builds the window and returns what it wrote to standard output.
    QStringList build(const QString &startDocument = QString())
    {
        CapturedOutput output;
        // A window built while the last one lives would take that one for
        // the host it hands its boxes on to: the last one goes first.
        m_window.reset();
        m_window = std::make_unique<HDRMainWindow>(-1, startDocument, OperatingSystemName());
        // The automatic denoising after a load would close with its success
        // box; tests that want it tick the option again.
        if (m_window->m_pOptionsWindow && m_window->m_pOptionsWindow->m_pAutoInfoBoxCheckBox)
            m_window->m_pOptionsWindow->m_pAutoInfoBoxCheckBox->setChecked(false);
        return output.lines();
    }

    TemporaryHome m_home;
    BoxAnsweringHost m_host;
    QList<QUrl> openedUrls;
    std::unique_ptr<HDRMainWindow> m_window;
};

#endif
