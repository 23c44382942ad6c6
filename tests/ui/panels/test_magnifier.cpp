// The magnifier: which image columns and rows its picture shows in both
// views, at the edges and for narrow images; when it keeps its picture; and
// the lock shortcut.
#include "dockfixture.h"

#include "ui/panels/radarlabel.h"
#include "ui/widgets/collapsible.h"

#include "MP_calc.h"

#include <QLabel>
#include <QPixmap>
#include <QTest>
#include <QTranslator>

#include <vector>

namespace {

// Master and result whose pixels tell where they come from: red and green
// carry the column, green's high bit the picture (set for the result), blue
// the row modulo 256 (high bytes of the 16-bit samples).
std::vector<unsigned short> CodedImage(int width, int height, bool result)
{
    std::vector<unsigned short> image(size_t(width) * size_t(height) * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            unsigned short *p = &image[(size_t(y) * size_t(width) + size_t(x)) * 3];
            p[0] = (unsigned short)((x % 256) << 8);
            p[1] = (unsigned short)(((x / 256) | (result ? 0x80 : 0)) << 8);
            p[2] = (unsigned short)((y % 256) << 8);
        }
    return image;
}

class MagnifierHost : public FakeMainWindow
{
public:
    const unsigned short *GetActualMasterBuffer(int *w, int *h) const override
    {
        *w = masterW;
        *h = masterH;
        return master.empty() ? nullptr : master.data();
    }
    const unsigned short *GetActualPPBuffer(int *w, int *h) const override
    {
        *w = resultW;
        *h = resultH;
        return result.empty() ? nullptr : result.data();
    }
    QLabel *PreviewImageLabel() const override { return preview; }

    void setImages(int width, int height)
    {
        masterW = resultW = width;
        masterH = resultH = height;
        master = CodedImage(width, height, false);
        result = CodedImage(width, height, true);
    }

    std::vector<unsigned short> master, result;
    int masterW = 0, masterH = 0, resultW = 0, resultH = 0;
    QLabel *preview = nullptr;
};

class MagnifierTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        host.userFolder = home.path() + QStringLiteral("/Tavinor/");
        host.preview = &preview;
        dock = std::make_unique<HDRPostProcessingDockWidget>(QStringLiteral("Expertenmodus"), nullptr);
    }

    QImage picture() const
    {
        const QPixmap pixmap = dock->m_pRadarLabel->pixmap();
        return pixmap.isNull() ? QImage() : pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    }

    // Checks the picture's inner pixels (the border and the middle column
    // are shaded, the locked frame is 3 wide) against the first image column
    // and row of the view.
    void expectView(int mode, int width, int firstColumn, int firstRow, const std::string &what, int inset = 1)
    {
        const QImage img = picture();
        ASSERT_EQ(img.size(), QSize(262, 196)) << what;
        int wrong = 0;
        for (int j = inset; j < 262 - inset && wrong < 3; ++j) {
            if (j == 131)
                continue;
            const bool right = j > 131;
            const int column = firstColumn + (mode == 1 && right ? j - 131 : j);
            for (int i = inset; i < 196 - inset; ++i) {
                const QRgb p = img.pixel(j, i);
                QRgb want = qRgb(0, 0, 0);
                if (column >= 0 && column < width)
                    want = qRgb(column % 256, (column / 256) | (right ? 0x80 : 0), (firstRow + i) % 256);
                if (p != want) {
                    ADD_FAILURE() << what << ": pixel (" << j << ", " << i << ") " << std::hex << p << " != " << want;
                    ++wrong;
                    break;
                }
            }
        }
    }

    TemporaryHome home;
    MagnifierHost host;
    QLabel preview;
    std::unique_ptr<HDRPostProcessingDockWidget> dock;
};

TEST_F(MagnifierTest, PanelIsBuiltAtRest)
{
    EXPECT_EQ(dock->m_pRadarLabel->size(), QSize(262, 196));
    EXPECT_EQ(dock->m_iRadarMode, 0);
    EXPECT_FALSE(dock->m_bRadarLocked);
    EXPECT_EQ(dock->m_fRadarActualX, 0.5f);
    EXPECT_EQ(dock->m_fRadarLastY, 0.5f);
}

TEST_F(MagnifierTest, ViewsShowTheirColumnsAndRows)
{
    struct Case {
        const char *what;
        int width, height;
        float x, y;
        int mode;
        int firstColumn, firstRow;
    };
    const Case cases[] = {
        {"centre, split", 1000, 800, -1.0f, -1.0f, 0, 369, 302},
        {"centre, side by side", 1000, 800, -1.0f, -1.0f, 1, 434, 302},
        {"left edge, split", 1000, 800, 0.0f, 0.5f, 0, 0, 302},
        {"left edge, side by side", 1000, 800, 0.0f, 0.5f, 1, 0, 302},
        {"right edge, split", 1000, 800, 1.0f, 0.5f, 0, 1000 - 262, 302},
        {"right edge, side by side", 1000, 800, 1.0f, 0.5f, 1, 1000 - 131, 302},
        {"bottom edge", 1000, 800, 0.5f, 1.0f, 0, 369, 800 - 196},
        {"narrow image", 200, 800, 0.5f, 0.5f, 0, -62, 302},
    };
    for (const Case &c : cases) {
        host.setImages(c.width, c.height);
        dock->ResetRadarLabel();
        if (c.mode == 1)
            QTest::mouseClick(dock->m_pRadarLabel, Qt::LeftButton); // switches the view and repaints
        dock->UpdateRadarLabel(c.x, c.y);
        EXPECT_EQ(dock->m_iRadarMode, c.mode) << c.what;
        expectView(c.mode, c.width, c.firstColumn, c.firstRow, c.what);
    }
    // The narrow image's first 62 columns are black, the next one is not.
    EXPECT_EQ(picture().pixel(61, 50), qRgb(0, 0, 0));
    EXPECT_EQ(picture().pixel(62, 50), qRgb(0, 0, 50 + 302 - 256));
}

