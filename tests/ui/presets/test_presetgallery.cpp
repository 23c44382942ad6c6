// The gallery page of the shown presets and the picture browser.
#include "presetfixture.h"

#include "MP_calc.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

namespace {

class PresetGallery : public PresetBrowser
{
protected:
    void SetUp() override
    {
        PresetBrowser::SetUp();
        ASSERT_TRUE(target.isValid());
        widgets.directoryAnswer = target.path();
        host.askQuestions = false;
    }
    void TearDown() override
    {
        MP_UI_SetKeyPressedMode(0);
        PresetBrowser::TearDown();
    }
    void makeShownDock(int presets, const QString &firstName = QStringLiteral("P00"))
    {
        for (int i = 0; i < presets; ++i)
            writePreset(shipped(QStringLiteral("tavinpp_v3_%1.ini").arg(i, 3, 10, QLatin1Char('0'))),
                        i == 0 ? firstName : QStringLiteral("P%1").arg(i, 2, 10, QLatin1Char('0')), "jpg");
        makeDock();
        parent.addDockWidget(Qt::LeftDockWidgetArea, dock.get());
        parent.show();
        dock->SelectFilterButton(0);
    }
    // The one gallery folder made in the target, and its page's text.
    QString galleryFolder() const
    {
        const QStringList made = QDir(target.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
        return made.size() == 1 ? target.filePath(made[0]) : QString();
    }
    QString page(const QString &category) const
    {
        return QString::fromUtf8(readFile(galleryFolder() + "/" + category + ".html"));
    }
    QTemporaryDir target;
};

TEST_F(PresetGallery, WritesTheOriginalEveryShownPresetAndAPageOfTables)
{
    makeShownDock(12);
    host.cameraModel = QStringLiteral("<b>");
    host.iso = 400;
    dock->galleryButtonClicked();

    const QString folder = galleryFolder();
    ASSERT_FALSE(folder.isEmpty());
    EXPECT_TRUE(QDir(target.path()).entryList(QDir::Dirs | QDir::NoDotAndDotDot)[0].contains(
        QRegularExpression(QStringLiteral(" Gallery \\d{8}_\\d{6}$"))));
    const QStringList images = QDir(folder + "/images/Alle").entryList(QDir::Files, QDir::Name);
    ASSERT_EQ(images.size(), 13);
    EXPECT_EQ(images[0], QStringLiteral("000_Originalbild.jpg"));
    EXPECT_EQ(images[12], QStringLiteral("012_jpg P11.jpg"));

    const QString html = page("Alle");
    EXPECT_EQ(html.count("<table "), 4);
    EXPECT_EQ(html.count("<td "), 13);
    EXPECT_TRUE(html.contains("<p align=\"center\">Kamera: &lt;b&gt; - ISO 400</p>\n\n    <body"));
    EXPECT_TRUE(html.contains("<a href=\"images/Alle/001_jpg%20P00.jpg\"><img border=\"0\" src=\"images/Alle/"
                              "001_jpg%20P00.jpg\" alt=\"001_jpg P00.jpg\" width=\"400\"></a>\n"
                              "                    <br/> <a href=\"images/Alle/001_jpg%20P00.jpg\">jpg P00</a>\n"));
    EXPECT_TRUE(html.startsWith("<!DOCTYPE html>\n    <html>\n"));
    EXPECT_TRUE(html.endsWith("</font>\n</html>\n"));
    EXPECT_EQ(host.opened, QStringList{folder + "/Alle.html"});
}

TEST_F(PresetGallery, CameraParagraphFollowsModelAndIso)
{
    struct Case {
        QString model;
        int iso;
        QString paragraph;   // empty: none
    };
    const Case cases[] = {
        {"X", 0, ""},
        {"Cam", 0, "Kamera: Cam</p>"},
        {"", 200, "Kamera: ISO 200</p>"},
    };
    makeShownDock(1);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.model.toStdString());
        QDir(target.path()).removeRecursively();
        QDir().mkpath(target.path());
        host.cameraModel = c.model;
        host.iso = c.iso;
        dock->galleryButtonClicked();
        const QString html = page("Alle");
        ASSERT_FALSE(html.isEmpty());
        if (c.paragraph.isEmpty())
            EXPECT_FALSE(html.contains("Kamera"));
        else
            EXPECT_TRUE(html.contains(c.paragraph));
    }
    // No category checked: the page and folder are called "gallery".
    QDir(target.path()).removeRecursively();
    QDir().mkpath(target.path());
    dock->FilterButton(0)->setChecked(false);
    dock->galleryButtonClicked();
    EXPECT_FALSE(page("gallery").isEmpty());
}

