// The shown presets on the current photograph: as a gallery (JPEG images and
// one HTML page in a new folder) and in the variant browser, from which the
// user picks one.
#include "ui/presets/hdrpresetsdockwidget.h"

#include "MP_calc.h"
#include "MP_runtime.h"
#include "stack/postprocessing.h"
#include "ui/presets/presetshost.h"
#include "ui/widgets/infodialog.h"
#include "ui/widgets/widgethost.h"

#include <QApplication>
#include <QDate>
#include <QDir>
#include "core/wholesavefile.h"
#include <QTextStream>
#include <QTime>
#include <QUrl>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr int kMaxBrowserPictures = 512;
constexpr int kManyPictures = 100;
const char *const kQuestionStyle = "QPushButton{min-width:50px; min-height: 20px}";

// A name that becomes one path element: no separators, no characters the
// usual file systems refuse, never "." or "..".
QString pathElement(const QString &name)
{
    static const QString forbidden = QStringLiteral("/\\:*?\"<>|");
    QString safe = name;
    for (QChar &c : safe)
        if (forbidden.contains(c) || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    if (safe.isEmpty() || safe == QLatin1String(".") || safe == QLatin1String(".."))
        safe = QStringLiteral("_");
    return safe;
}

QString percentPath(const QStringList &segments)
{
    QStringList encoded;
    for (const QString &segment : segments)
        encoded << QString::fromLatin1(QUrl::toPercentEncoding(segment));
    return encoded.join(QLatin1Char('/'));
}

QString translate(const char *context, const char *key)
{
    return QCoreApplication::translate(context, key);
}

bool ask(QWidget *parent, const QString &title, const QString &text)
{
    HDRMessageBox box(parent, QMessageBox::Question, title, text, translate("HDRPresetsDockWidget", "Ja"),
                      translate("HDRPresetsDockWidget", "Nein"));
    box.setStyleSheet(QLatin1String(kQuestionStyle));
    GetWidgetHost()->ExecMessageBox(box);
    return box.YesClicked();
}

void tell(QWidget *parent, QMessageBox::Icon icon, const QString &title, const QString &text)
{
    HDRMessageBox box(parent, icon, title, text, QString(), translate("HDRPresetsDockWidget", "Ok"));
    box.setStyleSheet(QLatin1String(kQuestionStyle));
    GetWidgetHost()->ExecMessageBox(box);
}

} // namespace

