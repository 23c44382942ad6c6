// What the selective painter's classes release when they go: the painter's
// two buffers in order, the thumbnails' shared buffers once, and a selector
// whose thumbnail list outgrew its inline places.
#include "painter_fixture.h"

#include "painter/MP_paintertools.h"
#include "temporaryhome.h"
#include "ui/painter/selectivepainter.h"
#include "ui/painter/sepa_painter.h"
#include "ui/painter/sepa_selector.h"

#include <QTimer>

namespace {

TEST(Teardown, PainterReleasesBrushBitmapThenDestinationAndNothingWhenEmpty)
{
    TemporaryHome home;
    FileBatchHost host;
    host.SetPicture(160, 120);
    CSelectivePainter dialog(nullptr, false);
    QString filled, empty, afterExit;
    QTimer::singleShot(0, &dialog, [&] {
        auto *painter = new CSePa_Painter(&dialog);
        painter->tInit();
        painter->SetActive(CSePa_Painter::eADD);
        painter->GenerateBrush(QPoint(10, 10), QPoint(10, 10));
        {
            StdoutCapture out;
            delete painter;
            filled = out.Take();
        }
        painter = new CSePa_Painter(&dialog);
        {
            StdoutCapture out;
            delete painter;
            empty = out.Take();
        }
        painter = new CSePa_Painter(&dialog);
        painter->tInit();
        painter->Exit();
        {
            StdoutCapture out;
            delete painter;
            afterExit = out.Take();
        }
        dialog.OnClose();
    });
    dialog.Show();
    EXPECT_EQ(filled, QStringLiteral("CGrowingBuffer::Destroy-> %1\nCGrowingBuffer::Destroy-> %2\n")
                          .arg(MP_SP_BRUSH_SIDE * MP_SP_BRUSH_SIDE)
                          .arg(160 * 120 * 3));
    EXPECT_TRUE(empty.isEmpty()) << empty.toStdString();
    EXPECT_TRUE(afterExit.isEmpty()) << afterExit.toStdString();
}

TEST(Teardown, TheFirstThumbnailToGoReleasesTheSharedBuffers)
{
    std::vector<CSePa_TextureThumbnail *> thumbnails;
    for (int i = 0; i < 3; ++i)
        thumbnails.push_back(new CSePa_TextureThumbnail(false));
    CSePa_Thumbnail::sARGB32BUFFER.Create(10, 10);
    CSePa_Thumbnail::sRGB48BUFFER.Create(10, 10);
    StdoutCapture out;
    for (CSePa_TextureThumbnail *t : thumbnails)
        delete t;
    EXPECT_EQ(out.Take(), QStringLiteral("CGrowingBuffer::Destroy-> 100\nCGrowingBuffer::Destroy-> 300\n"));
    EXPECT_EQ(CSePa_Thumbnail::sARGB32BUFFER.Width(), 0);
    EXPECT_FALSE(CSePa_Thumbnail::sRGB48BUFFER.HasData());
}

TEST(Teardown, SelectorsOfAnySizeDeleteEachThumbnailOnce)
{
    TemporaryHome home;
    FileBatchHost widgets;
    // 256 thumbnails fit the list's inline places; 300 move it to the heap.
    for (const auto [rows, columns] : {std::pair{16, 16}, std::pair{15, 20}}) {
        SCOPED_TRACE(rows * columns);
        auto *selector = new CSePa_Selector(nullptr, rows, columns);
        selector->Init(805);
        ASSERT_EQ(selector->ThumbnailCount(), rows * columns);
        EXPECT_TRUE(selector->Thumbnail(5)->Param().bSelected);
        EXPECT_TRUE(selector->Thumbnail(63)->isEnabled());
        EXPECT_FALSE(selector->Thumbnail(64)->isEnabled()) << "beyond the 64 user slots";
        int destroyed = 0;
        for (int k = 0; k < selector->ThumbnailCount(); ++k) {
            CSePa_TextureThumbnail *t = selector->Thumbnail(k);
            EXPECT_NE(t->parent(), nullptr) << "the grid owns it";
            QObject::connect(t, &QObject::destroyed, [&destroyed] { ++destroyed; });
        }
        delete selector;
        EXPECT_EQ(destroyed, rows * columns);
    }
}

} // namespace
