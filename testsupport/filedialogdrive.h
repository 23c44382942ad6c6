// Driving Qt's own file dialog from a test as a person would: act on the
// next one that shows up (from the event loop of its modal run) and type a
// name into its name field.
#ifndef TAVINOR_TESTSUPPORT_FILEDIALOGDRIVE_H
#define TAVINOR_TESTSUPPORT_FILEDIALOGDRIVE_H

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

// Runs act on the next visible modal file dialog; one that act leaves open
// is rejected five seconds later, and none within five seconds fails the test.
inline void OnFileDialog(std::function<void(QFileDialog *)> act)
{
    auto *timer = new QTimer;
    timer->setInterval(10);
    int tries = 500;
    QObject::connect(timer, &QTimer::timeout, timer, [timer, act, tries]() mutable {
        auto *dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (dialog && dialog->isVisible()) {
            timer->stop();
            timer->deleteLater();
            act(dialog);
            QTimer::singleShot(5000, dialog, [dialog] { dialog->reject(); });
        } else if (--tries <= 0) {
            timer->stop();
            timer->deleteLater();
            ADD_FAILURE() << "no file dialog was shown";
        }
    });
    timer->start();
}

// Types text into the dialog's name field, the field having the focus (the
// dialog then drops what an earlier text selected in its list), and accepts
// as Return does.
inline void TypeAndAccept(QFileDialog *dialog, const QString &text)
{
    auto *edit = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(edit, nullptr);
    dialog->activateWindow();
    edit->setFocus();
    QApplication::processEvents();
    edit->setText(text);
    QMetaObject::invokeMethod(dialog, "accept");
}

#endif
