// The windows of the lower folders inside the real main window: they are
// built, hidden and named (the RAW adjustment dialog when it is first
// opened), and a control of the DeNoise panel reaches the operator stack the
// window computes.
#include "mainwindowfixture.h"

#include "core/options.h"
#include "stack/postprocessing.h"
#include "stack/processinghost.h"
#include "testdng.h"
#include "ui/editors/comparedock.h"
#include "ui/editors/cropwindow.h"
#include "ui/panels/postprocessingdock.h"
#include "ui/presets/hdrpresetsdockwidget.h"
#include "ui/raw/rawmodule.h"
#include "ui/raw/rawmoduleimage.h"
#include "ui/raw/rawmodulepreview.h"

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QPushButton>
#include <QShortcut>
#include <QTest>
#include <QTimer>

namespace {

using LowerWindowsTest = MainWindowTest;

TEST_F(LowerWindowsTest, WindowBuildsTheDocksAndEditorsHidden)
{
    build();
    HDRMainWindow *window = m_window.get();
    auto *post = window->findChild<HDRPostProcessingDockWidget *>(QStringLiteral("m_pPostProcessingDockWidget"));
    auto *presets = window->findChild<HDRPresetsDockWidget *>(QStringLiteral("m_pPresetsDockWidget"));
    auto *compare = window->findChild<CCompareDockWidget *>(QStringLiteral("compare_window"));
    ASSERT_NE(post, nullptr);
    ASSERT_NE(presets, nullptr);
    ASSERT_NE(compare, nullptr);
    EXPECT_NE(window->findChild<CCropWindow *>(QStringLiteral("crop_window")), nullptr);
    EXPECT_NE(window->findChild<CCropWindow *>(QStringLiteral("crop_window_es")), nullptr);
    for (QWidget *w : std::initializer_list<QWidget *>{post, presets, compare})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    EXPECT_EQ(post->windowTitle(), QStringLiteral("Expertenmodus"));
    EXPECT_EQ(window->dockWidgetArea(post), Qt::RightDockWidgetArea);
    EXPECT_EQ(window->dockWidgetArea(presets), Qt::LeftDockWidgetArea);
    // The shipped presets of the build tree are listed; the interfaces reach the real docks.
    EXPECT_GT(presets->GetPresetCount(), 0);
    ASSERT_NE(window->m_pPostProcessingDockWidget, nullptr);
    EXPECT_EQ(window->m_pPostProcessingDockWidget->Widget(), post);
    ASSERT_NE(window->m_pPresetsDockWidget, nullptr);
    EXPECT_EQ(window->m_pPresetsDockWidget->Widget(), presets);
    EXPECT_NE(window->m_pCropWindow, nullptr);
    EXPECT_NE(window->m_pSeriesCropWindow, nullptr);
    EXPECT_NE(window->m_pCompareDock, nullptr);
    EXPECT_TRUE(GetProcessingHost()->HasDock());
    // The processing host's dock side is the panel's.
    post->m_fDeNoiseSourceValue = 0.25f;
    EXPECT_FLOAT_EQ(GetProcessingHost()->GetSourceNoiseValue(), 0.25f);
    GetProcessingHost()->SetSourceNoiseLabel(QStringLiteral("1.5 %"));
    EXPECT_EQ(post->m_pDeNoiseSourceValueLabel->text(), QStringLiteral("1.5 %"));
    GetProcessingHost()->SetDeNoiseExifToLabel(800);
    EXPECT_EQ(post->m_pDeNoiseExifIsoLabel->text(), QStringLiteral("ISO 800  "));
    // The panel's start state reaches the stack through the host.
    EXPECT_EQ(GetProcessingHost()->GetChannelShowMode(), 0);
    EXPECT_EQ(GetProcessingHost()->GetNoiseAreaSettings().iMode, 0);
}

TEST_F(LowerWindowsTest, PresetTileAndDeNoisePanelReachTheComputedStack)
{
    build();
    HDRMainWindow *window = m_window.get();
    auto *post = window->m_pPostProcessingDock;
    auto *presets = window->m_pPresetsDock;
    ASSERT_TRUE(post && presets && presets->GetPresetCount() > 0);
    COptions::getInstance()->m_bRealTimeMode = true;

    // A coloured gradient: no pixel is grey.
    QImage image(64, 48, QImage::Format_RGB32);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            image.setPixel(x, y, qRgb(200 - x, 60 + y, 30 + x / 2));
    const QString path = m_home.path() + QStringLiteral("/gradient.png");
    ASSERT_TRUE(image.save(path));
    window->loadImage(path, true);
    ASSERT_NE(window->m_pExposureSeries, nullptr);

    // Picking a tile makes its stack the current one, in the dock as well.
    HDRPresetGroupBox *tile = presets->GetPresetGroupBox(0);
    presets->LabelClicked(tile);
    ASSERT_EQ(window->m_pCurrentPostProcessing, tile->m_pPostProcessing);
    EXPECT_EQ(post->CurrentPostProcessing(), tile->m_pPostProcessing);

    auto greyPixels = [] {
        const QSize size = CPostProcessing::GetBufferSize();
        const unsigned short *buffer = CPostProcessing::GetBuffer();
        int grey = 0;
        for (qint64 i = 0; buffer && i < qint64(size.width()) * size.height(); ++i)
            grey += buffer[3 * i] == buffer[3 * i + 1] && buffer[3 * i + 1] == buffer[3 * i + 2];
        return std::pair<int, int>(grey, size.width() * size.height());
    };
    const auto before = greyPixels();
    ASSERT_GT(before.second, 0);
    EXPECT_LT(before.first, before.second);

    // The red channel display: the window recomputes and the stack shows red as grey.
    QTest::mouseClick(post->m_pDeNoiseShowRedButton, Qt::LeftButton);
    EXPECT_EQ(GetProcessingHost()->GetChannelShowMode(), post->GetDeNoiseChannelShowMode());
    ASSERT_NE(post->GetDeNoiseChannelShowMode(), 0);
    const auto after = greyPixels();
    EXPECT_EQ(after.first, after.second);
}

TEST_F(LowerWindowsTest, RawAdjustWindowIsBuiltWhenFirstOpenedAndThenReused)
{
    const QString path = m_home.path() + QStringLiteral("/scene.dng");
    ASSERT_TRUE(TestDng::write(path, 200, 150, [](int x, int y) {
        return std::array<quint16, 3>{quint16(200 * x), quint16(300 * y), 20000};
    }));
    build();
    HDRMainWindow *window = m_window.get();
    EXPECT_EQ(window->findChild<CRawModule *>(), nullptr);
    {
        CapturedOutput quiet;
        window->loadImage(path, true);
    }
    ASSERT_NE(window->m_pExposureSeries, nullptr);
    ASSERT_TRUE(window->m_pRawModuleAct->isEnabled());

    // Each opening: the dialog shows the document's pictures and its zoom
    // keys, computes its previews and is closed with its own button.
    QList<CRawModule *> shown;
    auto openAndClose = [&] {
        auto *poll = new QTimer(window);
        int ticks = 0;
        QObject::connect(poll, &QTimer::timeout, window, [&shown, &ticks, poll] {
            auto *dialog = qobject_cast<CRawModule *>(QApplication::activeModalWidget());
            if (!dialog || dialog->bControlsDisabled || CRawModuleLabel::g_pCalcThread)
                return;
            const bool computed = !dialog->pImage->NeedsCalc() && !dialog->pImage->pixmap().isNull();
            if (!computed && ++ticks < 2000)
                return;
            poll->stop();
            poll->deleteLater();
            shown << dialog;
            EXPECT_TRUE(computed);
            EXPECT_GT(dialog->pExposureSeries->GetNumExposures(), 0);
            EXPECT_EQ(dialog->pImage->findChildren<QShortcut *>().size(), 2);
            QTest::mouseClick(dialog->pCloseButton, Qt::LeftButton);
        });
        poll->start(5);
        CapturedOutput quiet;
        window->m_pRawModuleAct->trigger();
    };
    openAndClose();
    openAndClose();
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[0], shown[1]);
    EXPECT_EQ(window->findChildren<CRawModule *>().size(), 1);
    EXPECT_FALSE(shown[0]->isVisible());
}

} // namespace