void HDRPresetsDockWidget::galleryButtonClicked()
{
    IPresetsHost *host = GetPresetsHost();
    IWidgetHost *widgets = GetWidgetHost();
    host->HandleStatistic(QStringLiteral("m_iPresetGalleryCreated"), 1);
    const bool previewMode = host->IsPreviewMode();
    if (host->AskSafetyQuestions() && !previewMode
        && ask(this, tr("Vorschaumodus?"), tr("Soll die Gallerie in der Vorschaugröße erzeugt werden?"))
        && !host->IsPreviewMode())
        host->TogglePreviewModeButton();

    const QString folder = widgets->GetExistingDirectory(this, tr("Speicherpfad auswählen"),
                                                         host->PathFromFolderSettings(QStringLiteral("lastDialogPath")));
    if (folder.isEmpty()) {
        if (host->IsPreviewMode() != previewMode)
            host->TogglePreviewModeButton();
        return;
    }

    const QDate today = QDate::currentDate();
    const QString galleryName =
        pathElement(translate("Program", "VERSION_NAME TAVIN") + QStringLiteral(" Gallery ")
                    + QString::asprintf("%04d%02d%02d", today.year(), today.month(), today.day()) + QLatin1Char('_')
                    + QTime::currentTime().toString(QStringLiteral("hh:mm:ss")).remove(QLatin1Char(':')));

    StopAllPreviews();
    MP_UI_SetShowPreviewGenerationMode(2);
    MP_UI_SetKeyPressedMode(0);

    const int highlighted = highlightedIndex();
    int shown = 0;
    for (const HDRPresetGroupBox *tile : m_PresetGroupBoxes)
        shown += tile->isVisible() ? 1 : 0;

    QString category = GetActiveCategoryName();
    if (category.size() < 2)
        category = QStringLiteral("gallery");
    category = pathElement(category);
    const QString galleryFolder = folder + QLatin1Char('/') + galleryName + QLatin1Char('/');
    const QString imageFolder = galleryFolder + QStringLiteral("images/") + category + QLatin1Char('/');
    QDir().mkpath(imageFolder);

    QStringList images;
    QStringList failed;
    auto writeImage = [&](const QString &name, const unsigned short *buffer, int width, int height) {
        if (host->SaveImageFile(imageFolder + name, buffer, 100, width, height))
            images << name;
        else
            failed << name;
    };
    {
        int width = 0, height = 0;
        const unsigned short *master = widgets->GetActualMasterBuffer(&width, &height);
        writeImage(QString::asprintf("%03d_", 0) + pathElement(tr("Originalbild")) + QStringLiteral(".jpg"), master,
                   width, height);
    }
    MP_UI_SetPreviewGenerationProgressTime(0.0f);
    const double start = MP_UI_GetActualTime();
    double paused = 0.0;

    int n = 0;
    for (HDRPresetGroupBox *tile : m_PresetGroupBoxes) {
        if (!tile->isVisible())
            continue;
        MP_UI_SetPreviewGenerationProgress(static_cast<float>(n) / static_cast<float>(shown));
        ++n;
        LabelClicked(tile);
        ScrollToActivePreset();
        const QString name = QString::asprintf("%03d_", n)
                             + pathElement(tile->m_pPostProcessing->GetDisplayNameWithCategory()) + QStringLiteral(".jpg");
        int width = 0, height = 0;
        const unsigned short *result = widgets->GetActualResultBuffer(&width, &height);
        writeImage(name, result, width, height);
        QCoreApplication::processEvents();
        MP_UI_SetPreviewGenerationProgressTime(static_cast<float>(MP_UI_CalcTimeDifference(start) - paused));
        if (MP_UI_GetKeyPressedMode()) {
            const double pauseStart = MP_UI_GetActualTime();
            MP_UI_SetShowPreviewGenerationMode(0);
            if (ask(this, tr("Berechnung abbrechen?"), tr("Soll die Berechnung der Galerie wirklich abgebrochen werden?")))
                break;
            MP_UI_SetKeyPressedMode(0);
            MP_UI_SetShowPreviewGenerationMode(2);
            paused += MP_UI_CalcTimeDifference(pauseStart);
        }
    }

    MP_UI_SetShowPreviewGenerationMode(0);
    if (highlighted >= 0 && highlighted < m_PresetGroupBoxes.size()) {
        LabelClicked(m_PresetGroupBoxes[highlighted]);
        ScrollToActivePreset();
    }
    if (host->IsPreviewMode() != previewMode)
        host->TogglePreviewModeButton();
    CreateAllPreviews(true);

    // The page: every text from names, translations or the picture's EXIF is
    // escaped; links are percent-encoded per path element.
    const QString product = QStringLiteral("%1 %2").arg(translate("Program", "VERSION_NAME TAVIN"),
                                                        translate("Program", "TAVIN VERSION_PRO"));
    const QString title = product.toHtmlEscaped() + QStringLiteral(" - ") + tr("Gallery").toHtmlEscaped();
    QStringList lines = {
        QStringLiteral("<!DOCTYPE html>"),
        QStringLiteral("    <html>"),
        QStringLiteral("    <font face=\"Arial\">"),
        QStringLiteral("    <head>"),
        QStringLiteral("        <meta charset=\"utf-8\">"),
        QStringLiteral("        <title>") + title + QStringLiteral("</title>"),
        QStringLiteral("    </head>"),
        QString(),
        QStringLiteral("    <h1 align=\"center\">") + title + QStringLiteral(" '") + category.toHtmlEscaped()
            + QStringLiteral("'</h1>"),
        QStringLiteral("    <hr>"),
        QString(),
    };
    const QString model = host->MasterCameraModel();
    const int iso = host->MasterIsoSpeed();
    if (model.size() > 1 || iso > 0) {
        QString camera = QStringLiteral("    <p align=\"center\">") + tr("Kamera").toHtmlEscaped() + QStringLiteral(": ");
        if (model.size() > 1)
            camera += model.toHtmlEscaped();
        if (model.size() > 1 && iso > 0)
            camera += QStringLiteral(" - ");
        if (iso > 0)
            camera += tr("ISO").toHtmlEscaped() + QStringLiteral(" ") + QString::number(iso);
        lines << camera + QStringLiteral("</p>") << QString();
    }
    lines << QStringLiteral("    <body bgcolor=\"#bebebe\">");
    for (int i = 0; i < images.size(); ++i) {
        const QString &f = images[i];
        if (i % 4 == 0) {
            if (i != 0)
                lines << QString();
            lines << QStringLiteral("        <table border=\"2\" bordercolor=\"#2e2e2e\" cellspacing=\"4\" align=\"center\">")
                  << QStringLiteral("            <tr>");
        }
        const QString href = percentPath({QStringLiteral("images"), category, f});
        const QString caption = f.mid(4, f.size() - 8).toHtmlEscaped();
        lines << QStringLiteral("                <td align=\"center\"><a href=\"") + href + QStringLiteral("\"><img border=\"0\" src=\"")
                     + href + QStringLiteral("\" alt=\"") + f.toHtmlEscaped() + QStringLiteral("\" width=\"400\"></a>")
              << QStringLiteral("                    <br/> <a href=\"") + href + QStringLiteral("\">") + caption
                     + QStringLiteral("</a>")
              << QStringLiteral("                </td>");
        if (i % 4 == 3 || i == images.size() - 1)
            lines << QStringLiteral("            </tr>") << QStringLiteral("        </table>");
    }
    lines << QStringLiteral("    </body>") << QString() << QStringLiteral("    <hr>")
          << QStringLiteral("    <p align=\"center\">") + tr("created with").toHtmlEscaped() + QStringLiteral(" <a href=\"")
                 + PresetsHomepageAddress() + QStringLiteral("\">") + product.toHtmlEscaped()
                 + QStringLiteral(" V2.27.02713</a> - ") + QDate::currentDate().toString(Qt::TextDate) + QStringLiteral("</p>")
          << QString() << QStringLiteral("</font>") << QStringLiteral("</html>");

    const QString page = galleryFolder + category + QStringLiteral(".html");
    bool written = false;
    {
        WholeSaveFile file(page);
        if (file.open(QIODevice::WriteOnly | QIODevice::Text)) {
            QTextStream out(&file);
            out.setEncoding(QStringConverter::Utf8);
            for (const QString &line : lines)
                out << line << '\n';
            out.flush();
            written = out.status() == QTextStream::Ok && file.commit();
        }
    }
    if (!failed.isEmpty()) {
        QString text = tr("Folgende Bilder der Galerie konnten nicht geschrieben werden:");
        for (const QString &name : failed)
            text += QStringLiteral("<br/> - ") + name.toHtmlEscaped();
        tell(this, QMessageBox::Warning, tr("Galerie"), text);
    }
    if (!written) {
        tell(this, QMessageBox::Warning, tr("Galerie"),
             tr("Die Seite der Galerie konnte nicht geschrieben werden:") + QStringLiteral("<br/>") + page.toHtmlEscaped());
        return;
    }
    host->OpenLocalFile(page);
}

