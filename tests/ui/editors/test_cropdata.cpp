// The crop settings, the outcome record, the aspect presets and the list texts.
#include "ui/editors/cropdata.h"
#include "ui/editors/cropwindow.h"

#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

namespace {

TEST(CropData, NewRecordsHoldTheDefaults)
{
    const SCropData data;
    EXPECT_FALSE(data.bCropUsed);
    EXPECT_TRUE(data.bTextBottom);
    EXPECT_FALSE(data.bTextBackground);
    EXPECT_FALSE(data.bShowCenter);
    EXPECT_TRUE(data.bSpiralFrames);
    EXPECT_FLOAT_EQ(data.fAspectRatio, -1.0f);
    EXPECT_FLOAT_EQ(data.fHelperRatio, -1.0f);
    EXPECT_EQ(data.iHelperType, 0);
    EXPECT_EQ(data.iTextSize, 1);
    EXPECT_TRUE(data.strText.isEmpty());
    EXPECT_EQ(data.strFont, QStringLiteral("Arial"));
    EXPECT_FLOAT_EQ(data.rcSelection.Left(), 0.0f);
    EXPECT_FLOAT_EQ(data.rcSelection.Top(), 0.0f);
    EXPECT_FLOAT_EQ(data.rcSelection.Right(), 1.0f);
    EXPECT_FLOAT_EQ(data.rcSelection.Bottom(), 1.0f);

    SCropResult result;
    EXPECT_TRUE(result.bRejected);
    result.bRejected = false;
    result.sCropData.strText = QStringLiteral("x");
    result.sCropData.rcSelection.Set(0.2f, 0.2f, 0.5f, 0.5f);
    result.Reset();
    EXPECT_TRUE(result.bRejected);
    EXPECT_TRUE(result.sCropData.strText.isEmpty());
    EXPECT_FLOAT_EQ(result.sCropData.rcSelection.Right(), 1.0f);
}

struct PresetCase {
    int preset;
    float a, b, ratio;
};

TEST(AspectRatio, PresetsStoreTheirValues)
{
    const PresetCase cases[] = {
        {0, 1.0f, 1.0f, -1.0f},          {2, 1.0f, 1.0f, 1.0f},       {3, 10.0f, 7.0f, 10.0f / 7.0f},
        {38, 29.7f, 21.0f, 29.7f / 21.0f}, {64, 16.0f, 9.0f, 1.77778f}, {71, 16.0f, 25.0f, 0.64f},
    };
    for (const PresetCase &c : cases) {
        CAspectRatio aspect;
        aspect.Set(CAspectRatio::ERatios(c.preset));
        EXPECT_EQ(aspect.eRatio, c.preset);
        EXPECT_FLOAT_EQ(aspect.GetValue(0), c.a) << c.preset;
        EXPECT_FLOAT_EQ(aspect.GetValue(1), c.b) << c.preset;
        EXPECT_NEAR(aspect.Ratio(), c.ratio, 1e-4f) << c.preset;
    }
}

TEST(AspectRatio, ImageRatioAndOutOfRangePreset)
{
    CAspectRatio aspect;
    aspect.Set(CAspectRatio::eIMAGE);
    EXPECT_FLOAT_EQ(aspect.Ratio(), 1.0f);
    aspect.SetFixedAB(1.5f, 1.0f);
    aspect.Set(CAspectRatio::eIMAGE);
    EXPECT_FLOAT_EQ(aspect.Ratio(), 1.5f);
    aspect.SetFixedAB(1.0f, 1.333f);
    aspect.Set(CAspectRatio::eIMAGE);
    EXPECT_NEAR(aspect.Ratio(), 0.75f, 1e-3f);

    aspect.Set(CAspectRatio::eMONITOR_16_9);
    aspect.Set(CAspectRatio::ERatios(72));
    EXPECT_EQ(aspect.eRatio, CAspectRatio::eMONITOR_16_9);
    EXPECT_FLOAT_EQ(aspect.GetValue(0), -1.0f);
    EXPECT_FLOAT_EQ(aspect.GetValue(1), -1.0f);
    EXPECT_FLOAT_EQ(aspect.Ratio(), -1.0f);
}

TEST(AspectRatio, ValuesAreClampedAndIndicesChecked)
{
    CAspectRatio aspect;
    aspect.Set(CAspectRatio::eUSER);
    aspect.SetValue(0, 0.5f);
    EXPECT_FLOAT_EQ(aspect.GetValue(0), 1.0f);
    aspect.SetValue(1, 5000.0f);
    EXPECT_FLOAT_EQ(aspect.GetValue(1), 999.99f);
    aspect.SetValue(2, 7.0f);
    EXPECT_FLOAT_EQ(aspect.GetValue(0), 1.0f);
    EXPECT_FLOAT_EQ(aspect.GetValue(1), 999.99f);
    EXPECT_FLOAT_EQ(aspect.GetValue(2), -1.0f);

    for (int preset = 0; preset < CAspectRatio::iNUM_PRESETS; ++preset) {
        aspect.Set(CAspectRatio::ERatios(preset));
        EXPECT_EQ(aspect.InputAvailable(), preset > 1) << preset;
    }
}

TEST(AspectRatio, DescriptionsJoinTheirPieces)
{
    const QString sep = CCropWindow::strDESC_SEPARATOR;
    EXPECT_EQ(sep, QStringLiteral("___SPACE___"));
    EXPECT_EQ(CCropWindow::pstrASPECT_ITEM_DESC[0], QStringLiteral("ItemDesc_Aspect_Free"));
    EXPECT_EQ(CCropWindow::pstrASPECT_ITEM_DESC[3], QStringLiteral("ItemDesc_Aspect_Foto") + sep + "(10 x 7)");
    EXPECT_EQ(CCropWindow::pstrASPECT_ITEM_DESC[20],
              QStringLiteral("ItemDesc_Aspect_Mittelformat_Kleinst") + sep + "(hoch)");
    EXPECT_EQ(CCropWindow::pstrASPECT_ITEM_DESC[57],
              QStringLiteral("ItemDesc_Aspect_Monitor") + sep + "2:3" + sep + "(hoch)");
    EXPECT_EQ(CCropWindow::pstrASPECT_ITEM_DESC[4], QStringLiteral("ItemDesc_Aspect_Foto") + sep + "(7 x 10)");
    // Key alone: no size text and no upright mark.
    for (int preset : {0, 1, 2, 19, 21, 22, 24, 26, 28, 29, 30, 38, 40, 42, 44, 46, 48, 50, 52, 54})
        EXPECT_FALSE(CCropWindow::pstrASPECT_ITEM_DESC[preset].contains(sep)) << preset;
    for (int i = 0; i < CAspectRatio::iNUM_PRESETS; ++i)
        EXPECT_EQ(CCropWindow::peASPECT_ITEM_RATIO[i], i);
}

// Answers every text of the dialog's context with a marked form of its own.
class MarkingTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (QLatin1String(context) != QLatin1String("CCropWindow"))
            return QString();
        const QString text = QString::fromLatin1(source);
        if (text == QLatin1String("ItemDesc_Aspect_Monitor"))
            return QStringLiteral("Screen");
        if (text == QLatin1String("(hoch)"))
            return QStringLiteral("(upright)");
        return QString();
    }
};

TEST(AspectRatio, ListTextTranslatesEachPiece)
{
    EXPECT_EQ(CCropWindow::sAspectItemText(CAspectRatio::eMONITOR_2_3), QStringLiteral("ItemDesc_Aspect_Monitor 2:3 (hoch)"));
    MarkingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    EXPECT_EQ(CCropWindow::sAspectItemText(CAspectRatio::eMONITOR_2_3), QStringLiteral("Screen 2:3 (upright)"));
    EXPECT_EQ(CCropWindow::sAspectItemText(CAspectRatio::eMONITOR_16_9), QStringLiteral("Screen 16:9"));
    QCoreApplication::removeTranslator(&translator);
}

} // namespace
