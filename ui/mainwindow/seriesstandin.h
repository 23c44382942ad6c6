// The document the main window works on, until the exposure series of the
// document model takes its place: up to three exposures decoded from image
// files, the master being the first. It answers the few calls the loading
// commands, the image view and its status bar make, under the names the
// series will answer them by.
#ifndef TAVINOR_UI_MAINWINDOW_SERIESSTANDIN_H
#define TAVINOR_UI_MAINWINDOW_SERIESSTANDIN_H

#include <QString>
#include <QVector>

#include <vector>

class CExposure;
struct FIBITMAP;

namespace SeriesStandIn {

// One load request: the file (the series decodes it itself).
struct SExposure {
    QString strFilePath;
    FIBITMAP *pBitmap = nullptr;
    float fAvgLuminance = -1.0f;
};

class CSeries
{
public:
    static constexpr int kMaxExposures = 3;

    CSeries() = default;
    ~CSeries();
    CSeries(const CSeries &) = delete;
    CSeries &operator=(const CSeries &) = delete;

    // Decodes and appends each request while there is room; an unreadable
    // file or one beyond the limit is reported as an error line of the
    // running progress scope and left out.
    void AddSeries(QVector<SExposure> &requests);
    void RememberState() {}
    int GetNumExposures() const { return int(m_vecExposures.size()); }

    // The master exposure's sizes (0 without one).
    int FullWidth() const;
    int FullHeight() const;
    int PreviewWidth() const;
    int PreviewHeight() const;

    std::vector<CExposure *> m_vecExposures; // owned
    CExposure *m_pMaster = nullptr;
};

} // namespace SeriesStandIn

using VecSExp = QVector<SeriesStandIn::SExposure>;

#endif
