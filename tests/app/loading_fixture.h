// Shared set-up of the loading, exposure and metadata tests: engine start,
// a fresh HOME, the FreeImage message handler, small pictures written by
// FreeImage, and a progress scope whose messages are recorded.
#ifndef TAVINOR_TESTS_LOADING_FIXTURE_H
#define TAVINOR_TESTS_LOADING_FIXTURE_H

#include "document/freeimageio.h"
#include "core/hdrprogresswindow.h"
#include "core/progressservices.h"

#include "MP_calc.h"
#include "MP_tables.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace LoadingFixture {

// 24-bit picture, top row red, bottom row blue, the rest grey 128.
inline FIBITMAP *redTopBlueBottom(int w, int h)
{
    FIBITMAP *b = FreeImage_Allocate(w, h, 24);
    for (int y = 0; y < h; ++y) {
        BYTE *s = FreeImage_GetScanLine(b, y); // scanline 0 is the bottom row
        for (int x = 0; x < w; ++x, s += 3) {
            const bool top = y == h - 1, bottom = y == 0;
            s[FI_RGBA_RED] = top ? 255 : (bottom ? 0 : 128);
            s[FI_RGBA_GREEN] = top || bottom ? 0 : 128;
            s[FI_RGBA_BLUE] = bottom ? 255 : (top ? 0 : 128);
        }
    }
    return b;
}

inline bool save(FIBITMAP *b, FREE_IMAGE_FORMAT fif, const QString &path, int flags = 0)
{
    const bool ok = FreeImage_Save(fif, b, QFile::encodeName(path).constData(), flags);
    return ok;
}

inline void writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Answers the progress setting "always" and presses Continue after an error.
class Services : public NullProgressServices
{
public:
    int progressBarSetting() const override { return eProgressAlways; }
    void waitingForContinue(HDRProgressWindow &window) override { window.ContinueButton()->click(); }
};

class Base : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        oldHome = qgetenv("HOME");
        qputenv("HOME", home.path().toUtf8());
        MP_UI_Init("", 4);
        MP_UI_SetShowExecuteKernelOutput(0);
    }
    void TearDown() override
    {
        scope.reset();
        ProgressServices::set(nullptr);
        SetMaxImagePixels(0);
        SetExifOrientationEnabled(true);
        MP_ResetSettingsToInitialValues();
        qputenv("HOME", oldHome);
    }
    // Opens a progress scope with category 1 and 2 and records its messages.
    void recordMessages()
    {
        ProgressServices::set(&services);
        scope = std::make_unique<HDRProgressThread>(2, 1000000);
        HDRProgressThread::OpenCategory(1, false);
        HDRProgressThread::OpenCategory(2, false);
        QObject::connect(scope.get(), &HDRProgressThread::sendMessage, scope.get(),
                         [this](SMessage m, f32) {
                             if (!m.strMessage.isEmpty())
                                 messages.push_back(m);
                         },
                         Qt::DirectConnection);
    }
    std::vector<SMessage> errors() const
    {
        std::vector<SMessage> out;
        for (const SMessage &m : messages)
            if (m.uiType == 2)
                out.push_back(m);
        return out;
    }
    QString file(const QString &name) const { return dir.filePath(name); }

    QTemporaryDir home;
    QTemporaryDir dir;
    QByteArray oldHome;
    Services services;
    std::unique_ptr<HDRProgressThread> scope;
    std::vector<SMessage> messages;
};

} // namespace LoadingFixture

#endif
