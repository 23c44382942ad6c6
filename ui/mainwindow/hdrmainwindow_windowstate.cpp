// The window state kept between runs in window.ini of the per-user folder:
// geometry, tool bar and dock arrangement, two dock sizes and the check
// states of the view actions. Written when the window closes, read once
// after the default layout, so that a key the file lacks keeps its default.
#include "ui/mainwindow/hdrmainwindow.h"

#include "core/settingsfile.h"
#include "ui/editors/comparedock.h"
#include "ui/mainwindow/imagepreview.h"
#include "ui/mainwindow/infodock.h"

#include <QAction>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QSettings>

#include <iostream>

namespace {

// A size read back: positive and no larger than the screen, else nothing.
bool ReadSize(const QSettings &settings, const QString &group, QSize *size)
{
    const QString width = group + QStringLiteral("/width");
    const QString height = group + QStringLiteral("/height");
    if (!settings.contains(width) || !settings.contains(height))
        return false;
    const QSize value(int(settings.value(width).toUInt()), int(settings.value(height).toUInt()));
    QSize limit(1 << 15, 1 << 15);
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        limit = screen->virtualSize();
    if (value.width() <= 0 || value.height() <= 0 || value.width() > limit.width() || value.height() > limit.height())
        return false;
    *size = value;
    return true;
}

void SetChecked(QAction *action, const QVariant &value)
{
    if (action)
        action->setChecked(value.toBool());
}

} // namespace

void HDRMainWindow::persistentWindowState(bool save)
{
    const QString path = UserFolderNow() + QStringLiteral("window.ini");
    QDockWidget *presets = m_pPresetsDockWidget ? qobject_cast<QDockWidget *>(m_pPresetsDockWidget->Widget()) : nullptr;
    auto checked = [](const QAction *action) { return action && action->isChecked(); };
    if (save) {
        // Whole or not at all: a full disk leaves the previous state.
        QDir().mkpath(QFileInfo(path).absolutePath());
        const bool written = WriteSettingsFile(path, [&](QSettings &settings) {
            settings.setValue(QStringLiteral("window/geometry"), saveGeometry());
            settings.setValue(QStringLiteral("window/state"), saveState(0));
            settings.setValue(QStringLiteral("presetsdock/width"), presets ? presets->width() : 0);
            settings.setValue(QStringLiteral("presetsdock/height"), presets ? presets->height() : 0);
            settings.setValue(QStringLiteral("infoact/checked"), checked(m_pInfoAct));
            settings.setValue(QStringLiteral("infodock/width"), m_pInfoDockWidget ? m_pInfoDockWidget->width() : 0);
            settings.setValue(QStringLiteral("infodock/height"), m_pInfoDockWidget ? m_pInfoDockWidget->height() : 0);
            settings.setValue(QStringLiteral("exifact/checked"), checked(m_pExifAct));
            settings.setValue(QStringLiteral("histogramact/checked"), checked(m_pHistogramAct));
            settings.setValue(QStringLiteral("framecoloract/checked"), checked(m_pFrameColorAct));
            settings.setValue(QStringLiteral("imagepreview/additional/checked"),
                              m_pImagePreview && m_pImagePreview->m_pAdditionalButton
                                  && m_pImagePreview->m_pAdditionalButton->isChecked());
            settings.setValue(QStringLiteral("comparewindowact/checked"), checked(m_pCompareWindowAct));
            settings.setValue(QStringLiteral("timelinewindowact/checked"), checked(m_pTimelineWindowAct));
        });
        if (!written)
            std::cout << "window.ini could not be written: " << path.toStdString() << std::endl;
        return;
    }

    QSettings settings(path, QSettings::IniFormat);
    auto value = [&settings](const char *key) { return settings.value(QLatin1String(key)); };
    auto has = [&settings](const char *key) { return settings.contains(QLatin1String(key)); };
    if (has("window/geometry"))
        restoreGeometry(value("window/geometry").toByteArray());
    if (has("window/state"))
        restoreState(value("window/state").toByteArray(), 0);
    QSize size;
    if (presets && ReadSize(settings, QStringLiteral("presetsdock"), &size))
        presets->resize(size);
    if (has("infoact/checked"))
        SetChecked(m_pInfoAct, value("infoact/checked"));
    if (m_pInfoDockWidget && ReadSize(settings, QStringLiteral("infodock"), &size))
        m_pInfoDockWidget->resize(size);
    if (has("exifact/checked"))
        SetChecked(m_pExifAct, value("exifact/checked"));
    if (has("histogramact/checked")) {
        SetChecked(m_pHistogramAct, value("histogramact/checked"));
        SetChecked(m_pHistogramMenuAct, value("histogramact/checked"));
    }
    if (has("framecoloract/checked") && m_pFrameColorAct
        && value("framecoloract/checked").toBool() != m_pFrameColorAct->isChecked())
        m_pFrameColorAct->toggle();
    if (has("imagepreview/additional/checked") && m_pImagePreview && m_pImagePreview->m_pAdditionalButton)
        m_pImagePreview->m_pAdditionalButton->setChecked(value("imagepreview/additional/checked").toBool());
    if (m_pInfoDockWidget)
        m_pInfoDockWidget->setVisible(m_pInfoAct && m_pInfoAct->isEnabled() && m_pInfoAct->isChecked());
    if (m_pInfoDockWidgetStart)
        m_pInfoDockWidgetStart->setVisible(m_pInfoAct && !m_pInfoAct->isEnabled());
    if (has("comparewindowact/checked"))
        SetChecked(m_pCompareWindowAct, value("comparewindowact/checked"));
    if (has("timelinewindowact/checked"))
        SetChecked(m_pTimelineWindowAct, value("timelinewindowact/checked"));
    SetTimelineVisibleByEntryAmount();
}
