// The file dialogs behind the widget host: the ending a save name gets from
// its filter, the single-file dialogs that refuse several quoted names, and
// the names typed into an open dialog that find no file.
#include "ui/widgets/savefilename.h"
#include "ui/widgets/typedfilenames.h"

#include "fakewidgethost.h"
#include "filedialogdrive.h"

#include "testsupport/temporaryhome.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

const char kResultFilters[] = "TIF 8-Bit (*.tif);;Jpeg 8-Bit (*.jpg);;TIFF 16-Bit (*.tiff);;PNG 16-Bit (*.png);;"
                              "PPM 16-Bit (*.ppm);;Jpeg 16-Bit (*.jp2)";

TEST(SaveFileName, NameWithoutAnEndingOfTheListGetsTheSelectedFiltersEnding)
{
    struct SCase {
        const char *path, *filters, *selected, *expected;
    };
    const SCase cases[] = {
        // the proposed name as it is, under the filter shown
        {"/p/RainDrops_noisy", kResultFilters, "TIF 8-Bit (*.tif)", "/p/RainDrops_noisy.tif"},
        {"/p/RainDrops_noisy", kResultFilters, "Jpeg 8-Bit (*.jpg)", "/p/RainDrops_noisy.jpg"},
        {"/p/RainDrops_noisy", kResultFilters, "TIFF 16-Bit (*.tiff)", "/p/RainDrops_noisy.tiff"},
        // an ending of the list wins over the selected filter, in any case
        {"/p/bild.JPG", kResultFilters, "TIF 8-Bit (*.tif)", "/p/bild.JPG"},
        {"/p/bild.tiff", kResultFilters, "Jpeg 8-Bit (*.jpg)", "/p/bild.tiff"},
        // a typed ending the list does not name stays (the writer knows .hdr)
        {"/p/bild.hdr", kResultFilters, "TIF 8-Bit (*.tif)", "/p/bild.hdr"},
        {"/p/bild.tif32", kResultFilters, "TIF 8-Bit (*.tif)", "/p/bild.tif32"},
        // dots in folders and dots that are no ending
        {"/p/a.b/RainDrops", kResultFilters, "TIF 8-Bit (*.tif)", "/p/a.b/RainDrops.tif"},
        {"/p/Urlaub 12.05.2024", kResultFilters, "PNG 16-Bit (*.png)", "/p/Urlaub 12.05.2024.png"},
        {"/p/Strand v1.2", kResultFilters, "PNG 16-Bit (*.png)", "/p/Strand v1.2.png"},
        {"/p/Foto.Bäume", kResultFilters, "PNG 16-Bit (*.png)", "/p/Foto.Bäume.png"},
        // a selection the list does not hold: the dialog shows its first filter
        {"/p/x", kResultFilters, "Radiance RGBE (*.hdr)", "/p/x.tif"},
        {"/p/x", kResultFilters, "", "/p/x.tif"},
        {"/p/Film", ";;Quicktime (*.mov)", "", "/p/Film.mov"},
        // several patterns: the first; any of them counts as the list's
        {"/p/x", "TIFF 32-Bit (*.tif32 *.tif);;PFM (*.pfm)", "TIFF 32-Bit (*.tif32 *.tif)", "/p/x.tif32"},
        {"/p/x.TIF", "PFM (*.pfm);;TIFF 32-Bit (*.tif32 *.tif)", "PFM (*.pfm)", "/p/x.TIF"},
        // filters without an ending pattern add nothing
        {"/p/x", "Alle Dateien (*);;TIF (*.tif)", "Alle Dateien (*)", "/p/x"},
        {"/p/x", "Alle (*.*)", "Alle (*.*)", "/p/x"},
        {"/p/x", "Bilder", "Bilder", "/p/x"},
        // the program's other lists
        {"/p/web Eins", "ini (*.ini)", "ini (*.ini)", "/p/web Eins.ini"},
        {"/p/Projekt", "Tavinor Projektdatei(*.tavinorProject)", "", "/p/Projekt.tavinorProject"},
        {"/p/Projekt.TAVINORPROJECT", "Tavinor Projektdatei(*.tavinorProject)", "", "/p/Projekt.TAVINORPROJECT"},
        // nothing to complete
        {"", kResultFilters, "TIF 8-Bit (*.tif)", ""},
        {"/p/ordner/", kResultFilters, "TIF 8-Bit (*.tif)", "/p/ordner/"},
    };
    for (const SCase &c : cases)
        EXPECT_EQ(CompleteSaveFileName(QString::fromUtf8(c.path), QString::fromUtf8(c.filters),
                                       QString::fromUtf8(c.selected)),
                  QString::fromUtf8(c.expected))
            << c.path << " | " << c.selected;
}

