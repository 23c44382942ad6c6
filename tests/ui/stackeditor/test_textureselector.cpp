// The texture selector: grid choice, grid sizes and choosing a slot.
#include "pickerfixture.h"

#include "ui/stackeditor/textureselector.h"
#include "ui/widgets/hdrslider.h"

#include "MP_runtime.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cstring>

TEST(TextureSelector, SmallestGridThatHoldsTheRange)
{
    CTextureSelector selector(nullptr);
    const struct {
        int count, columns, rows;
    } cases[] = {{3, 3, 1}, {4, 4, 1}, {11, 4, 3}, {12, 4, 3}, {46, 10, 5}, {50, 10, 5}, {80, 10, 5}};
    for (const auto &c : cases) {
        selector.Prepare(0, c.count - 1, 0);
        EXPECT_EQ(selector.GetGridData().GetNumX(), c.columns) << c.count;
        EXPECT_EQ(selector.GetGridData().GetNumY(), c.rows) << c.count;
    }
}

TEST(TextureSelector, GridFitsTheAvailableArea)
{
    SGridData grid;
    grid.Set(10, 5, 5, QSize(1344, 840));
    EXPECT_EQ(grid.m_iThumbnailSize, 124);
    EXPECT_EQ(grid.GetGridSize(), QSize(10 * 134, 5 * 134));
    grid.Set(12, 7, 5, QSize(1344, 840)); // at most 10 x 5
    EXPECT_EQ(grid.MaxThumbnails(), 50);
    grid.Set(10, 5, 5, QSize(50, 50)); // too small: nothing fits
    EXPECT_EQ(grid.MaxThumbnails(), 0);
}

TEST(TextureSelector, RangeOutsideTheTableOpensNothing)
{
    CTextureSelector selector(nullptr);
    HDRSlider slider(nullptr, QStringLiteral("l"), QStringLiteral("r"), 1020, 1030);
    slider.SetValueInt(1025);
    bool opened = false;
    QTimer::singleShot(0, [&] {
        opened = selector.isVisible();
        selector.reject();
    });
    EXPECT_EQ(selector.Show(&slider), 1025);
    QCoreApplication::processEvents();
    EXPECT_FALSE(opened);
}

TEST(TextureSelector, PressingAThumbnailChoosesItsSlot)
{
    const int first = 900, chosen = 902;
    for (int slot = first; slot <= chosen; ++slot) {
        ASSERT_EQ(MP_UI_AllocTextureData(slot, 4, 4, 6, 0), 0);
        std::memset(MP_UI_GetTexturePointer(slot), 0x40, 4 * 4 * 6);
    }
    CTextureSelector selector(nullptr);
    HDRSlider slider(nullptr, QStringLiteral("l"), QStringLiteral("r"), first, first + 4);
    slider.SetValueInt(first);
    bool enabledEmpty = true;
    QTimer::singleShot(0, [&] {
        // Slots without data show disabled buttons.
        enabledEmpty = selector.Button(0, 4)->isEnabled();
        QTest::mousePress(selector.Button(0, chosen - first), Qt::LeftButton);
    });
    EXPECT_EQ(selector.Show(&slider), chosen);
    EXPECT_FALSE(enabledEmpty);
    for (int slot = first; slot <= chosen; ++slot)
        MP_UI_FreeTextureData(slot);
}
