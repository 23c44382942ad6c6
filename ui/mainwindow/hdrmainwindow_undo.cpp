// Undo points: complete copies of the document in numbered folders of the
// per-user folder, each with a picture of the result and a time stamp, and
// their restore.
#include "ui/mainwindow/hdrmainwindow.h"
#include "ui/raw/rawmodule.h"

#include "MP_calc.h"
#include "MP_zoom.h"
#include "ui/mainwindow/timelinedock.h"
#include "ui/settings/optionswindow.h"

#include <QAction>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include "core/wholesavefile.h"
#include "core/settingsfile.h"
#include <QSettings>
#include <QtEndian>

#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

constexpr int kSmallWidth = 160;
constexpr int kSmallHeight = 120;

QString PointLabel()
{
    const QDateTime now = QDateTime::currentDateTime();
    return now.date().toString() + QStringLiteral(" - ") + now.time().toString();
}

} // namespace

QString HDRMainWindow::UndoFolder(int level) const { return m_strUserFolder + QStringLiteral("temp%1/").arg(level); }

void HDRMainWindow::SaveUndo()
{
    const bool saveEnabled = m_pSaveProjectAct && m_pSaveProjectAct->isEnabled();
    const int saveTimeline = MP_UI_GetSaveTimeLineMode();
    MP_UI_SetSaveTimeLineMode(0);
    setUndoLevel(m_iUndoLevel + 1);
    m_iUndoCount = 2;
    m_uiChangeCounter = 2;
    m_bIsActualProjectUndo = true;
    const int level = m_iUndoLevel;
    const QString folder = UndoFolder(level);
    const QString previousPath = m_strProjectPath;
    m_strProjectPath = folder + QStringLiteral("undo.tavinorProject");

    // A fresh folder: whatever an earlier document left at this level goes
    // first (removeDir does not follow links out of it).
    removeDir(folder);
    bool ok = QDir().mkpath(folder);
    RememberUndoFolder(folder);
    if (ok) {
        const int compression = MP_UI_GetBufferCompressionMode();
        const int threads = MP_UI_GetUseMultithreadingMode();
        MP_UI_SetBufferCompressionMode(1);
        MP_UI_SetUseMultithreadingMode(1);
        ok = saveProjectFile();
        MP_UI_SetBufferCompressionMode(compression);
        MP_UI_SetUseMultithreadingMode(threads);
    }
    if (!ok) {
        // No half point: the level goes back and the folder with it.
        removeDir(folder);
        setUndoLevel(level - 1);
    } else if (m_pGetUndoAct) {
        m_pGetUndoAct->setEnabled(true);
    }
    if (m_pSaveProjectAct)
        m_pSaveProjectAct->setEnabled(saveEnabled);

    int width = 0, height = 0;
    const unsigned short *result = ok ? GetActualResultBuffer(&width, &height) : nullptr;
    int W = 0, H = 0;
    GetTimeLineImageSize(&W, &H);
    if (result && width > 0 && height > 0 && W > 0 && H > 0) {
        float w = float(width), h = float(height);
        while (w > float(W) || h > float(H)) {
            w *= 0.9999f;
            h *= 0.9999f;
        }
        const int fw = std::max(1, int(std::floor(w + 0.5f)));
        const int fh = std::max(1, int(std::floor(h + 0.5f)));
        std::vector<unsigned short> fitted, picture, small;
        try {
            fitted.resize(size_t(fw) * size_t(fh) * 3);
            picture.resize(size_t(W) * size_t(H) * 3);
            small.resize(size_t(kSmallWidth) * kSmallHeight * 3);
        } catch (const std::bad_alloc &) {
            fitted.clear();
        }
        if (!fitted.empty()) {
            MP_MT_zoomPreviewPicture(result, fitted.data(), float(fw), float(fh), float(fw), float(width),
                                     float(height), 0.0f, 0.0f, float(width), float(height));
            const unsigned colour = unsigned(MP_UI_GetBackgroundColor());
            const unsigned short rgb[3] = {(unsigned short)(((colour >> 16) & 0xff) * 256),
                                           (unsigned short)(((colour >> 8) & 0xff) * 256),
                                           (unsigned short)((colour & 0xff) * 256)};
            for (size_t i = 0; i < picture.size(); i += 3) {
                picture[i] = rgb[0];
                picture[i + 1] = rgb[1];
                picture[i + 2] = rgb[2];
            }
            const int x0 = (W - fw) / 2, y0 = (H - fh) / 2;
            for (int y = 0; y < fh; ++y)
                std::copy_n(fitted.data() + size_t(y) * fw * 3, size_t(fw) * 3,
                            picture.data() + (size_t(y0 + y) * W + x0) * 3);
            SaveImageFile(folder + QStringLiteral("undo.pn8"), picture.data(), 98, false, W, H, QString(), nullptr);
            MP_MT_zoomPreviewPicture(picture.data(), small.data(), float(kSmallWidth), float(kSmallHeight),
                                     float(kSmallWidth), float(W), float(H), 0.0f, 0.0f, float(W), float(H));
            // Little-endian samples, whatever the machine.
            QByteArray bytes(int(small.size() * 2), Qt::Uninitialized);
            for (size_t i = 0; i < small.size(); ++i)
                qToLittleEndian<quint16>(small[i], bytes.data() + i * 2);
            WholeSaveFile data(folder + QStringLiteral("undo.dat"));
            if (data.open(QIODevice::WriteOnly) && data.write(bytes) == bytes.size())
                data.commit();
            const QString label = PointLabel();
            WriteSettingsFile(folder + QStringLiteral("datetime.ini"),
                              [&label](QSettings &stamp) { stamp.setValue(QStringLiteral("datetime"), label); });
            if (m_pTimelineDock)
                m_pTimelineDock->AddItem(small.data(), kSmallWidth, kSmallHeight, level, label, true);
        }
    }
    ReportStatistic("m_iUndoSaved", 1);
    m_bIsActualProjectUndo = false;
    MP_UI_SetSaveTimeLineMode(saveTimeline);
    m_strProjectPath = previousPath;
    updateWindowTitle();
    SetTimelineVisibleByEntryAmount();
}