TEST(SingleFileDialog, SeveralQuotedNamesAreRefusedAndTheDialogStaysOpen)
{
    FakeWidgetHost host;
    QTemporaryDir folder;
    for (const char *name : {"a.tif", "b.tif"}) {
        QFile file(folder.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    for (const bool save : {false, true}) {
        host.boxes.clear();
        bool stayedOpen = false;
        OnFileDialog([&](QFileDialog *dialog) {
            TypeAndAccept(dialog, QStringLiteral("\"a.tif\" \"b.tif\""));
            stayedOpen = dialog->isVisible();
            // (a save onto an existing file would ask through Qt's own box)
            TypeAndAccept(dialog, save ? QStringLiteral("c.tif") : QStringLiteral("b.tif"));
        });
        const QString chosen =
            save ? host.NullWidgetHost::GetSaveFileName(nullptr, QStringLiteral("Speichern"),
                                                        folder.filePath(QStringLiteral("neu")),
                                                        QStringLiteral("Bilder (*.tif)"))
                 : host.NullWidgetHost::GetOpenFileName(nullptr, QStringLiteral("DARKframe auswählen"), folder.path(),
                                                        QStringLiteral("Bilder (*.tif)"));
        EXPECT_TRUE(stayedOpen) << save;
        ASSERT_EQ(host.boxes.size(), 1) << save;
        EXPECT_TRUE(host.boxes[0].endsWith(
            QStringLiteral("|Hier kann nur eine Datei gewählt werden. Bitte wählen Sie eine einzelne Datei.")));
        if (!save)
            EXPECT_TRUE(host.boxes[0].startsWith(QStringLiteral("DARKframe auswählen|")));
        EXPECT_EQ(chosen, folder.filePath(save ? QStringLiteral("c.tif") : QStringLiteral("b.tif")));
    }
}

TEST(TypedFileNames, EachNameFindsAFileAFolderOrNothing)
{
    TemporaryHome home;
    QTemporaryDir root;
    ASSERT_TRUE(home.isValid() && root.isValid());
    const QString r = root.path();
    for (const QString &file : {r + "/a/f1.png", r + "/a/f2.png", r + "/a/with space.png", r + "/a/sub/s1.png",
                                r + "/b/g1.png", home.path() + "/h.png"}) {
        ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    const QString folder = r + QStringLiteral("/a");
    // Paths in the table: "@" the temporary root, "~" the home folder.
    struct SCase {
        const char *typed, *files, *folders, *missing;
    };
    const SCase cases[] = {
        // one name without quotes, blanks and all
        {"f1.png", "@/a/f1.png", "", ""},
        {"with space.png", "@/a/with space.png", "", ""},
        {"nix.png", "", "", "nix.png"},
        // quoted names relative to the dialog's folder, in the order typed
        {"\"f2.png\" \"f1.png\"", "@/a/f2.png|@/a/f1.png", "", ""},
        {"\"f1.png\" \"sub/s1.png\" \"./f2.png\"", "@/a/f1.png|@/a/sub/s1.png|@/a/f2.png", "", ""},
        // another folder: absolute or by way of "..", never by its bare name
        {"\"@/b/g1.png\" \"../b/g1.png\" \"g1.png\"", "@/b/g1.png", "", "g1.png"},
        // the one-frame stack: six names, five of which find nothing
        {"\"f1.png\" \"b/g1.png\" \"frame2.png\" \"frame3.png\" \"@/c/f1.png\" \"F1.png\"", "@/a/f1.png", "",
         "b/g1.png|frame2.png|frame3.png|@/c/f1.png|F1.png"},
        // duplicates, also under another spelling, count once
        {"\"f1.png\" \"f1.png\" \"@/a/f1.png\" \"sub/../f1.png\" \"nix\" \"nix\"", "@/a/f1.png", "", "nix"},
        // names between the quotes count, separators do not
        {"f1.png \"f2.png\"", "@/a/f1.png|@/a/f2.png", "", ""},
        {"\"f1.png\", \"f2.png\";\"sub\"", "@/a/f1.png|@/a/f2.png", "@/a/sub", ""},
        {"\"\" \"f1.png\" \"f2.png", "@/a/f1.png|@/a/f2.png", "", ""},
        // folders and the home folder
        {"\"..\" \"sub\"", "", "@|@/a/sub", ""},
        {"\"~/h.png\" \"~/nix.png\"", "~/h.png", "", "~/nix.png"},
        {"", "", "", ""},
    };
    auto paths = [&](const char *list) {
        QString text = QString::fromUtf8(list);
        text.replace(QLatin1Char('@'), r);
        return text.isEmpty() ? QStringList() : text.split(QLatin1Char('|'));
    };
    auto filePaths = [&](const char *list) {
        QStringList names = paths(list);
        for (QString &name : names)
            if (name.startsWith(QLatin1Char('~')))
                name.replace(0, 1, home.path());
        return names;
    };
    for (const SCase &c : cases) {
        QString typed = QString::fromUtf8(c.typed);
        typed.replace(QLatin1Char('@'), r);
        const STypedFileNames names = ResolveTypedFileNames(typed, folder);
        EXPECT_EQ(names.files, filePaths(c.files)) << c.typed;
        EXPECT_EQ(names.folders, paths(c.folders)) << c.typed;
        EXPECT_EQ(names.missing, paths(c.missing)) << c.typed;
    }

    // The answer of a dialog: what is no file is named, in its order.
    EXPECT_EQ(MissingFiles({r + "/a/f1.png", r + "/a/nix.png", r + "/a/sub", r + "/b/g1.png", "g1.png"}),
              (QStringList{r + "/a/nix.png", r + "/a/sub", "g1.png"}));
}

} // namespace
