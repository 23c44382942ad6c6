#include "ui/mainwindow/imagestacking.h"

#include "MP_align.h"
#include "MP_calc.h"
#include "MP_calibration.h"
#include "MP_interpol.h"
#include "MP_kernels.h"
#include "MP_rotate.h"
#include "MP_runtime.h"
#include "MP_stats.h"
#include "MP_zoom.h"
#include "core/hdrprogresswindow.h"
#include "core/programsettings.h"
#include "document/alignmentscheduler.h"
#include "document/exposure.h"
#include "document/freeimageio.h"
#include "platform/system.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <new>
#include <vector>

namespace {

const char kReExpose[] = "MP_calcPixelReExposePicture";

QString Tr(const char *text) { return QCoreApplication::translate("HDRMainWindow", text); }

template <class T>
std::unique_ptr<T[]> Allocate(size_t count)
{
    return std::unique_ptr<T[]>(new (std::nothrow) T[count]);
}

// The engine settings a run changes, taken when it starts and given back
// when it ends, whatever path it takes.
struct SEngineSnapshot {
    int iKernelOutput = MP_UI_GetShowExecuteKernelOutput();
    float fLum[3] = {};
    float zoomPercent = MP_align_zoom_percent;
    int zoomSteps = MP_align_zoom_steps, zoomCentre = MP_align_zoom_centersteps, zoomRate = MP_align_zoom_abtastrate,
        zoomRateC = MP_align_zoom_abtastrateC;
    float rotateAngle = MP_align_rotate_maxangle;
    int rotateSteps = MP_align_rotate_anglesteps, rotateCentre = MP_align_rotate_centersteps,
        rotateRate = MP_align_rotate_abtastrate, rotateRateC = MP_align_rotate_abtastrateC;
    float scrollRadius = MP_align_scroll_radius;
    int scrollRate = MP_align_scroll_abtastrate, scrollX = MP_align_scroll_equallinesx_stop,
        scrollY = MP_align_scroll_equallinesy_stop, detailStop = MP_align_detail_equallines_stop,
        passes = MP_align_mulitpass_maxpasses;
    float passImprove = MP_align_multipass_minimumimprove, minImprove = MP_align_minimum_improvement,
          minEquality = MP_def_pic_min_equality, percentil = MP_def_pic_percentil_for_equal;
    int skip = MP_align_skip_on_no_change, self = MP_align_use_self_congruence, reduce = MP_align_pass_reduce,
        predict = MP_align_zoom_predict_direction;
    std::vector<int> zoomTable = std::vector<int>(MP_izoomtable, MP_izoomtable + MP_IZOOMTABLE_SIZE);

    SEngineSnapshot() { MP_UI_GetLuminanzConvRGB(&fLum[0], &fLum[1], &fLum[2]); }
    ~SEngineSnapshot()
    {
        MP_UI_SetShowExecuteKernelOutput(iKernelOutput);
        MP_align_zoom_percent = zoomPercent;
        MP_align_zoom_steps = zoomSteps;
        MP_align_zoom_centersteps = zoomCentre;
        MP_align_zoom_abtastrate = zoomRate;
        MP_align_zoom_abtastrateC = zoomRateC;
        MP_align_rotate_maxangle = rotateAngle;
        MP_align_rotate_anglesteps = rotateSteps;
        MP_align_rotate_centersteps = rotateCentre;
        MP_align_rotate_abtastrate = rotateRate;
        MP_align_rotate_abtastrateC = rotateRateC;
        MP_align_scroll_radius = scrollRadius;
        MP_align_scroll_abtastrate = scrollRate;
        MP_align_scroll_equallinesx_stop = scrollX;
        MP_align_scroll_equallinesy_stop = scrollY;
        MP_align_detail_equallines_stop = detailStop;
        MP_align_mulitpass_maxpasses = passes;
        MP_align_multipass_minimumimprove = passImprove;
        MP_align_minimum_improvement = minImprove;
        MP_def_pic_min_equality = minEquality;
        MP_def_pic_percentil_for_equal = percentil;
        MP_align_skip_on_no_change = skip;
        MP_align_use_self_congruence = self;
        MP_align_pass_reduce = reduce;
        MP_align_zoom_predict_direction = predict;
        std::copy(zoomTable.begin(), zoomTable.end(), MP_izoomtable);
        // The settings dialog shows the weights and sets them in the engine.
        if (IProgramSettings *settings = ProgramSettings::get())
            settings->SetLuminanceRGBSliderValues(fLum[0], fLum[1], fLum[2]);
        MP_UI_SetLuminanzConvRGB(fLum[0], fLum[1], fLum[2]);
    }
};

} // namespace

