// Shared pieces of the selective painter's tests: a main-window stand-in that
// writes and reads real buffer files, and a capture of standard output.
#ifndef TAVINOR_TESTS_PAINTER_FIXTURE_H
#define TAVINOR_TESTS_PAINTER_FIXTURE_H

#include "document/exposureseries.h"
#include "ui/widgets/widgethost.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

class FileBatchHost : public IWidgetHost
{
public:
    FileBatchHost() { SetWidgetHost(this); }
    ~FileBatchHost() override { SetWidgetHost(nullptr); }

    int MT_SaveDataBuffer(int count, QString *names, unsigned char **buffers, int *w, int *h, int *bpp) override
    {
        ++saves;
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
