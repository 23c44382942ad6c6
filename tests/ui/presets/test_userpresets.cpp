// Thumbnails on the preview timer, user presets and favourites, and the
// dock's share of a project.
#include "presetfixture.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QSettings>
#include <QTest>

namespace {

// Records each thumbnail render; a hook may act from inside one.
class RecordingDock : public HDRPresetsDockWidget
{
public:
    using HDRPresetsDockWidget::HDRPresetsDockWidget;
    QList<HDRPresetGroupBox *> rendered;
    std::function<void()> duringRender;

protected:
    void RenderPreview(HDRPresetGroupBox *tile) override
    {
        rendered << tile;
        if (duringRender)
            duringRender();
        HDRPresetsDockWidget::RenderPreview(tile);
    }
};

void tick(HDRPresetsDockWidget *dock)
{
    QMetaObject::invokeMethod(dock, "createOnePreview", Qt::DirectConnection);
}

class UserPresets : public PresetBrowser
{
protected:
    RecordingDock *makeRecordingDock()
    {
        auto *recording = new RecordingDock(QStringLiteral("Presets"), &parent);
        dock.reset(recording);
        parent.addDockWidget(Qt::LeftDockWidgetArea, recording);
        parent.show();
        return recording;
    }
};

TEST_F(UserPresets, TickRendersCheckedCategoryFirstThenTheListAndNothingWhileHidden)
{
    const char *categories[] = {"jpg", "mobile", "web", "mobile", "jpg", "mobile"};
    for (int i = 0; i < 6; ++i)
        writePreset(shipped(QStringLiteral("tavinpp_v3_%1.ini").arg(i)), QString::number(i), categories[i]);
    widgets.SetPreviewSize(920, 200);
    RecordingDock *recording = makeRecordingDock();
    dock->SelectFilterButton(6);   // "Mobile"
    recording->rendered.clear();

    tick(dock.get());
    ASSERT_EQ(recording->rendered.size(), 2);
    EXPECT_EQ(recording->rendered[0], dock->GetPresetGroupBox(1));
    EXPECT_EQ(recording->rendered[1], dock->GetPresetGroupBox(0));
    for (HDRPresetGroupBox *tile : recording->rendered) {
        EXPECT_TRUE(tile->m_bPreviewCalculated);
        const QPixmap pixmap = tile->m_pLabel->pixmap();
        EXPECT_EQ(pixmap.size(), QSize(230, 50));
    }
    tick(dock.get());
    ASSERT_EQ(recording->rendered.size(), 4);
    EXPECT_EQ(recording->rendered[2], dock->GetPresetGroupBox(3));
    EXPECT_EQ(recording->rendered[3], dock->GetPresetGroupBox(2));

    dock->hide();
    tick(dock.get());
    EXPECT_EQ(recording->rendered.size(), 4);
    dock->show();
    widgets.document = false;      // no open document: a tick renders nothing
    tick(dock.get());
    EXPECT_EQ(recording->rendered.size(), 4);
}

TEST_F(UserPresets, RendersNeverNestAndStoppingFromInsideOneReturnsAtOnce)
{
    writePreset(shipped("tavinpp_v3_1.ini"), "1", "jpg");
    writePreset(shipped("tavinpp_v3_2.ini"), "2", "jpg");
    writePreset(shipped("tavinpp_v3_3.ini"), "3", "jpg");
    RecordingDock *recording = makeRecordingDock();
    qint64 stopMs = -1;
    recording->duringRender = [&] {
        recording->duringRender = nullptr;
        tick(recording);                       // an event handled during the render
        QElapsedTimer timer;
        timer.start();
        recording->StopAllPreviews();
        stopMs = timer.elapsed();
    };
    dock->CreateAllPreviews(true);
    EXPECT_TRUE(dock->IsPreviewTimerActive());
    tick(dock.get());
    EXPECT_LT(stopMs, 50);
    EXPECT_GE(stopMs, 0);
    EXPECT_EQ(recording->rendered.size(), 2);   // the nested tick rendered nothing
}

TEST_F(UserPresets, CreateAllPreviewsHighlightsTheActiveTileAndAppliesIt)
{
    for (int i = 0; i < 3; ++i)
        writePreset(shipped(QStringLiteral("tavinpp_v3_%1.ini").arg(i)), QString::number(i), "jpg");
    makeRecordingDock();
    dock->GetPresetGroupBox(2)->m_bActive = true;
    dock->CreateAllPreviews(true);
    EXPECT_TRUE(dock->GetPresetGroupBox(2)->m_pLabel->IsChecked());
    EXPECT_FALSE(dock->GetPresetGroupBox(0)->m_pLabel->IsChecked());
    const QList<QPair<HDRPresetGroupBox *, bool>> expected = {{dock->GetPresetGroupBox(2), true},
                                                              {dock->GetPresetGroupBox(2), false}};
    EXPECT_EQ(parent.previews, expected);
    EXPECT_TRUE(dock->GetPresetGroupBox(2)->m_bPreviewCalculated);
    EXPECT_FALSE(dock->GetPresetGroupBox(0)->m_bPreviewCalculated);
}

TEST_F(UserPresets, NextUserPresetNumberSkipsStrayNamesAndNeverReusesAFile)
{
    struct Case {
        QStringList existing;
        QString expected;
    };
    const Case cases[] = {
        {{}, "tavinpp_vu_000000.ini"},
        {{"tavinpp_vu_000000.ini", "tavinpp_vu_000001.ini", "tavinpp_vu_000003.ini", "tavinpp_vu_000004.ini",
          "tavinpp_vu_abc.ini"},
         "tavinpp_vu_000005.ini"},
        {{"tavinpp_vu_abc.ini"}, "tavinpp_vu_000000.ini"},
        {{"tavinpp_vu_999999.ini"}, "tavinpp_vu_1000000.ini"},
    };
    writePreset(shipped("tavinpp_v3_a.ini"), "A", "jpg");
    for (const Case &c : cases) {
        SCOPED_TRACE(c.existing.join(',').toStdString());
        QDir(host.user).removeRecursively();
        QDir().mkpath(host.user);
        for (const QString &name : c.existing)
            writePreset(userFile(name), name, "user");
        makeDock();
        const QString path = dock->createNewPresetFilePath();
        EXPECT_EQ(path, userFile(c.expected));
        EXPECT_TRUE(QFile::exists(path));   // reserved at once
        EXPECT_NE(dock->createNewPresetFilePath(), path);
        dock.reset();
    }
}

TEST_F(UserPresets, CopyWritesANewUserPresetAndTouchesNoOtherFile)
{
    writePreset(shipped("tavinpp_v3_a.ini"), "Quelle", "web", "Tag", 1234);
    for (const char *name : {"tavinpp_vu_000000.ini", "tavinpp_vu_000001.ini", "tavinpp_vu_000003.ini",
                             "tavinpp_vu_000004.ini", "tavinpp_vu_abc.ini"})
        writePreset(userFile(name), name, "user", {}, 7);
    makeDock();
    HDRPresetGroupBox *source = dock->GetPresetGroupBox(0);
    source->m_pPostProcessing->m_vecOperators.append(source->m_pPostProcessing->m_vecOperators[0]);  // unsaved change
    const QByteArray shippedBefore = readFile(shipped("tavinpp_v3_a.ini"));
    const QStringList before = userFiles();

    dock->SelectFilterButton(7);                     // "Web": the copy switches to the user presets
    host.inputText = QStringLiteral("Meine Kopie");
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    source->copyClicked();
    EXPECT_EQ(host.inputTitles, QStringList{"Voreinstellung kopieren"});
    EXPECT_EQ(host.statistics.value("m_iPresetCreated"), 1);

    QStringList expectedFiles = before;
    expectedFiles << "tavinpp_vu_000005.ini";
    expectedFiles.sort();
    EXPECT_EQ(userFiles(), expectedFiles);
    EXPECT_EQ(readFile(shipped("tavinpp_v3_a.ini")), shippedBefore);
    EXPECT_EQ(source->m_pPostProcessing->GetTimeStamp(), 1234u);

    CPostProcessing copy;
    copy.SetSettingsPath(userFile("tavinpp_vu_000005.ini"));
    ASSERT_TRUE(copy.FromSettings());
    EXPECT_EQ(copy.GetDisplayName(), QStringLiteral("Meine Kopie"));
    EXPECT_EQ(copy.GetCategory(), QStringLiteral("user"));
    EXPECT_EQ(copy.GetSearchTag(), QStringLiteral("Tag"));
    EXPECT_GE(qint64(copy.GetTimeStamp()), now);
    EXPECT_EQ(copy.m_vecOperators.size(), 2);

    HDRPresetGroupBox *tile = dock->GetPresetGroupBox(unsigned(dock->GetPresetCount() - 1));
    EXPECT_EQ(tile->m_pPostProcessing->GetSettingsPath(), userFile("tavinpp_vu_000005.ini"));
    EXPECT_TRUE(tile->m_pLabel->IsChecked());
    EXPECT_TRUE(dock->IsFilterButtonChecked(1));     // the user presets are shown
    EXPECT_EQ(parent.applied.last().second, tile);

    host.acceptInput = false;                        // cancelled: nothing happens
    source->copyClicked();
    EXPECT_EQ(userFiles().size(), expectedFiles.size());
}

TEST_F(UserPresets, FavouritesFileAddsIgnoringCaseAndRemovesExactly)
{
    const QString a = QStringLiteral("/p/tavinpp_v3_A.ini"), b = QStringLiteral("/p/tavinpp_v3_B.ini");
    EXPECT_FALSE(HDRPresetGroupBox::IsInFavouritesList(a));
    EXPECT_TRUE(HDRPresetGroupBox::HandleFavouritesList(true, a));
    EXPECT_TRUE(HDRPresetGroupBox::HandleFavouritesList(true, b));
    EXPECT_TRUE(HDRPresetGroupBox::HandleFavouritesList(true, a.toLower()));
    EXPECT_TRUE(HDRPresetGroupBox::IsInFavouritesList(a.toUpper()));
    EXPECT_TRUE(HDRPresetGroupBox::HandleFavouritesList(false, a));
    EXPECT_EQ(readFile(userFile("favourites.ini")), (b + "\n").toUtf8());

    // A list that cannot be replaced stays as it was.
    QFile::remove(userFile("favourites.ini"));
    QDir().mkpath(userFile("favourites.ini"));
    EXPECT_FALSE(HDRPresetGroupBox::HandleFavouritesList(true, a));
}

TEST_F(UserPresets, RemovingTheLastFavouriteWhileShownSwitchesToAll)
{
    writePreset(shipped("tavinpp_v3_a.ini"), "A", "jpg");
    writePreset(userFile("tavinpp_vu_000000.ini"), "U", "user");
    host.askQuestions = false;
    makeDock();
    HDRPresetGroupBox *user = dock->GetPresetGroupBox(1);
    QTest::mouseClick(user->m_pFavouriteButton, Qt::LeftButton);
    EXPECT_TRUE(HDRPresetGroupBox::IsInFavouritesList(user->m_pPostProcessing->GetSettingsPath()));
    EXPECT_TRUE(dock->FilterButton(dock->FavouritesButtonIndex())->isEnabled());
    dock->SelectFilterButton(dock->FavouritesButtonIndex());
    EXPECT_EQ(visibleTitles(), QStringList{user->title()});

    user->deleteClicked();
    EXPECT_TRUE(dock->IsFilterButtonChecked(0));
    EXPECT_FALSE(dock->FilterButton(dock->FavouritesButtonIndex())->isEnabled());
    EXPECT_EQ(dock->GetPresetCount(), 1);
    EXPECT_FALSE(QFile::exists(userFile("tavinpp_vu_000000.ini")));
    EXPECT_EQ(readFile(userFile("favourites.ini")), QByteArray());
}

TEST_F(UserPresets, FailedWritesAndRefusedQuestionsLeaveTheTileAsItWas)
{
    writePreset(shipped("tavinpp_v3_a.ini"), "A", "jpg");
    writePreset(userFile("tavinpp_vu_000000.ini"), "U", "user");
    makeDock();
    HDRPresetGroupBox *user = dock->GetPresetGroupBox(1);
    const QString path = user->m_pPostProcessing->GetSettingsPath();

    // Refused delete question: file and tile stay.
    user->deleteClicked();
    EXPECT_EQ(widgets.boxTitles.last(), QStringLiteral("Voreinstellung löschen"));
    EXPECT_TRUE(QFile::exists(path));
    EXPECT_EQ(dock->GetPresetCount(), 2);

    // The file became something that cannot be replaced.
    user->m_pResetButton->setEnabled(true);
    user->m_pSaveButton->setEnabled(true);
    QFile::remove(path);
    QDir().mkpath(path);
    user->saveClicked();
    EXPECT_TRUE(user->m_pSaveButton->isEnabled());
    EXPECT_TRUE(widgets.boxTexts.last().contains("konnte nicht gespeichert werden"));
    host.inputText = QStringLiteral("Neu");
    user->renameClicked();
    EXPECT_EQ(user->m_pPostProcessing->GetDisplayName(), QStringLiteral("U"));
    EXPECT_EQ(user->title(), QStringLiteral("user U"));

    // A damaged file on reset keeps the preset in memory.
    QDir(path).removeRecursively();
    QFile damaged(path);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    damaged.write("[General]\nDisplayName=U\n[Operator_000000]\nKernel=MP_calcPix");
    damaged.close();
    host.askQuestions = false;
    user->reloadClicked(true, true);
    EXPECT_EQ(user->m_pPostProcessing->m_vecOperators.size(), 1);
    EXPECT_TRUE(user->m_pResetButton->isEnabled());
    EXPECT_TRUE(widgets.boxTexts.last().contains("konnte nicht gelesen werden"));
}

TEST_F(UserPresets, ProjectKeepsActiveTileFilterAndChangedPresets)
{
    const char *categories[] = {"jpg", "web", "web", "web", "raw"};
    for (int i = 0; i < 5; ++i)
        writePreset(shipped(QStringLiteral("tavinpp_v3_%1.ini").arg(i)), QString::number(i), categories[i]);
    QTemporaryDir project;
    const QString data = project.filePath("data");
    QDir().mkpath(data);
    writePreset(data + "/tavinpp_v3_stale.ini", "stale", "jpg");
    QFile::link(shipped("tavinpp_v3_0.ini"), data + "/tavinpp_v3_link.ini");
    const QString ini = project.filePath("p.ini");
    makeDock();
    dock->SelectFilterButton(7);           // "Web"
    dock->LabelClicked(dock->GetPresetGroupBox(3));
    HDRPresetGroupBox *changed = dock->GetPresetGroupBox(2);
    changed->m_pPostProcessing->m_vecOperators[0].bActive = false;
    changed->SetReloadButtonEnabledState(true);
    {
        QSettings settings(ini, QSettings::IniFormat);
        dock->SaveProject(settings, data);
    }
    QSettings settings(ini, QSettings::IniFormat);
    EXPECT_EQ(settings.value("PresetsDock/Selected").toInt(), 3);
    EXPECT_TRUE(settings.value("Filter/Button7").toBool());
    EXPECT_FALSE(settings.value("Filter/Button0").toBool());
    EXPECT_EQ(QDir(data).entryList(QDir::Files | QDir::System, QDir::Name),
              (QStringList{"tavinpp_v3_2.ini", "tavinpp_v3_link.ini"}));   // a link is never deleted
    EXPECT_TRUE(QFileInfo(shipped("tavinpp_v3_0.ini")).exists());
    dock.reset();

    makeDock();
    dock->LoadProject(settings, data);
    EXPECT_TRUE(dock->GetPresetGroupBox(3)->m_bActive);
    EXPECT_FALSE(dock->GetPresetGroupBox(0)->m_bActive);
    EXPECT_TRUE(dock->IsFilterButtonChecked(7));
    EXPECT_FALSE(dock->IsFilterButtonChecked(0));
    EXPECT_EQ(visibleTitles(), (QStringList{"web 1", "web 2", "web 3"}));
    HDRPresetGroupBox *restored = dock->GetPresetGroupBox(2);
    EXPECT_FALSE(restored->m_pPostProcessing->m_vecOperators[0].bActive);
    EXPECT_TRUE(restored->m_pResetButton->isEnabled());
    EXPECT_EQ(restored->m_pPostProcessing->GetSettingsPath(), shipped("tavinpp_v3_2.ini"));
    EXPECT_TRUE(dock->GetPresetGroupBox(1)->m_pPostProcessing->m_vecOperators[0].bActive);
    EXPECT_FALSE(dock->GetPresetGroupBox(1)->m_pResetButton->isEnabled());
    dock.reset();

    QSettings empty(project.filePath("empty.ini"), QSettings::IniFormat);
    makeDock();
    dock->LoadProject(empty, project.filePath("none"));
    EXPECT_TRUE(dock->GetPresetGroupBox(0)->m_bActive);
    EXPECT_FALSE(dock->GetPresetGroupBox(3)->m_bActive);
}

// A project names its highlighted tile by the preset's file, so presets
// added before that tile later do not move the choice to another tile (whose
// stack would then be applied to the project's picture). A project written
// before the file was named counted the tiles without the shipped presets of
// the sensor sizes; one whose file is not here keeps to the position.
TEST_F(UserPresets, ProjectFindsItsHighlightedTileWhereverItNowStands)
{
    writePreset(shipped("tavinpp_v3_a.ini"), "A", "web");
    writePreset(shipped("tavinpp_v3_b.ini"), "B", "web");
    writePreset(shipped("tavinpp_v3_size_jpg_iso000100.ini"), "ISO 100", "jpg");
    writePreset(userFile("tavinpp_vu_000000.ini"), "Mine", "user");
    QTemporaryDir project;
    const auto activeTitles = [&] {
        QStringList titles;
        for (int i = 0; i < dock->GetPresetCount(); ++i)
            if (dock->GetPresetGroupBox(unsigned(i))->m_bActive)
                titles << dock->GetPresetGroupBox(unsigned(i))->m_pPostProcessing->GetDisplayName();
        return titles.join(QStringLiteral(", ")).toStdString();
    };
    const struct {
        const char *name;
        QMap<QString, QVariant> keys;
        const char *active;
    } cases[] = {
        {"older project: position without the sensor presets", {{"PresetsDock/Selected", 2}}, "Mine"},
        {"older project on a shipped tile", {{"PresetsDock/Selected", 1}}, "B"},
        {"file named", {{"PresetsDock/Selected", 0}, {"PresetsDock/SelectedFile", "tavinpp_vu_000000.ini"}}, "Mine"},
        {"file not here: its position", {{"PresetsDock/Selected", 2}, {"PresetsDock/SelectedFile", "tavinpp_vu_x.ini"}},
         "ISO 100"},
        {"none highlighted", {{"PresetsDock/Selected", -1}, {"PresetsDock/SelectedFile", ""}}, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        QSettings settings(project.filePath(QString::fromLatin1(c.name) + ".ini"), QSettings::IniFormat);
        for (auto it = c.keys.cbegin(); it != c.keys.cend(); ++it)
            settings.setValue(it.key(), it.value());
        makeDock();
        dock->LoadProject(settings, project.filePath("none"));
        EXPECT_EQ(activeTitles(), c.active);
    }

    // Saved with the user's tile highlighted, then a shipped preset arrives
    // before it: the project still opens on the user's tile.
    makeDock();
    dock->LabelClicked(dock->GetPresetGroupBox(3));
    QSettings saved(project.filePath("saved.ini"), QSettings::IniFormat);
    dock->SaveProject(saved, project.path());
    writePreset(shipped("tavinpp_v3_c.ini"), "C", "web");
    makeDock();
    dock->LoadProject(saved, project.path());
    EXPECT_EQ(activeTitles(), "Mine");
}

TEST_F(UserPresets, StoredUserCopyGoesToTheFirstUserPresetWithItsTimeStamp)
{
    writePreset(shipped("tavinpp_v3_a.ini"), "A", "jpg", {}, 55);
    writePreset(userFile("tavinpp_vu_000000.ini"), "U0", "user", {}, 10);
    writePreset(userFile("tavinpp_vu_000001.ini"), "U1", "user", {}, 55);
    writePreset(userFile("tavinpp_vu_000002.ini"), "U2", "user", {}, 55);
    QTemporaryDir project;
    writePreset(project.filePath("tavinpp_vu_000099.ini"), "aus Projekt", "user", {}, 55);
    QSettings settings(project.filePath("p.ini"), QSettings::IniFormat);
    makeDock();
    dock->LoadProject(settings, project.path());
    QStringList names;
    for (int i = 0; i < 4; ++i)
        names << dock->GetPresetGroupBox(i)->m_pPostProcessing->GetDisplayName();
    EXPECT_EQ(names, (QStringList{"A", "U0", "aus Projekt", "U2"}));
}

TEST_F(UserPresets, ReorderSwapsNeighboursAndTheirFilesWithinOneKind)
{
    writePreset(shipped("tavinpp_v3_a.ini"), "S", "user");
    writePreset(userFile("tavinpp_vu_000000.ini"), "U0", "user");
    writePreset(userFile("tavinpp_vu_000001.ini"), "U1", "user");
    makeDock();
    HDRPresetGroupBox *u0 = dock->GetPresetGroupBox(1);
    HDRPresetGroupBox *u1 = dock->GetPresetGroupBox(2);
    const QByteArray shippedBefore = readFile(shipped("tavinpp_v3_a.ini"));

    QMetaObject::invokeMethod(u0, "moveDownClicked");
    EXPECT_EQ(dock->GetPresetGroupBox(1), u1);
    EXPECT_EQ(dock->GetPresetGroupBox(2), u0);
    EXPECT_EQ(u0->m_pPostProcessing->GetSettingsPath(), userFile("tavinpp_vu_000001.ini"));
    EXPECT_EQ(QSettings(userFile("tavinpp_vu_000000.ini"), QSettings::IniFormat).value("DisplayName").toString(),
              QStringLiteral("U1"));
    EXPECT_EQ(host.statistics.value("m_iPresetResorted"), 1);

    QMetaObject::invokeMethod(u0, "moveDownClicked");          // the last one stays
    EXPECT_EQ(dock->GetPresetGroupBox(2), u0);
    QMetaObject::invokeMethod(u1, "moveUpClicked");            // never into the program's own file
    EXPECT_EQ(dock->GetPresetGroupBox(1), u1);
    EXPECT_EQ(readFile(shipped("tavinpp_v3_a.ini")), shippedBefore);
}

TEST_F(UserPresets, InfoTextEndsAsWritten)
{
    writePreset(shipped("tavinpp_v3_a.ini"), "A", "jpg");
    makeDock();
    QString text;
    dock->GetInfoText(text);
    EXPECT_TRUE(text.endsWith("</br>"));
}

} // namespace