struct CImageStacking::SState {
    SEngineSnapshot engine;
    std::unique_ptr<QTemporaryDir> strips;
    std::unique_ptr<unsigned int[]> accumulation;
    std::unique_ptr<unsigned short[]> result;
    unsigned int divisor = 1;
    bool hasReference = false;
    float referenceLuminance = 0.0f;
    std::unique_ptr<unsigned char[]> alignReference, turnReference, work, current;
    std::unique_ptr<unsigned short[]> scratch;
    MP_KernelDriver reExpose = nullptr;
    MP_Params params{};
    double tLoad = 0, tConvert = 0, tLuminance = 0, tDark = 0, tFlat = 0, tTurn = 0, tAlign = 0, tSigma = 0,
           tFiles = 0, tMemory = 0;
    QElapsedTimer total;

    // Re-exposes src (old 0.5 → value, or from → to) into dst.
    void ReExpose(unsigned short *src, unsigned short *dst, int w, int h, float from, float to)
    {
        params.p[0][0] = from;
        params.p[1][0] = to;
        reExpose(unsigned(w), unsigned(h), src, dst, 6, 6, &params);
    }
    // In place, through a copy of the source.
    bool ReExposeInPlace(unsigned short *frame, int w, int h, float from, float to)
    {
        const size_t samples = size_t(w) * size_t(h) * 3;
        auto copy = Allocate<unsigned short>(samples);
        if (!copy)
            return false;
        std::memcpy(copy.get(), frame, samples * sizeof(unsigned short));
        ReExpose(copy.get(), frame, w, h, from, to);
        return true;
    }
};

CImageStacking::CImageStacking() : d(std::make_unique<SState>()) {}

CImageStacking::~CImageStacking() = default;

QString CImageStacking::StripFolder() const { return d->strips ? d->strips->path() : QString(); }

std::unique_ptr<unsigned short[]> CImageStacking::TakeResult() { return std::move(d->result); }

QString CImageStacking::ProposedName(const QString &firstPath, int converted, int kind, const QString &myImage,
                                     const QString &masterSuffix)
{
    const qsizetype dot = firstPath.lastIndexOf(QLatin1Char('.'));
    QString name = (dot < 0 ? firstPath : firstPath.left(dot)) + QString::asprintf("_plus_%d", converted - 1);
    name.replace(QLatin1Char('\\'), QLatin1Char('/'));
    name = name.mid(name.lastIndexOf(QLatin1Char('/')) + 1);
    if (name.isEmpty())
        name = myImage;
    if (kind != eSTACK_LIGHT_DARK_FLAT)
        name += QLatin1Char('_') + masterSuffix;
    return name;
}

SStackingMaster LoadStackingMaster(const QString &path)
{
    SStackingMaster master;
    if (path.isEmpty())
        return master;
    FIBITMAP *bitmap = LoadImageToFiBitmap(path, nullptr);
    if (!bitmap)
        return master;
    const int w = int(FreeImage_GetWidth(bitmap)), h = int(FreeImage_GetHeight(bitmap));
    master.pBuffer = Allocate<unsigned short>(size_t(w) * size_t(h) * 3);
    if (master.pBuffer) {
        CExposure::own_FreeImage_ConvertToRGB16(bitmap, master.pBuffer.get(), true);
        master.iWidth = w;
        master.iHeight = h;
    }
    ReleaseFreeImageBitmap(bitmap);
    return master;
}

