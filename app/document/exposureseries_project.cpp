// The series' part of project files: its keys and, per exposure, the
// full-size picture ("CMap%04i.dat") and correction map ("MWMap%04i.dat")
// in the data folder, written and read by one worker job per exposure.
//
// A data file holds the buffer's bytes as they are, or qCompress output (a
// four-byte big-endian length, then a zlib stream) while the engine's
// buffer compression is on; compressed pictures are transformed by the
// project's save mode first. The reader recognises the form from the file
// itself, so a project reads back whatever the setting is when it is opened.
#include "document/alignmentscheduler.h"
#include "document/exposureseries.h"
#include "document/freeimageio.h"
#include "document/seriessupport.h"

#include "core/enginelock.h"
#include "core/hdrprogresswindow.h"
#include "core/settingsvalue.h"
#include "stack/processinghost.h"

#include "MP_calc.h"
#include "MP_runtime.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include "core/wholesavefile.h"
#include <QSettings>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>

using namespace SeriesSupport;

namespace {

QString dataPath(const QString &folder, const char *pattern, int i)
{
    return folder + QDir::separator() + QString::asprintf(pattern, i);
}

QString groupKey(int i, const char *key) { return QString::asprintf("Exposure%04i/", i) + QLatin1String(key); }

// Absent keys read as 0; a value that is present but no number is refused.
bool readInt(QSettings &settings, const QString &key, qint64 *out)
{
    *out = 0;
    if (!settings.contains(key))
        return true;
    return SettingsValueToInt64(settings.value(key), out);
}

float readFloat(QSettings &settings, const QString &key)
{
    double v = 0.0;
    if (!settings.contains(key) || !SettingsValueToDouble(settings.value(key), &v))
        return 0.0f;
    return (float)v;
}

bool readBool(QSettings &settings, const QString &key)
{
    bool v = false;
    return settings.contains(key) && SettingsValueToBool(settings.value(key), &v) && v;
}

constexpr qint64 kHeaderLimit = std::numeric_limits<quint32>::max();

// Queues the data-file job of exposure position i with its progress line.
void queueDataJob(CAlignmentScheduler &scheduler, EAlignmentType type, CExposure *exposure, const QString &folder,
                  int i, int n, int saveMode)
{
    CAlignmentThread *job = scheduler.Enqueue(type);
    job->m_pExposure = exposure;
    job->m_strPictureFile = dataPath(folder, "CMap%04i.dat", i);
    job->m_strMapFile = dataPath(folder, "MWMap%04i.dat", i);
    job->m_iValue1 = saveMode;
    const bool save = type == eSAVE_EXPOSURE;
    const int k = i + 1;
    // Named with their context: lupdate finds none for a free function's tr().
    const QString text = save ? QCoreApplication::translate("CExposureSeries", "Belichtungsreihenbild wird komprimiert")
                              : QCoreApplication::translate("CExposureSeries", "Belichtungsreihenbild wird dekomprimiert");
    HDRProgressThread::AddMessage(save ? 9 : 10, text + QStringLiteral(" ... %0/%1").arg(k).arg(n), 0,
                                  (save ? 0.75f : 0.8f) * (float)k / (float)n);
}

} // namespace

// --- data files ---------------------------------------------------------------------------------

bool CExposureSeries::SaveDataBuffer(const char *data, qint64 length, const QString &path)
{
    // The compressed form records the length in four bytes: longer buffers
    // cannot be stored.
    if (!data || length < 0 || length > kHeaderLimit)
        return true;
    WholeSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return true;
    bool ok;
    if (MP_UI_GetBufferCompressionMode()) {
        const QByteArray packed = qCompress(reinterpret_cast<const uchar *>(data), (qsizetype)length,
                                            std::clamp(MP_UI_GetCompressionLevel(), -1, 9));
        ok = !packed.isEmpty() && file.write(packed) == packed.size();
    } else {
        ok = file.write(data, length) == length;
    }
    if (!ok) {
        file.cancelWriting();
        return true;
    }
    return !file.commit();
}

