// What the crash-safe save test writes and checks: a project of one
// exposure and a 16-bit result picture whose every sample follows from a
// generation number, so that a file read back tells its generation and
// whether any part of it belongs to another.
#ifndef TAVINOR_TESTS_KILLSAVE_CONTENT_H
#define TAVINOR_TESTS_KILLSAVE_CONTENT_H

#include "document/exposureseries.h"

#include <QString>

#include <vector>

namespace KillSave {

constexpr int kWidth = 192, kHeight = 128;

inline QString ProjectPath(const QString &folder) { return folder + QStringLiteral("/kill.tavinorProject"); }
inline QString ResultPath(const QString &folder) { return folder + QStringLiteral("/kill.tiff"); }

inline unsigned short Sample(long generation, size_t i)
{
    return (unsigned short)((i * 2654435761u + (unsigned long)generation * 40503u) >> 7);
}

// The generation in the first three samples, then the pattern.
inline std::vector<unsigned short> Picture(long generation)
{
    std::vector<unsigned short> rgb(size_t(kWidth) * kHeight * 3);
    for (size_t i = 0; i < rgb.size(); ++i)
        rgb[i] = Sample(generation, i);
    rgb[0] = (unsigned short)(generation & 0xFFFF);
    rgb[1] = (unsigned short)((generation >> 16) & 0xFFFF);
    rgb[2] = 0x5A5A;
    return rgb;
}

// Generation of a picture that follows the pattern throughout; -1 otherwise.
inline long GenerationOf(const unsigned short *rgb, size_t samples)
{
    if (samples != size_t(kWidth) * kHeight * 3 || rgb[2] != 0x5A5A)
        return -1;
    const long generation = long(rgb[0]) | (long(rgb[1]) << 16);
    for (size_t i = 3; i < samples; ++i)
        if (rgb[i] != Sample(generation, i))
            return -1;
    return generation;
}

inline short MapSample(long generation, size_t i) { return short(Sample(generation + 7, i) - 32768); }

// One exposure whose picture and map follow the generation, which its file
// path names as well.
inline void FillSeries(CExposureSeries &series, long generation)
{
    auto *e = new CExposure;
    e->m_iWidth = kWidth;
    e->m_iHeight = kHeight;
    e->m_iPreviewWidth = kWidth / 2;
    e->m_iPreviewHeight = kHeight / 2;
    e->m_strFilePath = QStringLiteral("/generation/%1.tif").arg(generation);
    e->m_strFileName = QStringLiteral("%1.tif").arg(generation);
    e->m_bMaster = true;
    if (!e->CreateBuffer())
        std::abort();
    const std::vector<unsigned short> picture = Picture(generation);
    std::copy(picture.begin(), picture.end(), e->m_pusBuffer);
    for (size_t i = 0; i < size_t(kWidth) * kHeight; ++i)
        e->m_psMWeightBuffer[i] = MapSample(generation, i);
    series.m_vecExposures.push_back(e);
    series.m_pMaster = e;
    series.m_iWidth = kWidth;
    series.m_iHeight = kHeight;
    series.m_iPreviewWidth = kWidth / 2;
    series.m_iPreviewHeight = kHeight / 2;
}

// The generation of a loaded series whose name, picture and map agree; -1 otherwise.
inline long GenerationOf(const CExposureSeries &series)
{
    if (series.ProjectLoadFailed() || series.GetNumExposures() != 1)
        return -1;
    const CExposure *e = series.m_vecExposures[0];
    const long generation = GenerationOf(e->m_pusBuffer, size_t(e->m_iWidth) * e->m_iHeight * 3);
    if (generation < 0 || e->m_strFilePath != QStringLiteral("/generation/%1.tif").arg(generation))
        return -1;
    for (size_t i = 0; i < size_t(kWidth) * kHeight; ++i)
        if (e->m_psMWeightBuffer[i] != MapSample(generation, i))
            return -1;
    return generation;
}

} // namespace KillSave

#endif