TEST_F(PresetGallery, NamesStayInsideTheFolderAndFailedWritesAreNamed)
{
    makeShownDock(3, QStringLiteral("../x"));
    host.failImagesContaining = QStringLiteral("P02");
    dock->galleryButtonClicked();
    const QString folder = galleryFolder();
    EXPECT_EQ(QDir(folder + "/images/Alle").entryList(QDir::Files, QDir::Name),
              (QStringList{"000_Originalbild.jpg", "001_jpg .._x.jpg", "002_jpg P01.jpg"}));
    EXPECT_EQ(QDir(target.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size(), 1);
    ASSERT_FALSE(widgets.boxTexts.isEmpty());
    EXPECT_TRUE(widgets.boxTexts.last().contains("003_jpg P02.jpg"));
    EXPECT_FALSE(page("Alle").contains("P02"));
}

TEST_F(PresetGallery, EscapeAnsweredYesStopsAndRestoresTheDock)
{
    makeShownDock(6);
    dock->LabelClicked(dock->GetPresetGroupBox(4));
    host.askQuestions = true;
    widgets.answers = {true, true};    // preview size: yes; stop: yes
    int saves = 0;
    host.onSave = [&](const QString &) {
        if (++saves == 3)              // the original and two presets
            MP_UI_SetKeyPressedMode(1);
    };
    parent.previews.clear();
    dock->galleryButtonClicked();

    EXPECT_EQ(widgets.boxTitles, (QStringList{"Vorschaumodus?", "Berechnung abbrechen?"}));
    const QString html = page("Alle");
    EXPECT_EQ(html.count("<td "), 3);
    EXPECT_EQ(host.previewToggles, 2);
    EXPECT_FALSE(host.previewMode);
    EXPECT_EQ(dock->GetSelectedPresetGroupBox(), dock->GetPresetGroupBox(4));
    EXPECT_EQ(parent.applied.last().second, dock->GetPresetGroupBox(4));
    EXPECT_TRUE(dock->IsPreviewTimerActive());
    EXPECT_EQ(MP_UI_GetShowPreviewGenerationMode(), 0);
}

class PictureBrowser : public PresetGallery
{
};

TEST_F(PictureBrowser, OffersAtMost512AndAsksAbove100)
{
    makeShownDock(600);
    host.askQuestions = true;
    widgets.answers = {true};
    dock->presetBrowserButtonClicked();
    EXPECT_EQ(widgets.boxTitles, QStringList{"Viele Bilder zur Berechnung"});
    ASSERT_EQ(host.browserPictures.size(), 512);
    EXPECT_EQ(host.browserNames.size(), 512);
    EXPECT_EQ(host.browserNames[511], QStringLiteral("jpg P511"));
    EXPECT_EQ(host.browserPictures[0].iWidth, 8);
    EXPECT_NE(host.browserPictures[0].pucRGB, nullptr);

    struct Case {
        int shown;
        int questions;
    };
    for (const Case c : {Case{101, 1}, Case{100, 0}}) {
        SCOPED_TRACE(c.shown);
        for (int i = 0; i < dock->GetPresetCount(); ++i)
            dock->GetPresetGroupBox(i)->setVisible(i < c.shown);
        widgets.boxTitles.clear();
        widgets.answers = {false};
        host.browserPictures.clear();
        dock->presetBrowserButtonClicked();
        EXPECT_EQ(widgets.boxTitles.size(), c.questions);
        EXPECT_EQ(host.browserPictures.size(), c.questions ? 0 : c.shown);
    }
}

TEST_F(PictureBrowser, ClosingWithoutAChoiceReappliesTheTileBefore)
{
    makeShownDock(4);
    dock->LabelClicked(dock->GetPresetGroupBox(1));
    host.browserAnswer = -1;
    dock->presetBrowserButtonClicked();
    EXPECT_EQ(host.browserReference, 1);
    EXPECT_EQ(parent.applied.last().second, dock->GetPresetGroupBox(1));
    EXPECT_EQ(dock->GetSelectedPresetGroupBox(), dock->GetPresetGroupBox(1));
    EXPECT_EQ(host.previewToggles, 2);

    host.browserAnswer = 2;
    dock->presetBrowserButtonClicked();
    EXPECT_EQ(dock->GetSelectedPresetGroupBox(), dock->GetPresetGroupBox(2));

    host.browserAnswer = -2;               // closed by the program: nothing restored
    host.previewToggles = 0;
    parent.previews.clear();
    dock->presetBrowserButtonClicked();
    EXPECT_EQ(host.previewToggles, 1);
    EXPECT_TRUE(host.previewMode);
    EXPECT_EQ(dock->GetSelectedPresetGroupBox(), dock->GetPresetGroupBox(3));
    EXPECT_TRUE(parent.previews.isEmpty());

    for (int i = 0; i < 4; ++i)
        dock->GetPresetGroupBox(i)->hide();
    widgets.boxTitles.clear();
    dock->presetBrowserButtonClicked();
    EXPECT_EQ(widgets.boxTitles, QStringList{"Leere Auswahl"});
}

} // namespace