bool CExposureSeries::LoadDataBuffer(char *data, qint64 length, const QString &path, bool *compressed)
{
    if (compressed)
        *compressed = false;
    if (!data || length < 0)
        return true;
    if (!QFileInfo(path).isFile())
        return true;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return true;
    const qint64 size = file.size();
    if (size == length) // the raw form: exactly the buffer's bytes
        return file.read(data, length) != length;
    if (size < 4 || length > kHeaderLimit)
        return true;
    const QByteArray packed = file.readAll();
    if (packed.size() != size)
        return true;
    const quint32 header = (quint32(uchar(packed[0])) << 24) | (quint32(uchar(packed[1])) << 16) |
                           (quint32(uchar(packed[2])) << 8) | quint32(uchar(packed[3]));
    if ((qint64)header != length)
        return true;
    const QByteArray plain = qUncompress(packed);
    if (plain.size() != length)
        return true;
    std::memcpy(data, plain.constData(), (size_t)length);
    if (compressed)
        *compressed = true;
    return false;
}

// --- saving ----------------------------------------------------------------------------------------

void CExposureSeries::SaveProject(QSettings &settings, const QString &folder) const
{
    CEngineLocker engine;
    const int n = (int)m_vecExposures.size();
    HDRProgressThread::AddMessage(9, tr("Speichere Projektdatei."), 0);
    settings.setValue(QStringLiteral("ExposureSeries/Size"), (uint)n);
    settings.setValue(QStringLiteral("ExposureSeries/Width"), (uint)std::max(m_iWidth, 0));
    settings.setValue(QStringLiteral("ExposureSeries/Height"), (uint)std::max(m_iHeight, 0));
    settings.setValue(QStringLiteral("ExposureSeries/WidthPrev"), (uint)std::max(m_iPreviewWidth, 0));
    settings.setValue(QStringLiteral("ExposureSeries/HeightPrev"), (uint)std::max(m_iPreviewHeight, 0));
    settings.setValue(QStringLiteral("ExposureSeries/ScalingFactor"), QVariant(MP_UI_GetPreviewScalingFactor()));

    QElapsedTimer timer;
    timer.start();
    printRule("Save Project");
    MP_ClearBuffer();
    const int threads = MP_UI_getPossibleThreadsFromMemorySize((unsigned)std::max(m_iWidth, 0),
                                                               (unsigned)std::max(m_iHeight, 0), 14);
    printThreads(threads);
    const int saveMode = GetProcessingHost()->GetProjectSaveMode();
    CAlignmentScheduler scheduler(threads);
    for (int i = 0; i < n && i < kMaxExposures; ++i) {
        const CExposure *e = m_vecExposures[(size_t)i];
        settings.setValue(groupKey(i, "FileName"), e->m_strFileName);
        settings.setValue(groupKey(i, "FilePath"), e->m_strFilePath);
        settings.setValue(groupKey(i, "Active"), e->m_bActive);
        settings.setValue(groupKey(i, "Master"), e->m_bMaster);
        settings.setValue(groupKey(i, "Dark"), e->m_bDark);
        settings.setValue(groupKey(i, "Flat"), e->m_bFlat);
        settings.setValue(groupKey(i, "Synthetic"), e->m_bSynthetic);
        settings.setValue(groupKey(i, "GlobalWeight"), QVariant(e->m_fGlobalWeight));
        settings.setValue(groupKey(i, "ExposureValue"), QVariant(e->m_fExposureValue));
        settings.setValue(groupKey(i, "AvgLuminance"), QVariant(e->m_fAvgLuminance));
        queueDataJob(scheduler, eSAVE_EXPOSURE, const_cast<CExposure *>(e), folder, i, n, saveMode);
    }
    HDRProgressThread::AddMessage(9, tr("Bitte Geduld"), 1);
    scheduler.Process();
    bool failed = false;
    for (const CAlignmentThread *job : scheduler.m_vecThreads)
        if (job->m_iResult != 0) {
            failed = true;
            HDRProgressThread::AddMessage(
                9, tr("Dateifehler:") + QLatin1Char(' ') + tr("Eine Datei konnte nicht geschrieben werden"), 2);
        }
    m_bProjectSaveFailed = failed;
    if (!failed) {
        // Files of positions the series no longer fills (and the picture of
        // a synthetic exposure) go only now that the new ones exist.
        for (int i = 0; i < kMaxExposures; ++i) {
            if (i >= n || m_vecExposures[(size_t)i]->m_bSynthetic)
                QFile::remove(dataPath(folder, "CMap%04i.dat", i));
            if (i >= n)
                QFile::remove(dataPath(folder, "MWMap%04i.dat", i));
        }
        HDRProgressThread::AddMessage(9, tr("Projekt gespeichert"), 0);
    }
    std::printf("%11.4f ms Save Project time\n", (double)timer.nsecsElapsed() / 1e6);
    std::fflush(stdout);
}