void HDRMainWindow::setUndo()
{
    SaveUndo();
    AutoDeleteTimeline(true);
}

void HDRMainWindow::saveProjectUndo()
{
    if (!m_strProjectPath.isEmpty())
        saveProjectFile();
    else
        saveProjectAs();
}

void HDRMainWindow::RestoreTimeline(int level)
{
    const QString previousPath = m_strProjectPath;
    const bool saveEnabled = m_pSaveProjectAct && m_pSaveProjectAct->isEnabled();
    const QString point = UndoFolder(level) + QStringLiteral("undo.tavinorProject");
    const int ask = MP_UI_GetAskForSaveProjectMode();
    const int compression = MP_UI_GetBufferCompressionMode();
    MP_UI_SetAskForSaveProjectMode(0);
    MP_UI_SetBufferCompressionMode(1);
    const int undoLevel = m_iUndoLevel;
    // The entries stay through the restore's new document (the dock keeps
    // them while it restores); its newest index comes back afterwards.
    const int lastIndex = m_pTimelineDock ? m_pTimelineDock->m_iLastIndex : -1;
    if (m_pTimelineDock)
        m_pTimelineDock->m_bRestoring = true;
    const QString importApplication = m_strImportApplication, sourcePath = m_strSourcePath,
                  exportImage = m_strExportImage, pluginType = m_strPluginType, importPath = m_strImportPath,
                  exportPath = m_strExportPath;
    newProject();
    m_strImportApplication = importApplication;
    m_strSourcePath = sourcePath;
    m_strExportImage = exportImage;
    m_strPluginType = pluginType;
    m_strImportPath = importPath;
    m_strExportPath = exportPath;
    openProject(point);
    setUndoLevel(undoLevel);
    if (m_pTimelineDock) {
        m_pTimelineDock->m_bRestoring = false;
        m_pTimelineDock->m_iLastIndex = lastIndex;
        m_pTimelineDock->SetTitle();
    }
    MP_UI_SetBufferCompressionMode(compression);
    MP_UI_SetAskForSaveProjectMode(ask);
    if (m_pGetUndoAct)
        m_pGetUndoAct->setEnabled(true);
    if (m_pSaveProjectAct)
        m_pSaveProjectAct->setEnabled(saveEnabled);
    ReportStatistic("m_iUndoLoaded", 1);
    m_strProjectPath = previousPath;
    updateWindowTitle();
}

void HDRMainWindow::getUndo()
{
    if (m_iUndoLevel < 0)
        return;
    RestoreTimeline(m_iUndoLevel);
    TimelineDeleteItem(m_iUndoLevel);
}

void HDRMainWindow::rawModule()
{
    if (m_pOptionsWindow && m_pOptionsWindow->m_pAutoUndoRAWCheckBox &&
        m_pOptionsWindow->m_pAutoUndoRAWCheckBox->isChecked())
        setUndo();
    ReportStatistic("m_iRawWindowOpened", 1);
    MP_ClearBuffer();
    createRAWModule();
    if (m_pRawModule)
        m_pRawModule->Show();
}
