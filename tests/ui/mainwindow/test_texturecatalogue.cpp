// The built-in texture catalogue: which families and filled a run reads,
// once per run, and what a damaged texture file leaves in its slot.
#include "mainwindowfixture.h"

#include "MP_calc.h"
#include "MP_runtime.h"

#include <QFile>
#include <QImage>

#include <set>

namespace {

class TextureCatalogueTest : public MainWindowTest
{
protected:
    void SetUp() override
    {
        MainWindowTest::SetUp();
        build();
        // A clean table: no data, nothing needed.
        MP_UI_FreeTexturesData();
        MP_UI_InitTexturesData();
        m_iKernelOutput = MP_UI_GetShowExecuteKernelOutput();
    }
    void TearDown() override
    {
        MP_UI_SetShowExecuteKernelOutput(m_iKernelOutput);
        MP_UI_FreeTexturesData();
        MP_UI_InitTexturesData();
        MainWindowTest::TearDown();
    }

    // Runs the catalogue; returns what it printed.
    QStringList run()
    {
        CapturedOutput output;
        m_window->LoadAllTexturesIfNeeded();
        QStringList lines = output.lines();
        lines.removeAll(QString());
        return lines;
    }

    std::set<int> filledSlots() const
    {
        std::set<int> filled;
        for (int slot = 0; slot < MP_TEXTURE_SLOTS; ++slot)
            if (MP_UI_GetTexturePointer(slot))
                filled.insert(slot);
        return filled;
    }

    // A uniform picture as a texture file of the per-user "textures/" folder.
    void writePicture(const QString &name, QRgb colour)
    {
        ASSERT_TRUE(QDir().mkpath(userFolder() + QStringLiteral("textures")));
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(colour);
        ASSERT_TRUE(image.save(userFolder() + QStringLiteral("textures/") + name, "JPG", 100));
    }

    int m_iKernelOutput = 0;
};

std::set<int> grainSlots()
{
    std::set<int> filled;
    for (int slot = 900; slot <= 917; ++slot)
        filled.insert(slot);
    return filled;
}

TEST_F(TextureCatalogueTest, WithoutAddonsOnlyTheGrainIsLoadedOnce)
{
    MP_UI_SetShowExecuteKernelOutput(1);
    // A record that declares 2d textures but was not accepted opens nothing.
    m_window->m_sAddon[5].bTextures2d = true;
    m_window->m_sAddon[6].bValid = true;
    m_window->m_sAddon[6].bTextures3d = true;
    const QStringList first = run();
    EXPECT_EQ(filledSlots(), grainSlots());
    EXPECT_DOUBLE_EQ(MP_UI_GetTextureMemory(), 442368.0);
    ASSERT_EQ(first.size(), 1) << first.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(first[0].endsWith(QStringLiteral(" ms - LoadAllTextures - Texture Memory: 0.421875 MB")))
        << first[0].toStdString();
    EXPECT_TRUE(m_window->m_bAllTexturesLoaded);

    EXPECT_TRUE(run().isEmpty());
    // Freeing the textures lets a later call load again.
    m_window->FreeAllTextures();
    EXPECT_FALSE(m_window->m_bAllTexturesLoaded);
    MP_UI_SetShowExecuteKernelOutput(0);
    EXPECT_TRUE(run().isEmpty());
    EXPECT_EQ(filledSlots(), grainSlots());
}

TEST_F(TextureCatalogueTest, TwoDimensionalGateReadsOnlyItsFixedSlotsWhenNothingElseIsNeeded)
{
    m_window->m_sAddon[0].bValid = true;
    m_window->m_sAddon[0].bTextures2d = true;
    run();
    std::set<int> expected = grainSlots();
    expected.insert({2, 3, 40, 41, 42, 43, 44, 45});
    EXPECT_EQ(filledSlots(), expected);
    EXPECT_EQ(MP_UI_GetTextureSizeX(2), 993);
    EXPECT_EQ(MP_UI_GetTextureSizeY(40), 128);
}

TEST_F(TextureCatalogueTest, LaterFamilyReplacesTheSharedPaperSlots)
{
    for (int i = 1; i <= 7; ++i) {
        writePicture(QStringLiteral("2d_paper%1.jpg").arg(i, 2, 10, QLatin1Char('0')), qRgb(250, 0, 0));
        writePicture(QStringLiteral("an_paper%1.jpg").arg(i, 2, 10, QLatin1Char('0')), qRgb(0, 0, 250));
    }
    for (int slot = 18; slot <= 24; ++slot)
        MP_UI_SetTextureNeeded(slot, 1);
    m_window->m_sAddon[3].bValid = true;
    m_window->m_sAddon[3].bTextures2d = true;
    m_window->m_sAddon[9].bValid = true;
    m_window->m_sAddon[9].bTexturesAn = true;
    run();
    for (int slot = 18; slot <= 24; ++slot) {
        // Reduced to 8-bit RGB: the an_paper blue.
        ASSERT_EQ(MP_UI_GetTextureItemsize(slot), 3) << slot;
        const auto *pixel = static_cast<const unsigned char *>(MP_UI_GetTexturePointer(slot));
        ASSERT_NE(pixel, nullptr);
        EXPECT_LT(pixel[0], 30) << slot;
        EXPECT_GT(pixel[2], 220) << slot;
    }
}

TEST_F(TextureCatalogueTest, RawFileOfTheWrongSizeLeavesItsSlotZero)
{
    const qint64 bytes = 64 * 64 * 6;
    ASSERT_TRUE(QDir().mkpath(userFolder() + QStringLiteral("textures")));
    for (qint64 delta : {qint64(-1), qint64(1), qint64(0)}) {
        MP_UI_FreeTexturesData();
        m_window->FreeAllTextures();
        QFile file(userFolder() + QStringLiteral("textures/gr_grain01.dat"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(QByteArray(bytes + delta, char(0x55)));
        file.close();
        run();
        const auto *data = static_cast<const unsigned char *>(MP_UI_GetTexturePointer(900));
        ASSERT_NE(data, nullptr) << delta;
        const bool zero = std::all_of(data, data + bytes, [](unsigned char b) { return b == 0; });
        EXPECT_EQ(zero, delta != 0) << delta;
        if (delta == 0)
            EXPECT_EQ(data[bytes - 1], 0x55);
    }
}

} // namespace