void HDRPresetsDockWidget::presetBrowserButtonClicked()
{
    IPresetsHost *host = GetPresetsHost();
    QVector<int> shown;
    for (int i = 0; i < m_PresetGroupBoxes.size() && shown.size() < kMaxBrowserPictures; ++i)
        if (m_PresetGroupBoxes[i]->isVisible())
            shown.append(i);
    if (shown.isEmpty()) {
        tell(this, QMessageBox::Information, tr("Leere Auswahl"), tr("Aktuell sind keine Voreinstellungen ausgewählt"));
        return;
    }
    if (host->AskSafetyQuestions() && shown.size() > kManyPictures
        && !ask(this, tr("Viele Bilder zur Berechnung"),
                tr("Aktuell sind sehr viele Voreinstellungen für den Browser aktiv. Wollen Sie diese wirklich berechnen "
                   "lassen?")))
        return;

    const bool previewMode = host->IsPreviewMode();
    StopAllPreviews();
    if (!previewMode)
        host->TogglePreviewModeButton();
    const int highlighted = highlightedIndex();

    MP_UI_SetShowPreviewGenerationMode(1);
    MP_UI_SetPreviewGenerationProgressTime(0.0f);
    const double start = MP_UI_GetActualTime();
    QVector<SPresetPicture> pictures;
    QVector<unsigned char *> owned;
    QStringList names;
    int reference = -1;
    for (int k = 0; k < shown.size(); ++k) {
        HDRPresetGroupBox *tile = m_PresetGroupBoxes[shown[k]];
        LabelClicked(tile);
        ScrollToActivePreset();
        MP_UI_SetPreviewGenerationProgress(static_cast<float>(k + 1) / static_cast<float>(shown.size()));
        MP_UI_SetPreviewGenerationProgressTime(static_cast<float>(MP_UI_CalcTimeDifference(start)));
        int width = 0, height = 0;
        const unsigned short *result = GetWidgetHost()->GetActualResultBuffer(&width, &height);
        SPresetPicture picture;
        unsigned char *rgb = nullptr;
        if (result && width > 0 && height > 0) {
            const size_t samples = size_t(width) * size_t(height) * 3;
            rgb = static_cast<unsigned char *>(std::malloc(samples));
            if (rgb) {
                for (size_t i = 0; i < samples; ++i)
                    rgb[i] = static_cast<unsigned char>(result[i] >> 8);
                picture = {rgb, width, height};
            }
        }
        owned.append(rgb);
        pictures.append(picture);
        names.append(tile->m_pPostProcessing->GetDisplayNameWithCategory());
        if (shown[k] == highlighted)
            reference = k;
    }
    MP_UI_SetShowPreviewGenerationMode(0);
    StopAllPreviews();
    std::printf("Create Images: %d ms\n", static_cast<int>(MP_UI_CalcTimeDifference(start)));
    std::fflush(stdout);

    const int chosen = host->RunPictureBrowser(pictures, names, reference);
    for (unsigned char *rgb : owned)
        std::free(rgb);
    if (chosen == -2)
        return;

    HDRPresetGroupBox *target = nullptr;
    if (chosen >= 0 && chosen < shown.size())
        target = m_PresetGroupBoxes[shown[chosen]];
    else if (highlighted >= 0)
        target = m_PresetGroupBoxes[highlighted];
    // Without a choice and without a tile highlighted before, the preset
    // rendered last stays applied.
    if (target) {
        LabelClicked(target);
        ScrollToActivePreset();
    }
    if (host->IsPreviewMode() != previewMode)
        host->TogglePreviewModeButton();
    if (isVisible())
        CreateAllPreviews(true);
}