// --- loading ------------------------------------------------------------------------------------------

std::unique_ptr<CExposureSeries::SProjectPictures> CExposureSeries::ReadProjectPictures(QSettings &settings,
                                                                                       const QString &folder,
                                                                                       int saveMode)
{
    CEngineLocker engine;
    auto refuse = [](const QString &line) {
        if (!line.isEmpty())
            HDRProgressThread::AddMessage(10, line, 2);
        HDRProgressThread::AddMessage(10, tr("Projekt could not be loaded"), 2);
        return nullptr;
    };
    HDRProgressThread::AddMessage(10, tr("Lade Projektdatei."), 0);
    qint64 n = 0, W = 0, H = 0, w = 0, h = 0;
    const bool numbers = readInt(settings, QStringLiteral("ExposureSeries/Size"), &n) &&
                         readInt(settings, QStringLiteral("ExposureSeries/Width"), &W) &&
                         readInt(settings, QStringLiteral("ExposureSeries/Height"), &H) &&
                         readInt(settings, QStringLiteral("ExposureSeries/WidthPrev"), &w) &&
                         readInt(settings, QStringLiteral("ExposureSeries/HeightPrev"), &h);
    n = std::clamp<qint64>(n, 0, kMaxExposures);
    // Sizes from the file decide allocations: they must describe a picture
    // the loader would accept, with a preview no larger than it.
    const bool sizesOk = n == 0 || (W >= 1 && H >= 1 && W <= MaxImageSide && H <= MaxImageSide &&
                                    W * H <= MaxImagePixels() && w >= 1 && h >= 1 && w <= W && h <= H);
    if (!numbers || !sizesOk)
        return refuse(tr("Die Projektdatei enthält ungültige Bildgrößen."));
    auto pictures = std::make_unique<SProjectPictures>();
    pictures->iWidth = (int)W;
    pictures->iHeight = (int)H;
    pictures->iPreviewWidth = (int)w;
    pictures->iPreviewHeight = (int)h;
    const float scaling = readFloat(settings, QStringLiteral("ExposureSeries/ScalingFactor"));
    pictures->fScalingFactor = std::isfinite(scaling) && scaling > 0.0f ? scaling
                               : n > 0 ? MP_UI_GetPreviewScalingFactorFromResolution((int)W, (int)H, (int)w, (int)h)
                                       : 1.0f;

    QElapsedTimer timer;
    timer.start();
    printRule("Load Project");
    MP_ClearBuffer();
    for (int i = 0; i < n; ++i) {
        auto *e = pictures->exposures.emplace_back(std::make_unique<CExposure>()).get();
        e->m_strFileName = settings.value(groupKey(i, "FileName")).toString();
        e->m_strFilePath = settings.value(groupKey(i, "FilePath")).toString();
        e->m_bActive = readBool(settings, groupKey(i, "Active"));
        e->m_bMaster = readBool(settings, groupKey(i, "Master"));
        e->m_bDark = readBool(settings, groupKey(i, "Dark"));
        e->m_bFlat = readBool(settings, groupKey(i, "Flat"));
        e->m_bSynthetic = readBool(settings, groupKey(i, "Synthetic"));
        e->m_fGlobalWeight = readFloat(settings, groupKey(i, "GlobalWeight"));
        e->m_fExposureValue = readFloat(settings, groupKey(i, "ExposureValue"));
        e->m_fAvgLuminance = readFloat(settings, groupKey(i, "AvgLuminance"));
        e->m_iWidth = (int)W;
        e->m_iHeight = (int)H;
        e->m_iPreviewWidth = (int)w;
        e->m_iPreviewHeight = (int)h;
        // Made and cleared: until the data jobs ran, pictures and maps are zero.
        if (!e->CreateBuffer())
            return refuse(QString());
        if (e->m_bMaster)
            pictures->pMaster = e;
    }

    const int threads = MP_UI_getPossibleThreadsFromMemorySize((unsigned)W, (unsigned)H, 14);
    printThreads(threads);
    CAlignmentScheduler scheduler(threads);
    for (int i = 0; i < n; ++i)
        queueDataJob(scheduler, eLOAD_EXPOSURE, pictures->exposures[(size_t)i].get(), folder, i, (int)n, saveMode);
    HDRProgressThread::AddMessage(10, tr("Bitte Geduld"), 1);
    scheduler.Process();
    // A missing, short or damaged data file would leave a black picture
    // behind a "loaded" project: the project is refused instead.
    for (const CAlignmentThread *job : scheduler.m_vecThreads)
        if (job->m_iResult != 0)
            return refuse(tr("Dateifehler:") + QLatin1Char(' ') + tr("Eine Datei konnte nicht gelesen werden"));
    std::printf("%11.4f ms time for Load\n", (double)timer.nsecsElapsed() / 1e6);
    return pictures;
}

