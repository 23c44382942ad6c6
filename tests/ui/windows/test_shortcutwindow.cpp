// The shortcut list window: the key texts, the page built from a registry,
// and the page with the shipped translations.
#include "ui/shell/shortcuthelper.h"
#include "ui/windows/shortcutwindow.h"

#include <QCoreApplication>
#include <QKeySequence>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>

namespace {

TEST(ShortcutKeyText, ModifiersLoseTheirPlusAndKeysShowTheirNames)
{
    const struct {
        const char *portable, *shown;
    } cases[] = {
        {"Ctrl+Shift+PgUp", "KEY_Ctrl KEY_Shift KEY_PgU"},
        {"PgDown", "KEY_PgD"},
        {"Shift+Up", "KEY_Shift KEY_Up"},
        {"Ctrl+Down", "KEY_Ctrl KEY_Down"},
        {"Alt+Left", "KEY_Alt KEY_Left"},
        {"Right", "KEY_Right"},
        {"Del", "KEY_Del"},
        {"Space", "KEY_Space"},
        {"Enter", "KEY_Enter"},
        {"Home", "KEY_Home"},
        {"Ctrl+End", "KEY_Ctrl KEY_End"},
        {"F5", "F5"},
        {"Ctrl+Shift+E", "KEY_Ctrl KEY_Shift E"},
        {"Meta+A", "Meta+A"}, // no step for Meta: it keeps its plus
        {"Ctrl+S, Ctrl+O", "KEY_Ctrl S, KEY_Ctrl O"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(HDRShortcutWindow::KeySequenceText(QKeySequence(QLatin1String(c.portable))), QLatin1String(c.shown))
            << c.portable;
}

class ShortcutPage : public testing::Test
{
protected:
    // A registry that recorded what the windows would have asked for.
    std::unique_ptr<CShortcutHelper> Registry(const QString &ini,
                                              const QList<std::pair<const char *, const char *>> &lookups)
    {
        const QString path = folder.path() + QStringLiteral("/shortcuts.ini");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(ini.toUtf8());
        file.close();
        auto helper = std::make_unique<CShortcutHelper>(path);
        for (const auto &[category, name] : lookups) {
            helper->SetCategory(QLatin1String(category));
            helper->GetShortcut(QLatin1String(name));
        }
        return helper;
    }

    QTemporaryDir folder;
    HDRShortcutWindow window;
};

TEST_F(ShortcutPage, ListsRecordedKeysUnderAllEightHeadings)
{
    auto helper = Registry(QStringLiteral("[Menu]\nnewProjectAct=Ctrl+N\nexitAct=Ctrl+Q\n"
                                          "[CropWindow]\nmoveDown=PgDown\n"
                                          "[HDRAlgorithmBrowser]\nzoomIn=Ctrl+Shift+F9\n"),
                           {{"Menu", "newProjectAct"},
                            {"Menu", "exitAct"},
                            {"CropWindow", "moveDown"},
                            {"HDRAlgorithmBrowser", "zoomIn"}});
    window.CreateText(helper.get());
    const QString &page = window.m_strText;

    EXPECT_TRUE(page.startsWith(QStringLiteral("<center><p><font size=6><b>Shortcut Title</b></font></p></center>"
                                               "<center><p><font size=5>VERSION_NAME TAVIN TAVIN VERSION_PRO - "
                                               "V2.27.02713</font></p></center>")));
    for (const char *category : {"Menu", "Other", "RawModule", "HistoryViewer", "SelectivePainter", "StencilPainter",
                                 "GeometryPainter", "CropWindow"})
        EXPECT_EQ(page.count(QStringLiteral("<u>Category [%1]</u>").arg(QLatin1String(category))), 1) << category;
    EXPECT_TRUE(page.contains(QStringLiteral("<center><p><font size=5>[Menu]newprojectact</font><br>"
                                             "<font size=4><b>KEY_Ctrl N</b></font></p></center>")));
    EXPECT_TRUE(page.contains(QStringLiteral("[Menu]exitAct</font><br><font size=4><b>KEY_Ctrl Q</b>")));
    EXPECT_TRUE(page.contains(QStringLiteral("[CropWindow]moveDown</font><br><font size=4><b>KEY_PgD</b>")));
    EXPECT_FALSE(page.contains(QStringLiteral("F9")));
    EXPECT_EQ(page.count(QStringLiteral("<font size=4>")), 3);
    EXPECT_TRUE(page.endsWith(QStringLiteral("</u></font></p></center><center><p><font size=5>[CropWindow]moveDown"
                                             "</font><br><font size=4><b>KEY_PgD</b></font></p></center><br>")));
    EXPECT_TRUE(window.m_pTextBrowser->toPlainText().contains(QStringLiteral("[CropWindow]moveDown")));

    // A null registry empties the text; the view keeps what it shows.
    window.CreateText(nullptr);
    EXPECT_TRUE(window.m_strText.isEmpty());
    EXPECT_TRUE(window.m_pTextBrowser->toPlainText().contains(QStringLiteral("[CropWindow]moveDown")));
}

TEST_F(ShortcutPage, ARowShowsEveryRecordedKeyInOrder)
{
    auto helper = Registry(QStringLiteral("[SelectivePainter]\ntoggleMaskOpacity=M\n"), {});
    helper->SetCategory(QStringLiteral("SelectivePainter"));
    helper->GetShortcut(QStringLiteral("toggleMaskOpacity"));
    helper->GetShortcut(QStringLiteral("toggleMaskOpacity"), CShortcutHelper::MODIFIER_SHIFT);
    window.CreateText(helper.get());
    EXPECT_TRUE(window.m_strText.contains(QStringLiteral("<b>M, KEY_Shift M</b>")));
}

// With the shipped catalogues every heading, label and key name of a full
// page is translated, and no key name is changed by a later step.
TEST_F(ShortcutPage, ShippedTranslationsCoverThePage)
{
    const QRegularExpression row(QStringLiteral("\\[(\\w+)\\](\\w+)"));
    // Every name under every category, each with keys that run through all
    // the steps: the page shows only the 89 rows it knows.
    const QStringList names =
        QStringLiteral("helpAct htmlhelpAct newProjectAct openProjectAct saveProjectAct saveProjectAsAct "
                       "loadImageAct loadExposureLatitudeAct saveResultImageAct sendResultImageToAct "
                       "exportExposureSeriesAct createExposureSeriesAct setUndoAct getUndoAct timelineWindowAct "
                       "exitAct rawModuleAct postProcessingAct rawDevelopmentAct restoreDefaultWindowStateAct "
                       "propertiesAct batchProcessingAct homepageAct aboutAct showExifAct showHistogramMenuAct "
                       "showFullscreenAct frameColorAct zoomIn zoomOut zoomActualSize magnifierLock previousPage "
                       "nextPage toStart toEnd toPrev toNext zoom1To1 paintModeAdd paintModeAddClip "
                       "paintModeSubtract paintModeSubtractClip paintModeSmooth paintModePick paintModeFill "
                       "brushModeFill brushModeRaycast brushSizeMinusB brushSizePlusB brushOpacityMinus "
                       "brushOpacityPlus brushEdgeDetectMinus brushEdgeDetectPlus brushSoftnessMinus "
                       "brushSoftnessPlus undo toggleMaskOpacity moveLeft moveRight moveUp moveDown "
                       "selectPrevious selectNext enableStencils newStencil deleteSelected sizePlus sizeMinus "
                       "displayNone displaySelected displayAll")
            .split(QLatin1Char(' '));
    auto helper = std::make_unique<CShortcutHelper>(folder.path() + QStringLiteral("/none.ini"));
    for (const char *category : {"Menu", "Other", "RawModule", "HistoryViewer", "SelectivePainter", "StencilPainter",
                                 "GeometryPainter", "CropWindow"}) {
        helper->SetCategory(QLatin1String(category));
        for (const QString &name : names) {
            helper->AddShortcutToList(name, QKeySequence(QStringLiteral("Ctrl+Alt+Shift+PgUp, PgDown, Up, Down")));
            helper->AddShortcutToList(name, QKeySequence(QStringLiteral("Left, Right, Del, Space")));
            helper->AddShortcutToList(name, QKeySequence(QStringLiteral("Enter, Home, End")));
        }
    }
    window.CreateText(helper.get());
    const int rows = window.m_strText.count(QStringLiteral("<font size=4>"));
    EXPECT_EQ(rows, 89);

    const struct {
        const char *file, *keys;
    } locales[] = {
        {"brelmont_de_DE.qm", "Strg Alt Shift Bild auf, Bild ab, Pfeil hoch, Pfeil runter, Pfeil links, Pfeil rechts, "
                              "Entf, Leertaste, Eingabe, Pos1, Ende"},
        {"brelmont_en_GB.qm", "Ctrl Alt Shift Page Up, Page Down, Up arrow, Down arrow, Left arrow, Right arrow, Del, "
                              "Space, Enter, Home, End"},
    };
    for (const auto &locale : locales) {
        QTranslator translator;
        ASSERT_TRUE(translator.load(QStringLiteral(TAVINOR_TRANSLATIONS_DIR "/") + QLatin1String(locale.file)));
        QCoreApplication::installTranslator(&translator);
        window.CreateText(helper.get());
        QCoreApplication::removeTranslator(&translator);
        const QString &page = window.m_strText;
        EXPECT_EQ(page.count(QStringLiteral("<font size=4>")), 89) << locale.file;
        EXPECT_FALSE(page.contains(QStringLiteral("Category ["))) << locale.file;
        EXPECT_FALSE(row.match(page).hasMatch()) << locale.file << " " << row.match(page).captured().toStdString();
        EXPECT_FALSE(page.contains(QStringLiteral("KEY_"))) << locale.file;
        EXPECT_FALSE(page.contains(QStringLiteral("Shortcut Title"))) << locale.file;
        // Every key name whole, in the catalogue's words.
        EXPECT_TRUE(page.contains(QStringLiteral("<b>") + QLatin1String(locale.keys) + QStringLiteral("</b>")))
            << locale.file << " " << page.mid(page.indexOf(QStringLiteral("<b>"), 300), 120).toStdString();
    }
}

} // namespace
