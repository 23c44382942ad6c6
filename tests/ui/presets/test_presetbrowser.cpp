// The preset browser: tiles from the preset folders in their order, the
// layout, the category and search filter, picking a tile, and the shipped
// presets themselves.
#include "presetfixture.h"
#include "ui/widgets/controls.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QMainWindow>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>

#include <memory>

namespace {

TEST_F(PresetBrowser, TilesFollowShippedAddonAndUserOrderWithTheirButtons)
{
    writePreset(shipped("tavinpp_v3_a.ini"), "A", "jpg");
    writePreset(shipped("tavinpp_v3_B.ini"), "B", "jpg");
    writePreset(shipped("TAVINPP_V3_c.INI"), "C", "jpg");
    writePreset(shipped("tavinpp_v2_old.ini"), "Old", "jpg");
    writePreset(host.user + "Addons/settings/myaddon_x.ini", "X", "web");
    writePreset(host.user + "Addons/settings/other_y.ini", "Y", "web");
    writePreset(host.user + "tavinpp_vu_000000.ini", "U", "user");
    host.addons = {{5, QStringLiteral("myaddon_")}, {6, QString()}};

    makeDock();
    ASSERT_EQ(dock->GetPresetCount(), 5);
    QStringList names;
    for (int i = 0; i < 5; ++i)
        names << dock->GetPresetGroupBox(i)->m_pPostProcessing->GetDisplayName();
    EXPECT_EQ(names, (QStringList{"C", "B", "A", "X", "U"}));

    HDRPresetGroupBox *system = dock->GetPresetGroupBox(0);
    HDRPresetGroupBox *addon = dock->GetPresetGroupBox(3);
    HDRPresetGroupBox *user = dock->GetPresetGroupBox(4);
    EXPECT_EQ(system->m_pSaveButton, nullptr);
    EXPECT_EQ(system->m_pDeleteButton, nullptr);
    EXPECT_FALSE(addon->m_bUserPreset);
    EXPECT_TRUE(addon->m_pSaveButton->isHidden());
    EXPECT_TRUE(user->m_bUserPreset);
    for (QPushButton *button : {user->m_pSaveButton, user->m_pRenameButton, user->m_pDeleteButton})
        EXPECT_FALSE(button->isHidden());
    EXPECT_FALSE(user->m_pResetButton->isEnabled());
    EXPECT_EQ(host.fatalCode, 0);
}

TEST_F(PresetBrowser, NoShippedPresetIsFatal)
{
    writePreset(host.user + "tavinpp_vu_000000.ini", "U", "user");
    makeDock();
    EXPECT_EQ(host.fatalCode, -1);
    EXPECT_EQ(host.fatalText, QStringLiteral("No post-processing presets found! Please reinstall..."));
}

TEST_F(PresetBrowser, DamagedOrUnknownPresetGetsAHiddenUncountedTile)
{
    writePreset(shipped("tavinpp_v3_a.ini"), "A", "web");
    QFile bad(shipped("tavinpp_v3_b.ini"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("[General]\nDisplayName=B\nCategory=astro\n\n[Operator_000000]\nKernel=MP_calcPixelNoSuchThing\n");
    bad.close();
    makeDock();
    ASSERT_EQ(dock->GetPresetCount(), 2);
    EXPECT_TRUE(dock->GetPresetGroupBox(1)->m_bMissingOperator);
    EXPECT_FALSE(dock->GetPresetGroupBox(1)->m_bVisible);
    EXPECT_EQ(dock->FilterButton(0)->text(), QStringLiteral("Alle: 1"));
    EXPECT_FALSE(dock->FilterButton(9)->isEnabled());
}

TEST_F(PresetBrowser, FloatingDockLaysOutColumnsDockedOne)
{
    for (int i = 0; i < 5; ++i)
        writePreset(shipped(QStringLiteral("tavinpp_v3_%1.ini").arg(i)), QString::number(i), "jpg");
    makeDock();
    dock->GetPresetGroupBox(0)->setFixedWidth(250);
    for (int i = 1; i < 5; ++i)
        dock->GetPresetGroupBox(i)->setFixedWidth(250);

    auto positions = [this] {
        QList<QPair<int, int>> cells;
        for (int i = 0; i < dock->GetPresetCount(); ++i) {
            const int index = dock->TileGrid()->indexOf(dock->GetPresetGroupBox(i));
            int row = -1, column = -1, rs = 0, cs = 0;
            if (index >= 0)
                dock->TileGrid()->getItemPosition(index, &row, &column, &rs, &cs);
            cells.append({row, column});
        }
        return cells;
    };

    dock->setFloating(true);
    dock->setMaximumWidth(QWIDGETSIZE_MAX);
    dock->setMinimumWidth(0);
    dock->resize(600, 700);
    dock->ReLayout();
    EXPECT_EQ(positions(), (QList<QPair<int, int>>{{0, 0}, {0, 1}, {1, 0}, {1, 1}, {2, 0}}));

    parent.addDockWidget(Qt::LeftDockWidgetArea, dock.get());
    dock->setFloating(false);
    ASSERT_FALSE(dock->isFloating());
    dock->resize(600, 700);
    dock->ReLayout();
    EXPECT_EQ(positions(), (QList<QPair<int, int>>{{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}));
}

TEST_F(PresetBrowser, SearchChecksAllAndMatchesTitleOrTagInAnyCase)
{
    writePreset(shipped("tavinpp_v3_1.ini"), "Nightfall", "sharpen");
    writePreset(shipped("tavinpp_v3_2.ini"), "Stadt", "web", "Night-Sky HDR");
    writePreset(shipped("tavinpp_v3_3.ini"), "Tag", "astro", "Sky");
    writePreset(shipped("tavinpp_v3_4.ini"), "Schärfe", "sharpen", "Schärfe-Licht");
    makeDock();

    EXPECT_EQ(dock->SearchTags(),
              (QStringList{"", "", "Night-Sky HDR", "Night", "Sky", "HDR", "Schärfe-Licht", "Schärfe", "Licht"}));
    EXPECT_EQ(dock->SearchTagComboBox()->count(), 9);
    EXPECT_EQ(dock->SearchTagComboBox()->currentIndex(), 1);

    dock->SelectFilterButton(3);
    EXPECT_EQ(visibleTitles(), (QStringList{"sharpen Nightfall", "sharpen Schärfe"}));

    QTest::keyClicks(dock->SearchLineEdit(), "NIGHT");
    EXPECT_TRUE(dock->IsFilterButtonChecked(0));
    EXPECT_FALSE(dock->IsFilterButtonChecked(3));
    EXPECT_EQ(dock->SearchLineEdit()->text(), QStringLiteral("NIGHT"));
    EXPECT_EQ(visibleTitles(), (QStringList{"sharpen Nightfall", "web Stadt"}));
    EXPECT_EQ(dock->SearchTagComboBox()->currentIndex(), 0);   // no tag in this case

    dock->SearchTagComboBox()->setCurrentIndex(4);              // "Sky"
    EXPECT_EQ(dock->SearchLineEdit()->text(), QStringLiteral("Sky"));
    EXPECT_EQ(visibleTitles(), (QStringList{"web Stadt", "astro Tag"}));

    dock->SelectFilterButton(7);                                // another category empties the search
    EXPECT_TRUE(dock->SearchLineEdit()->text().isEmpty());
    EXPECT_EQ(dock->SearchTagComboBox()->currentIndex(), 1);
}

TEST_F(PresetBrowser, ButtonsCountPresetsAndDisableEmptyCategories)
{
    for (int i = 0; i < 57; ++i)
        writePreset(shipped(QStringLiteral("tavinpp_v3_%1.ini").arg(i, 2, 10, QLatin1Char('0'))),
                    QString::number(i), i < 50 ? "jpg" : "web");
    makeDock();
    EXPECT_EQ(dock->FilterButton(0)->text(), QStringLiteral("Alle: 57"));
    EXPECT_EQ(dock->FilterButton(4)->text(), QStringLiteral("APS-C: 50"));
    EXPECT_EQ(dock->FilterButton(7)->text(), QStringLiteral("Web: 7"));
    EXPECT_EQ(dock->FilterButton(9)->text(), QStringLiteral("Astronomie"));
    EXPECT_FALSE(dock->FilterButton(9)->isEnabled());
    EXPECT_FALSE(dock->FilterButton(10)->isEnabled());
    EXPECT_TRUE(dock->FilterButton(0)->isEnabled());
    EXPECT_TRUE(dock->FilterButton(4)->isEnabled());
    EXPECT_EQ(dock->GetCategoryName(11), QString());
    EXPECT_FALSE(dock->IsFilterButtonChecked(-1));
}

TEST_F(PresetBrowser, ClickingAThumbnailAppliesItOnceAndHighlightsOnlyIt)
{
    writePreset(shipped("tavinpp_v3_1.ini"), "Eins", "jpg");
    writePreset(shipped("tavinpp_v3_2.ini"), "Zwei", "jpg");
    makeDock();
    HDRPresetGroupBox *first = dock->GetPresetGroupBox(0);
    HDRPresetGroupBox *second = dock->GetPresetGroupBox(1);
    first->SetLabelHighlight(true);

    QSignalSpy spy(dock.get(), qOverload<CPostProcessing *, HDRPresetGroupBox *>(
                                   &HDRPresetsDockWidget::updatePostProcessing));
    QTest::mouseClick(second->m_pLabel, Qt::LeftButton);
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy[0][1].value<HDRPresetGroupBox *>(), second);
    ASSERT_EQ(parent.applied.size(), 1);
    EXPECT_EQ(parent.applied[0].first, second->m_pPostProcessing);
    EXPECT_FALSE(first->m_pLabel->IsChecked());
    EXPECT_TRUE(second->m_pLabel->IsChecked());
    EXPECT_EQ(dock->GetSelectedPresetGroupBox(), second);

    QTest::mouseClick(second->m_pLabel, Qt::LeftButton);       // a highlighted one stays highlighted
    EXPECT_EQ(spy.count(), 2);
    EXPECT_TRUE(second->m_pLabel->IsChecked());
}

// Answers from the shipped translation sources of one locale.
class CatalogueTranslator : public QTranslator
{
public:
    explicit CatalogueTranslator(const QString &locale)
    {
        ok = load(QStringLiteral(TAVINOR_OUTPUT_DIR "/translations/brelmont_") + locale);
    }
    bool ok = false;
};

TEST_F(PresetBrowser, IsoTitlesAreFoundByTheButtonLabelInEachLanguage)
{
    writePreset(shipped("tavinpp_v3_iso.ini"), "ISO 800", "percent");
    writePreset(shipped("tavinpp_v3_x.ini"), "ISO 800", "sharpen");
    for (const char *locale : {"de_DE", "en_GB"}) {
        SCOPED_TRACE(locale);
        CatalogueTranslator translator{QString::fromLatin1(locale)};
        ASSERT_TRUE(translator.ok);
        QCoreApplication::installTranslator(&translator);
        makeDock();
        HDRPresetGroupBox *tile = dock->GetPresetGroupBoxByTitle(dock->GetCategoryName(2) + " ISO 800");
        ASSERT_NE(tile, nullptr);
        EXPECT_EQ(tile->m_pPostProcessing->GetCategory(), QStringLiteral("percent"));
        EXPECT_EQ(dock->GetPresetGroupBoxByTitle((dock->GetCategoryName(2) + " ISO 800").toUpper()), nullptr);
        dock.reset();
        QCoreApplication::removeTranslator(&translator);
    }
}

// Every shipped preset loads whole, names only kernels of the catalogue, and
// keeps clear of the keys and names the finishing panels use.
TEST(ShippedPresets, LoadWithoutRefusalOrMissingOperator)
{
    QFile xml(QStringLiteral(TAVINOR_OPERATORS_XML));
    ASSERT_TRUE(xml.open(QIODevice::ReadOnly));
    const QString catalogue = QString::fromUtf8(xml.readAll());

    const QDir dir(QStringLiteral(TAVINOR_OUTPUT_DIR "/settings"));
    const QStringList files = dir.entryList({QStringLiteral("tavinpp_v3_*.ini")}, QDir::Files, QDir::Name);
    ASSERT_GE(files.size(), 10);
    QSet<QString> categories;
    for (const QString &name : files) {
        SCOPED_TRACE(name.toStdString());
        CPostProcessing preset;
        preset.SetSettingsPath(dir.filePath(name));
        EXPECT_TRUE(preset.FromSettings()) << preset.GetLastPresetError().toStdString();
        EXPECT_FALSE(preset.WasLastPresetRefused());
        EXPECT_FALSE(preset.m_vecOperators.isEmpty());
        if (name.contains(QRegularExpression(QStringLiteral("^tavinpp_v3_s\\d\\d_")))) {
            EXPECT_NE(preset.GetCategory(), QStringLiteral("percent"));
            EXPECT_NE(preset.GetCategory(), QStringLiteral("sharpen"));
            EXPECT_FALSE(preset.GetDisplayName().contains(QRegularExpression(QStringLiteral("^ISO \\d"))));
            categories.insert(preset.GetCategory());
        }
        for (const SOperator &op : preset.m_vecOperators) {
            EXPECT_TRUE(catalogue.contains(QStringLiteral("kernel=\"%1\"").arg(op.strKernel))) << op.strKernel.toStdString();
        }
    }
    // The sensor sizes ("jpg", "raw") hold the presets the build makes from the
    // ISO ladder; the effect presets fill the categories of uses.
    for (const char *category : {"mobile", "web", "nightshot", "astro"})
        EXPECT_TRUE(categories.contains(QLatin1String(category))) << category;
}

} // namespace