void CExposureSeries::UseProjectPictures(std::unique_ptr<SProjectPictures> pictures)
{
    m_pProjectPictures = std::move(pictures);
}

void CExposureSeries::LoadProject(QSettings &settings, const QString &folder)
{
    CEngineLocker engine;
    m_bProjectLoadFailed = false;
    // Pictures read ahead by the project reader are taken as they are.
    std::unique_ptr<SProjectPictures> pictures = std::move(m_pProjectPictures);
    if (!pictures)
        pictures = ReadProjectPictures(settings, folder, GetProcessingHost()->GetProjectSaveMode());
    if (!pictures) {
        DeleteExposures();
        m_bProjectLoadFailed = true;
        return;
    }
    m_iWidth = pictures->iWidth;
    m_iHeight = pictures->iHeight;
    m_iPreviewWidth = pictures->iPreviewWidth;
    m_iPreviewHeight = pictures->iPreviewHeight;
    MP_UI_SetPreviewScalingFactor(pictures->fScalingFactor);
    for (std::unique_ptr<CExposure> &e : pictures->exposures)
        m_vecExposures.push_back(e.release());
    if (pictures->pMaster)
        m_pMaster = pictures->pMaster;
    const unsigned W = (unsigned)m_iWidth, H = (unsigned)m_iHeight;

    QElapsedTimer timer;
    timer.start();
    HDRProgressThread::AddMessage(10, tr("Erzeuge Previewbilder"), 0, 0.8f);
    {
        const int threads = MP_UI_getPossibleThreadsFromMemorySize(W, H, 1);
        printThreads(threads);
        CAlignmentScheduler scheduler(threads);
        for (CExposure *e : m_vecExposures)
            scheduler.Enqueue(ePREVIEW_AFTER_LOAD)->m_pExposure = e;
        scheduler.Process();
    }
    HDRProgressThread::AddMessage(10, tr("Erzeuge synthetische Bilder"), 0, 0.92f);
    UpdateSynthetics();
    HDRProgressThread::AddMessage(10, tr("Projekt geladen"), 0, 1.0f);
    IProcessingHost *host = GetProcessingHost();
    if (host->HasDock())
        host->SetDeNoiseDarkFlatButtonsEnabled();
    std::printf("%11.4f ms Zoom Previews\n", (double)timer.nsecsElapsed() / 1e6);
    std::fflush(stdout);
}
