// Shared pieces of the selective painter's tests: a main-window stand-in that
// writes and reads real buffer files, and a capture of standard output.
#ifndef TAVINOR_TESTS_PAINTER_FIXTURE_H
#define TAVINOR_TESTS_PAINTER_FIXTURE_H

#include "document/exposureseries.h"
#include "ui/widgets/infodialog.h"
#include "ui/widgets/widgethost.h"

#include <QPushButton>
#include <vector>

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

class FileBatchHost : public NullWidgetHost
{
public:
    FileBatchHost() { SetWidgetHost(this); }
    ~FileBatchHost() override { SetWidgetHost(nullptr); }

    // The open document: a picture of w x h (RGB48) as both the merged and
    // the post-processed buffer; none while empty.
    void SetPicture(int w, int h)
    {
        width = w;
        height = h;
        picture.assign(std::size_t(w) * h * 3, 0);
        for (std::size_t i = 0; i < picture.size(); ++i)
            picture[i] = (unsigned short)((i * 2654435761u) >> 16);
    }
    const unsigned short *GetActualPPBuffer(int *w, int *h) const override { return buffer(w, h); }
    const unsigned short *GetActualHDRBuffer(int *w, int *h) const override { return buffer(w, h); }
    const unsigned short *buffer(int *w, int *h) const
    {
        *w = picture.empty() ? 0 : width;
        *h = picture.empty() ? 0 : height;
        return picture.empty() ? nullptr : picture.data();
    }
    // Boxes are recorded as "title|text" and closed.
    void ExecMessageBox(HDRMessageBox &box) override { boxes << box.windowTitle() + QLatin1Char('|') + box.text(); }

    int MT_SaveDataBuffer(int count, QString *names, unsigned char **buffers, int *w, int *h, int *bpp) override
    {
        ++saves;
        if (failSaves)
            return -1;
        for (int i = 0; i < count; ++i) {
            savedNames << names[i];
            if (buffers[i]
                && CExposureSeries::SaveDataBuffer(reinterpret_cast<const char *>(buffers[i]),
                                                   qint64(w[i]) * h[i] * bpp[i], names[i]))
                return -1;
        }
        return 0;
    }
    int MT_LoadDataBuffer(int count, QString *names, unsigned char **buffers, int *w, int *h, int *bpp) override
    {
        ++loads;
        for (int i = 0; i < count; ++i)
            if (buffers[i]
                && CExposureSeries::LoadDataBuffer(reinterpret_cast<char *>(buffers[i]), qint64(w[i]) * h[i] * bpp[i],
                                                   names[i]))
                return -1;
        return 0;
    }

    std::vector<unsigned short> picture;
    int width = 0;
    int height = 0;
    QStringList boxes;
    bool failSaves = false;
    int saves = 0;
    int loads = 0;
    QStringList savedNames;
};

class StdoutCapture
{
public:
    StdoutCapture() { testing::internal::CaptureStdout(); }
    ~StdoutCapture()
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

#endif