bool CImageStacking::Run()
{
    SState &s = *d;
    s.total.start();
    MP_UI_SetShowExecuteKernelOutput(1);
    MP_UI_SetAlignQualityValues(m_Controls.iAlignQuality);
    MP_UI_CalcZoomTable(m_Controls.iInterpolation);
    s.reExpose = MP_GetKernelDriver(kReExpose);
    if (!s.reExpose)
        std::cout << "Stacking: no re-exposure kernel, the frames keep their exposure" << std::endl;

    const bool light = m_iKind == eSTACK_LIGHT || m_iKind == eSTACK_LIGHT_DARK_FLAT;
    const bool strips = m_iMethod == 2 || m_iMethod == 3;
    const float share1 = m_iMethod == 0 ? 1.0f : 0.9f, share2 = m_iMethod == 0 ? 0.0f : 0.1f;
    const int n = int(std::min<qsizetype>(kMaxFrames, m_listFiles.size()));
    const int b = std::max(1, MP_UI_GetIdealThreadCount());
    std::vector<char> written(size_t(std::max(n, 0)), 0);
    QElapsedTimer timer;
    auto stripPath = [this](int index, int row) {
        return StripFolder() + QString::asprintf("/temp_%05d_%05d.dat", index, row);
    };

    for (int i = 0; i < n; i += b) {
        const int end = std::min(i + b, n);
        HDRProgressThread::SetTitle(m_strTitle + QString::asprintf(" - %d/%d", i, n));
        HDRProgressThread::AddMessage(1, float(i) / float(n) * share1);
        MP_ClearBuffer();
        std::cout << std::endl;

        // Load the batch.
        timer.start();
        std::vector<FIBITMAP *> bitmaps(size_t(end - i), nullptr);
        std::vector<float> luminances(size_t(end - i), -1.0f);
        {
            CAlignmentScheduler loader(end - i);
            for (int k = i; k < end; ++k) {
                CAlignmentThread *job = loader.Enqueue(eLOAD_IMAGE);
                job->m_strFile = m_listFiles[k];
                job->m_pfAvgLuminance = &luminances[size_t(k - i)];
            }
            loader.Process();
            for (size_t k = 0; k < loader.m_vecThreads.size(); ++k) {
                bitmaps[k] = loader.m_vecThreads[k]->m_pBitmap;
                loader.m_vecThreads[k]->m_pBitmap = nullptr;
            }
        }
        s.tLoad += timer.nsecsElapsed() / 1e9;

        std::vector<std::unique_ptr<unsigned short[]>> frames(size_t(end - i));
        CAlignmentScheduler aligner(end - i);
        for (int k = i; k < end; ++k) {
            FIBITMAP *&bitmap = bitmaps[size_t(k - i)];
            if (!bitmap)
                continue;
            bitmap = RotateFreeImageByExifOrientation(bitmap);
            const int w = int(FreeImage_GetWidth(bitmap)), h = int(FreeImage_GetHeight(bitmap));
            if (m_iWidth == 0 && m_iHeight == 0) {
                m_iWidth = w;
                m_iHeight = h;
                m_strFirstPath = m_listFiles[k];
                s.accumulation = Allocate<unsigned int>(size_t(w) * size_t(h) * 3);
                if (s.accumulation)
                    std::memset(s.accumulation.get(), 0, size_t(w) * size_t(h) * 3 * sizeof(unsigned int));
                else
                    HDRProgressThread::AddMessage(1, Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "Nicht genug Speicher für das Stacking-Ergebnisbild")), 2);
            }
            if (w != m_iWidth || h != m_iHeight || !s.accumulation) {
                ReleaseFreeImageBitmap(bitmap);
                bitmap = nullptr;
                continue;
            }
            const size_t samples = size_t(w) * size_t(h) * 3;
            timer.start();
            auto frame = Allocate<unsigned short>(samples);
            if (!frame) {
                HDRProgressThread::AddMessage(1, Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "Nicht genug Speicher für die Bildverrechnung")), 2);
                ReleaseFreeImageBitmap(bitmap);
                bitmap = nullptr;
                continue;
            }
            CExposure::own_FreeImage_ConvertToRGB16(bitmap, frame.get(), true);
            s.tConvert += timer.nsecsElapsed() / 1e9;

            // A RAW file's embedded preview tells the exposure the camera meant.
            const float loaderLuminance = luminances[size_t(k - i)];
            if (loaderLuminance >= 0.0f && s.reExpose) {
                const float dl = loaderLuminance - MP_UI_GetAverageLuminance(frame.get(), float(w), float(h));
                const float v = std::clamp(0.5f + 0.5f * (dl < 0 ? -1.0f : 1.0f) * std::pow(std::fabs(dl), 0.175f),
                                           0.01f, 1.0f);
                s.ReExposeInPlace(frame.get(), w, h, 0.5f, v);
            }
            if (light) {
                if (m_fnReadFrameControls)
                    m_fnReadFrameControls(m_Controls);
                timer.start();
                if (m_MasterDark && m_MasterDark.iWidth == w && m_MasterDark.iHeight == h)
                    MP_UI_CalibrateDarkFrame(m_Controls.DarkIterations(), frame.get(), m_MasterDark.pBuffer.get(), w,
                                             h, m_Controls.DarkMethod(), m_Controls.DarkThreshold());
                s.tDark += timer.nsecsElapsed() / 1e9;
                timer.start();
                if (m_MasterFlat && m_MasterFlat.iWidth == w && m_MasterFlat.iHeight == h)
                    MP_UI_CalibrateFlatFrame(frame.get(), m_MasterFlat.pBuffer.get(), w, h, m_Controls.fFlatStrength);
                s.tFlat += timer.nsecsElapsed() / 1e9;
                HDRProgressThread::AddMessage(1, (0.5f * float(k - i) / float(n) + float(i) / float(n)) * share1);
            }
            if (m_iKind != eSTACK_DARK) {
                timer.start();
                if (!s.hasReference) {
                    s.referenceLuminance = MP_UI_GetAverageLuminanceFull(frame.get(), float(w), float(h));
                    s.hasReference = true;
                } else if (s.reExpose) {
                    const float before = MP_MT_GetAverageLuminanceFull(frame.get(), float(w), float(h));
                    if (!s.scratch)
                        s.scratch = Allocate<unsigned short>(samples);
                    if (s.scratch) {
                        std::cout << m_listFiles[k].toStdString() << ": " << before;
                        float x = 0.5f, step = 0.25f;
                        for (int t = 0; t < 10; ++t) {
                            s.ReExpose(frame.get(), s.scratch.get(), w, h, 0.5f, x);
                            const float m = MP_MT_GetAverageLuminanceFull(s.scratch.get(), float(w), float(h));
                            std::printf(" %f ", m);
                            if (std::fabs(m - s.referenceLuminance) < 0.001f)
                                break;
                            x += m > s.referenceLuminance ? -step : step;
                            step *= 0.5f;
                        }
                        std::printf("-> %f (changed)\n", x);
                        s.ReExposeInPlace(frame.get(), w, h, 0.5f, x);
                    }
                }
                s.tLuminance += timer.nsecsElapsed() / 1e9;
            }
            if (light && !s.alignReference && m_iConverted == 0) {
                const size_t pixels = size_t(w) * size_t(h);
                s.alignReference = Allocate<unsigned char>(pixels);
                s.turnReference = Allocate<unsigned char>(pixels);
                s.work = Allocate<unsigned char>(pixels);
                s.current = Allocate<unsigned char>(pixels);
                MP_UI_SetLuminanceRGBFromBuffer(frame.get(), w, h, 1);
                float r = 0, g = 0, bl = 0;
                MP_UI_GetLuminanzConvRGB(&r, &g, &bl);
                if (IProgramSettings *settings = ProgramSettings::get())
                    settings->SetLuminanceRGBSliderValues(r, g, bl);
                if (s.turnReference && s.work) {
                    MP_convertToMTB2(frame.get(), s.turnReference.get(), w, h, nullptr, nullptr, nullptr);
                    MP_smoothMTB(2, w, h, s.turnReference.get(), s.work.get());
                }
                if (s.alignReference && s.work) {
                    const float e = MP_UI_GetAverageLuminance(frame.get(), float(w), float(h));
                    const bool exposed = s.reExpose && s.ReExposeInPlace(frame.get(), w, h, 0.5f, 1.0f - e);
                    MP_convertToMTB(frame.get(), s.alignReference.get(), w, h, nullptr, nullptr, nullptr);
                    MP_smoothMTB(2, w, h, s.alignReference.get(), s.work.get());
                    if (exposed)
                        s.ReExposeInPlace(frame.get(), w, h, 1.0f - e, 0.5f);
                }
            } else if (light && s.alignReference) {
                timer.start();
                if (s.current && s.work && s.turnReference) {
                    MP_convertToMTB2(frame.get(), s.current.get(), w, h, nullptr, nullptr, nullptr);
                    MP_smoothMTB(2, w, h, s.current.get(), s.work.get());
                    const float straight = MP_MT_calcMTBcongruenceFull(s.turnReference.get(), s.current.get(), w, h);
                    // The map turned by 180 degrees: reversed pixel order.
                    std::reverse(s.current.get(), s.current.get() + size_t(w) * size_t(h));
                    const float turned = MP_MT_calcMTBcongruenceFull(s.turnReference.get(), s.current.get(), w, h);
                    std::cout << m_listFiles[k].toStdString() << ": 180 Congruence: " << straight << " " << turned
                              << (turned > straight ? " - flipped" : " - not flipped") << std::endl;
                    if (turned > straight) {
                        MP_MT_MirrorImageBuffer_ushort3(frame.get(), w, h);
                        MP_MT_FlipImageBuffer_ushort3(frame.get(), w, h);
                    }
                }
                s.tTurn += timer.nsecsElapsed() / 1e9;
                CAlignmentThread *job =
                    aligner.Enqueue(m_iAlignment == 1 ? eALIGN_ROTATE_SHIFT_ZOOM : eALIGN_SHIFT_ROTATE_ZOOM);
                job->m_pusReference = frame.get();
                job->m_pusImage = frame.get();
                job->m_iWidth = w;
                job->m_iHeight = h;
                job->m_fQuality = m_Controls.fAlignAccuracy;
                job->m_fRadius = m_Controls.fAlignRadius;
                job->m_iCellSize = 64;
                job->m_fSearchFactor = 0.9f;
                job->m_pucReferenceMTB = s.alignReference.get();
                job->m_iInterpolation = m_Controls.iInterpolation;
                job->m_iPass = 1;
            }
            ++m_iConverted;
            frames[size_t(k - i)] = std::move(frame);
            ReleaseFreeImageBitmap(bitmap);
            bitmap = nullptr;
        }
        timer.start();
        aligner.Process();
        s.tAlign += timer.nsecsElapsed() / 1e9;

        // Every frame is summed: the plain average, and the fall-back of the
        // noise removal when fewer than three frames came together.
        if (s.accumulation)
            for (int k = i; k < end; ++k) {
                if (const auto &frame = frames[size_t(k - i)]) {
                    timer.start();
                    MP_UI_calcAddToStack(m_iWidth, m_iHeight, s.accumulation.get(), frame.get());
                    std::cout << "Add to Stack: " << timer.nsecsElapsed() / 1e6 << " ms" << std::endl;
                }
                HDRProgressThread::SetTitle(m_strTitle + QString::asprintf(" - %d/%d", k + 1, n));
                HDRProgressThread::AddMessage(1, float(k + 1) / float(n) * share1);
            }

        // Every converted frame is written as strips, so that the result does
        // not depend on the batch size.
        if (strips && m_iWidth > 0) {
            timer.start();
            if (!s.strips) {
                s.strips = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/TavinorStacking-XXXXXX"));
                if (!s.strips->isValid())
                    HDRProgressThread::AddMessage(1, Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "Der temporäre Ordner konnte nicht angelegt werden.")), 2);
            }
            const qint64 rowBytes = qint64(m_iWidth) * 6;
            for (int k = i; k < end && s.strips->isValid(); ++k) {
                const auto &frame = frames[size_t(k - i)];
                if (!frame)
                    continue;
                bool ok = true;
                for (int y = 0; y < m_iHeight; y += kStripRows) {
                    const int rows = std::min(kStripRows, m_iHeight - y);
                    QFile file(stripPath(k, y));
                    const qint64 bytes = rowBytes * rows;
                    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)
                        || file.write(reinterpret_cast<const char *>(frame.get() + size_t(y) * size_t(m_iWidth) * 3),
                                      bytes) != bytes) {
                        file.close();
                        file.remove();
                        ok = false;
                    }
                }
                written[size_t(k)] = ok || written[size_t(k)];
            }
            s.tFiles += timer.nsecsElapsed() / 1e9;
        }
        timer.start();
        frames.clear();
        s.tMemory += timer.nsecsElapsed() / 1e9;
        HDRProgressThread::AddMessage(1, float(end) / float(n) * share1);
    }

    s.divisor = unsigned(std::max(1, m_iConverted));
    bool ok = s.accumulation && m_iConverted > 0;
    if (ok && strips && m_iConverted >= 3) {
        timer.start();
        HDRProgressThread::SetTitle(m_strTitle + QStringLiteral(" - ") + Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "Störungen entfernen")));
        HDRProgressThread::AddMessage(1, share1);
        const int W = m_iWidth, H = m_iHeight;
        std::memset(s.accumulation.get(), 0, size_t(W) * size_t(H) * 3 * sizeof(unsigned int));
        // Rows are read in chunks that fit the memory budget.
        uint64_t budget = m_uiMemoryBudget;
        if (budget == 0) {
            uint64_t available = 0;
            budget = Platform::availableMemoryBytes(&available) == 0 ? available / 4 : (uint64_t(256) << 20);
        }
        const uint64_t bytesPerRow = uint64_t(std::max(1, n)) * uint64_t(W) * 6;
        const int chunkRows = int(std::clamp<uint64_t>(budget / std::max<uint64_t>(1, bytesPerRow), 1, kStripRows));
        std::vector<std::unique_ptr<unsigned short[]>> buffers(static_cast<size_t>(n));
        for (int k = 0; k < n; ++k) {
            if (!written[size_t(k)])
                continue;
            buffers[size_t(k)] = Allocate<unsigned short>(size_t(W) * size_t(chunkRows) * 3);
            if (!buffers[size_t(k)]) {
                HDRProgressThread::AddMessage(1, Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "Nicht genug Speicher für die Bildverrechnung")), 2);
                ok = false;
                break;
            }
        }
        int rejected[3] = {0, 0, 0};
        const qint64 rowBytes = qint64(W) * 6;
        for (int y = 0; ok && y < H; y += kStripRows) {
            const int last = std::min(y + kStripRows, H);
            HDRProgressThread::AddMessage(1, float(y) / float(H) * share2 + share1);
            for (int r0 = y; ok && r0 < last; r0 += chunkRows) {
                const int r1 = std::min(r0 + chunkRows, last);
                std::vector<const unsigned short *> read;
                for (int k = 0; k < n; ++k) {
                    if (!written[size_t(k)])
                        continue;
                    QFile file(stripPath(k, y));
                    const qint64 bytes = rowBytes * (r1 - r0);
                    if (file.open(QIODevice::ReadOnly) && file.seek(rowBytes * (r0 - y))
                        && file.read(reinterpret_cast<char *>(buffers[size_t(k)].get()), bytes) == bytes)
                        read.push_back(buffers[size_t(k)].get());
                }
                if (read.empty()) {
                    HDRProgressThread::AddMessage(
                        1, Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "Die Zeilen %1 bis %2 konnten aus keinem Bild gelesen werden.")).arg(r0).arg(r1 - 1), 2);
                    ok = false;
                    break;
                }
                const int m = int(read.size());
                const float kk = 0.666f * std::log10(float(std::clamp(m, 1, 10000))) + (m_iMethod == 2 ? 1.0f : 0.5f);
                MP_MT_CalcSigmaClipping(m_iMethod, m, r0, r1, W, read.data(), kk, kk, s.accumulation.get(),
                                        &rejected[0], &rejected[1], &rejected[2]);
            }
        }
        s.divisor = 1;
        const double all = double(W) * double(H) * double(n);
        for (int c = 0; c < 3; ++c)
            std::printf("Rejected %c: %d - %f%%\n", "RGB"[c], rejected[c], 100.0 * rejected[c] / all);
        s.tSigma += timer.nsecsElapsed() / 1e9;
    }
    if (s.strips) {
        // Every strip goes, written or not, with the folder.
        s.strips->remove();
        s.strips.reset();
    }
    HDRProgressThread::AddMessage(1, share1 + share2);

    if (ok) {
        const size_t samples = size_t(m_iWidth) * size_t(m_iHeight) * 3;
        s.result = Allocate<unsigned short>(samples);
        if (s.result) {
            for (size_t k = 0; k < samples; ++k)
                s.result[k] = (unsigned short)(s.accumulation[k] / s.divisor);
        } else {
            HDRProgressThread::AddMessage(1, Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "Nicht genug Speicher für das Stacking-Ergebnisbild")), 2);
            ok = false;
        }
    }
    s.accumulation.reset();
    MP_ClearBuffer();

    const char *rule = "-------------------------------------\n";
    std::printf("%s", rule);
    const std::pair<double, const char *> times[] = {
        {s.tLoad, "Load Images"},          {s.tConvert, "Convert to 16-Bit"},
        {s.tLuminance, "Luminance Correction"}, {s.tDark, "Darkframe Calibration"},
        {s.tFlat, "Flatframe Calibration"}, {s.tTurn, "180° Rotation"},
        {s.tAlign, "Alignment"},           {s.tSigma, "Sigma-Clipping"},
        {s.tFiles, "Temp-File handling"},  {s.tMemory, "Memory handling"}};
    for (const auto &[t, what] : times)
        std::printf("%10.3f sec - %s\n", t, what);
    std::printf("%s%10.3f sec - Full Stacking Time\n", rule, s.total.nsecsElapsed() / 1e9);
    std::fflush(stdout);
    return ok;
}
