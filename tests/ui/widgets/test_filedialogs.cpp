// The file dialogs behind the widget host: the ending a save name gets from
// its filter, and the single-file dialogs that refuse several quoted names.
#include "ui/widgets/savefilename.h"

#include "fakewidgethost.h"
#include "filedialogdrive.h"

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

} // namespace