TEST_F(MagnifierTest, KeepsItsPictureWithoutTwoImagesOfOneSize)
{
    host.setImages(1000, 800);
    dock->UpdateRadarLabel(-1.0f, -1.0f);
    const QImage before = picture();
    ASSERT_FALSE(before.isNull());

    // A master of another size would be read with the result's size.
    host.master = CodedImage(500, 400, false);
    host.masterW = 500;
    host.masterH = 400;
    dock->UpdateRadarLabel(0.2f, 0.2f);
    EXPECT_EQ(picture(), before);
    EXPECT_EQ(dock->m_fRadarLastX, 0.2f);

    host.result.clear();
    host.setImages(1000, 800);
    host.result.clear();
    dock->UpdateRadarLabel(0.8f, 0.8f);
    EXPECT_EQ(picture(), before);

    // Clearing shows the empty picture whatever the images.
    dock->ClearRadarLabel();
    EXPECT_EQ(picture().size(), QSize(262, 196));
    EXPECT_NE(picture(), before);
}

TEST_F(MagnifierTest, LockHoldsThePointOnlyOverThePreviewOfAVisibleDock)
{
    host.setImages(1000, 800);
    dock->UpdateRadarLabel(0.3f, 0.4f);

    // Hidden dock, or pointer elsewhere: nothing.
    preview.setAttribute(Qt::WA_UnderMouse, true);
    dock->OnRadarLock();
    EXPECT_FALSE(dock->m_bRadarLocked);
    dock->show();
    preview.setAttribute(Qt::WA_UnderMouse, false);
    dock->OnRadarLock();
    EXPECT_FALSE(dock->m_bRadarLocked);

    preview.setAttribute(Qt::WA_UnderMouse, true);
    dock->OnRadarLock();
    ASSERT_TRUE(dock->m_bRadarLocked);
    // The dashed frame: (column + row) mod 8 below 4 on the three outer lines.
    const QRgb frame = 0xFF000000u | QRgb(MP_UI_GetLineColor(3));
    EXPECT_EQ(picture().pixel(0, 0), frame);
    EXPECT_EQ(picture().pixel(2, 1), frame);
    EXPECT_NE(picture().pixel(5, 0), frame);

    // Pointer moves only change the last position while locked.
    dock->UpdateRadarLabel(0.9f, 0.9f);
    EXPECT_EQ(dock->m_fRadarActualX, 0.3f);
    EXPECT_EQ(dock->m_fRadarLastX, 0.9f);
    expectView(0, 1000, int(1000 * 0.3f - 131), int(800 * 0.4f - 98), "locked", 3);

    // Unlocking moves to the last position the pointer reported...
    dock->OnRadarLock();
    EXPECT_FALSE(dock->m_bRadarLocked);
    EXPECT_EQ(dock->m_fRadarActualX, 0.9f);
    // ...but a repaint request in between (-1, -1) keeps the point.
    dock->OnRadarLock();
    dock->UpdateRadarLabel(-1.0f, -1.0f);
    dock->OnRadarLock();
    EXPECT_EQ(dock->m_fRadarActualX, 0.9f);
    EXPECT_EQ(dock->m_fRadarLastX, -1.0f);
}

// A translation of the magnifier's tooltip with its place marker.
class TooltipTranslator : public QTranslator
{
public:
    QString translate(const char *, const char *source, const char *, int) const override
    {
        return QLatin1String(source) == QLatin1String("tooltip Radar groupBox") ? QStringLiteral("Halten mit %1")
                                                                                : QString();
    }
    bool isEmpty() const override { return false; }
};

TEST_F(MagnifierTest, TooltipNamesTheLockKey)
{
    dock->UpdateRadarTooltip(QStringLiteral("F9"));
    EXPECT_EQ(dock->m_pRadarGroupBox->toolTip(), QStringLiteral("<H3><p>tooltip Radar groupBox</p></H3><p></p>"));
    TooltipTranslator translator;
    QCoreApplication::installTranslator(&translator);
    dock->UpdateRadarTooltip(QStringLiteral("F9"));
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(dock->m_pRadarGroupBox->toolTip(), QStringLiteral("<H3><p>Halten mit F9</p></H3><p></p>"));
}

} // namespace
