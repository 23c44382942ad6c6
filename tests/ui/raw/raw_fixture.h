// A document in memory for the RAW adjustment tests: a series (which makes
// itself the current one) of exposures with given sizes, optionally with
// filled full-size and preview pictures, camera data on the master, and
// standard output captured around a test's steps.
#ifndef TAVINOR_TESTS_RAW_FIXTURE_H
#define TAVINOR_TESTS_RAW_FIXTURE_H

#include "document/exposureseries.h"

#include <QString>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

namespace RawFixture {

struct SExposureSpec {
    int width = 0, height = 0;                  // full size
    int previewWidth = 0, previewHeight = 0;    // 0: no preview picture
    bool master = false;
    bool synthetic = false;
    bool withPictures = false;                  // allocate and fill both pictures
    unsigned short red = 20000, green = 30000, blue = 40000;
    QString fileName = QStringLiteral("image.tif");
};

inline unsigned short *FilledPicture(int w, int h, unsigned short r, unsigned short g, unsigned short b)
{
    const size_t n = size_t(w) * size_t(h);
    auto *p = static_cast<unsigned short *>(std::malloc(n * 3 * sizeof(unsigned short)));
    for (size_t i = 0; i < n; ++i) {
        p[3 * i] = r;
        p[3 * i + 1] = g;
        p[3 * i + 2] = b;
    }
    return p;
}

// The current document: a series whose size is the first exposure's.
class CDocument
{
public:
    explicit CDocument(std::initializer_list<SExposureSpec> specs)
    {
        m_pSeries = std::make_unique<CExposureSeries>();
        bool first = true;
        for (const SExposureSpec &s : specs) {
            if (first) {
                m_pSeries->m_iWidth = s.width;
                m_pSeries->m_iHeight = s.height;
                m_pSeries->m_iPreviewWidth = s.previewWidth;
                m_pSeries->m_iPreviewHeight = s.previewHeight;
                first = false;
            }
            auto *e = new CExposure;
            e->m_iWidth = s.width;
            e->m_iHeight = s.height;
            e->m_iPreviewWidth = s.previewWidth;
            e->m_iPreviewHeight = s.previewHeight;
            e->m_bMaster = s.master;
            e->m_bSynthetic = s.synthetic;
            e->m_strFileName = s.fileName;
            e->m_strFilePath = QStringLiteral("/pictures/") + s.fileName;
            if (s.withPictures) {
                e->m_pusBuffer = FilledPicture(s.width, s.height, s.red, s.green, s.blue);
                if (s.previewWidth > 0)
                    e->m_pusPreviewBuffer = FilledPicture(s.previewWidth, s.previewHeight, s.red, s.green, s.blue);
            }
            if (s.master)
                m_pSeries->m_pMaster = e;
            m_pSeries->m_vecExposures.push_back(e);
        }
    }
    // A size alone (no exposure).
    CDocument(int width, int height)
    {
        m_pSeries = std::make_unique<CExposureSeries>();
        m_pSeries->m_iWidth = width;
        m_pSeries->m_iHeight = height;
    }

    CExposureSeries *series() const { return m_pSeries.get(); }
    CExposure *exposure(int i) const { return m_pSeries->m_vecExposures[size_t(i)]; }
    void SetCamera(const QString &maker, const QString &model, int iso)
    {
        for (CExposure *e : m_pSeries->m_vecExposures)
            if (e->m_bMaster) {
                e->SetCameraMaker(maker);
                e->SetCameraModel(model);
                e->SetISOSpeedRatings(iso);
            }
    }

private:
    std::unique_ptr<CExposureSeries> m_pSeries;
};

// Standard output of a stretch of a test, as text.
class CCapture
{
public:
    CCapture() { testing::internal::CaptureStdout(); }
    ~CCapture()
    {
        if (!m_bTaken)
            testing::internal::GetCapturedStdout();
    }
    QString Take()
    {
        m_bTaken = true;
        return QString::fromStdString(testing::internal::GetCapturedStdout());
    }

private:
    bool m_bTaken = false;
};

} // namespace RawFixture

#endif
