// The parallel image loader: decodes (or only checks) a list of files, one
// worker thread per file, at most the machine's ideal thread count at once,
// and hands the results back in queue order.
//
// Use: construct on the stack, Enqueue each file, Load once (blocks until
// every file is done), read m_vecBitmaps and m_vecAvgLuminance by index.
// Every bitmap in m_vecBitmaps (not null and not the check marker) belongs
// to the caller, who unloads it or hands it on; the loader never frees one.
#ifndef TAVINOR_IMAGELOADER_H
#define TAVINOR_IMAGELOADER_H

#include <FreeImage.h>

#include <QString>
#include <QThread>

#include <vector>

class CLoadThread : public QThread
{
    Q_OBJECT
public:
    CLoadThread(const QString &path, bool load);
    ~CLoadThread() override = default;

    QString m_strFilePath;
    bool m_bLoad;
    FIBITMAP *m_pBitmap = nullptr;
    float m_fAvgLuminance = -1.0f;
    // A RAW file's preview, measured by the loader on its own thread: the
    // thread that waits for this one may hold the engine lock.
    FIBITMAP *m_pPreview = nullptr;
    // The error line for the progress log ("name: text"), empty when none;
    // the loader posts it from its own thread once this thread has finished.
    QString m_strError;

protected:
    friend class CImageLoader;
    void run() override;
};

class CImageLoader
{
public:
    CImageLoader();
    ~CImageLoader();
    CImageLoader(const CImageLoader &) = delete;
    CImageLoader &operator=(const CImageLoader &) = delete;

    // The check-mode result of a readable image: a marker, never a bitmap.
    static FIBITMAP *CheckedMarker() { return reinterpret_cast<FIBITMAP *>(1); }

    void Enqueue(const QString &path, bool load);
    void Load();
    bool HasNext() const;
    bool AllFinished() const;
    void UpdateProgressBar();
    void DestroyThreads();

    int m_iMaxThreads;
    std::vector<CLoadThread *> m_vecThreads;
    std::vector<FIBITMAP *> m_vecBitmaps;
    std::vector<float> m_vecAvgLuminance;
};

#endif
