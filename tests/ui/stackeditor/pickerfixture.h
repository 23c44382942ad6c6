// A stand-in main window for the editor's widgets: the per-user folder, the
// curve file dialogs, the preview label and an open document, with message
// boxes recorded instead of shown.
#ifndef TAVINOR_TESTS_UI_STACKEDITOR_PICKERFIXTURE_H
#define TAVINOR_TESTS_UI_STACKEDITOR_PICKERFIXTURE_H

#include "ui/stackeditor/positionpicker.h"
#include "ui/widgets/infodialog.h"
#include "ui/widgets/widgethost.h"

#include "temporaryhome.h"

#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QStringList>

#include <gtest/gtest.h>

class FakeEditorHost : public NullWidgetHost
{
public:
    FakeEditorHost() { SetWidgetHost(this); }
    ~FakeEditorHost() override { SetWidgetHost(nullptr); }

    QString UserFolderPath() const override { return userFolder; }
    QString SplineLoadFileDialog(QWidget *) override { return chosenPath; }
    QString SplineSaveFileDialog(QWidget *) override { return chosenPath; }
    QLabel *PreviewImageLabel() const override { return preview; }
    bool CurrentSeriesView(SSeriesView *view) const override
    {
        if (!series.iFullWidth)
            return false;
        *view = series;
        return true;
    }
    void ExecMessageBox(HDRMessageBox &box) override { boxes << box.text(); }

    QString userFolder;
    QString chosenPath;
    QLabel *preview = nullptr;
    SSeriesView series;
    QStringList boxes;
};

// Mouse events as the display sees them; fx, fy fractions of its size.
inline void sendMouse(QWidget *widget, QEvent::Type type, float fx, float fy, Qt::MouseButtons buttons,
                      Qt::MouseButton button = Qt::NoButton)
{
    const QPointF at(fx * widget->width(), fy * widget->height());
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

// One drag of the display: hover at (x0, y0), press, move to (x1, y1), release.
inline void drag(HDRPositionPicker &picker, float x0, float y0, float x1, float y1)
{
    QWidget *display = picker.Display();
    sendMouse(display, QEvent::MouseMove, x0, y0, Qt::NoButton);
    sendMouse(display, QEvent::MouseButtonPress, x0, y0, Qt::LeftButton, Qt::LeftButton);
    sendMouse(display, QEvent::MouseMove, x1, y1, Qt::LeftButton);
    sendMouse(display, QEvent::MouseButtonRelease, x1, y1, Qt::NoButton, Qt::LeftButton);
}

class PickerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        host.userFolder = home.path() + QLatin1Char('/');
    }
    QString file(const QString &name) const { return home.path() + QLatin1Char('/') + name; }

    TemporaryHome home;
    FakeEditorHost host;
};

#endif
