// Presets between installations: the export of the highlighted preset into
// a file the user names, and the import of chosen files as user presets.
#include "ui/presets/hdrpresetsdockwidget.h"

#include "stack/postprocessing.h"
#include "ui/presets/presetshost.h"
#include "ui/widgets/infodialog.h"
#include "ui/widgets/savefilename.h"
#include "ui/widgets/widgethost.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "core/wholesavefile.h"
#include <QSettings>

namespace {

// The version this program writes: major 2, minor 27, build 2713, family 5.
constexpr qint64 kOwnVersion = 22702713;
constexpr int kOwnFamily = 5;
// Preset files are a few kilobytes; anything far larger is not one.
constexpr qint64 kMaxPresetBytes = 64 * 1024 * 1024;

const QString kIniFilter = QStringLiteral("ini (*.ini)");

struct SReportList {
    const char *colour;
    const char *heading;
    const char *entry;
    QStringList names;
};

// A file name offered by the save dialog: no folder separators or drive
// colons, no control characters.
QString safeFileName(const QString &name)
{
    QString safe = name;
    for (QChar &c : safe)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.category() == QChar::Other_Control)
            c = QLatin1Char('_');
    if (safe == QLatin1String(".") || safe == QLatin1String(".."))
        safe = QStringLiteral("_");
    return safe;
}

bool copyPresetFile(const QString &from, const QString &to, QString *error)
{
    QFile in(from);
    if (!in.open(QIODevice::ReadOnly)) {
        *error = in.errorString();
        return false;
    }
    if (in.size() > kMaxPresetBytes) {
        *error = QStringLiteral("too large");
        return false;
    }
    const QByteArray content = in.readAll();
    WholeSaveFile out(to);
    if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size()) {
        *error = out.errorString();
        out.cancelWriting();
        return false;
    }
    if (!out.commit()) {
        *error = out.errorString();
        return false;
    }
    return true;
}

} // namespace

int HDRPresetsDockWidget::CheckSettingsImportable(const QString &path) const
{
    if (QFileInfo(path).size() > kMaxPresetBytes)
        return 3;
    int code = 0;
    {
        QSettings s(path, QSettings::IniFormat);
        code = s.contains(QStringLiteral("TimeStamp")) ? 0 : 1;
        if (!s.contains(QStringLiteral("DisplayName")))
            code = 2;
        if (!s.contains(QStringLiteral("Category")))
            code = 3;
        const QStringList versionKeys = {QStringLiteral("VersionFamily"), QStringLiteral("VersionMajor"),
                                         QStringLiteral("VersionMinor"), QStringLiteral("VersionBuild")};
        bool allVersionKeys = true;
        for (const QString &key : versionKeys)
            allVersionKeys = allVersionKeys && s.contains(key);
        if (allVersionKeys) {
            if (s.value(versionKeys[0]).toInt() != kOwnFamily)
                code = 4;
            // Formed in 64 bits: large values cannot wrap into an old version.
            const qint64 version = s.value(versionKeys[1]).toLongLong() * 10000000
                                   + s.value(versionKeys[2]).toLongLong() * 100000
                                   + s.value(versionKeys[3]).toLongLong();
            if (version > kOwnVersion)
                return 4;
        }
    }
    if (code != 0)
        return code;
    if (path.contains(QLatin1String("pp_va_")))
        return 6;
    {
        // The preset reader's own checks: a file cut off or damaged is faulty.
        CPostProcessing probe;
        probe.SetSettingsPath(path);
        if (!probe.FromSettings() && probe.WasLastPresetRefused())
            return 3;
    }

    const QStringList keys = {QStringLiteral("TimeStamp"), QStringLiteral("DisplayName"), QStringLiteral("Category")};
    QStringList own;
    {
        QSettings s(path, QSettings::IniFormat);
        for (const QString &key : keys)
            own << s.value(key).toString();
    }
    QString appFolder = GetPresetsHost()->ApplicationFolder();
    appFolder.truncate(std::max<qsizetype>(0, appFolder.lastIndexOf(QLatin1Char('/'))));
    const QString userFolder = GetPresetsHost()->UserFolderPath();
    const QList<QPair<QString, QString>> installed = {
        {appFolder + QStringLiteral("/settings/"), QStringLiteral("tavinpp_v3_*.ini")},
        {userFolder, QStringLiteral("tavinpp_vu_*.ini")}};
    for (const auto &[folder, pattern] : installed) {
        QDir dir(folder);
        dir.setNameFilters({pattern});
        dir.setFilter(QDir::Files);
        dir.setSorting(QDir::Name);
        for (const QString &name : dir.entryList()) {
            QSettings s(folder + name, QSettings::IniFormat);
            QStringList theirs;
            for (const QString &key : keys)
                theirs << s.value(key).toString();
            if (theirs == own)
                code = 5;
        }
    }
    return code;
}

QString HDRPresetsDockWidget::exchangeStartFolder() const
{
    IPresetsHost *host = GetPresetsHost();
    QString folder = host->PathFromFolderSettings(QStringLiteral("lastDialogPath"));
    if (!host->OptionsPath(IPresetsHost::PATH_RESULTS).isEmpty())
        folder = host->OptionsPath(IPresetsHost::PATH_PRESETS);
    return folder;
}

void HDRPresetsDockWidget::exportButtonClicked()
{
    const int index = highlightedIndex();
    if (index < 0)
        return;
    CPostProcessing *preset = m_PresetGroupBoxes[index]->m_pPostProcessing;
    QString name = preset->GetDisplayNameWithCategory();
    if (name.isEmpty())
        name = tr("MyPreset");
    QString selected = kIniFilter;
    const QString path = GetSaveFileNameWithEnding(this, tr("Preset exportieren"),
                                                          exchangeStartFolder() + QLatin1Char('/') + safeFileName(name),
                                                          kIniFilter, &selected);
    if (path.isEmpty())
        return;
    GetPresetsHost()->HandleStatistic(QStringLiteral("m_iPresetsExported"), 1);
    if (!preset->ToSettings(path, true))
        ShowPresetError(this, tr("Die Voreinstellung konnte nicht exportiert werden: %1").arg(preset->GetLastPresetError()));
}

void HDRPresetsDockWidget::importButtonClicked()
{
    QString selected = kIniFilter;
    const QStringList paths =
        GetWidgetHost()->GetOpenFileNames(this, tr("Presets importieren"), exchangeStartFolder(), kIniFilter, &selected);
    if (paths.isEmpty())
        return;

    enum { Imported, Present, Incompatible, Faulty, Addon };
    SReportList lists[] = {
        {"#STYLE_GREENTEXT", QT_TR_NOOP("Importierte Presets:"), "<br/> - ", {}},
        {"#STYLE_REDTEXT", QT_TR_NOOP("Bereits vorhandene Presets:"), "<br/> - ", {}},
        {"#STYLE_REDTEXT", QT_TR_NOOP("Inkompatible Presets:"), "<br/> -  ", {}},
        {"#STYLE_REDTEXT", QT_TR_NOOP("Fehlerhafte Presets:"), "<br/> - ", {}},
        {"#STYLE_REDTEXT", QT_TR_NOOP("Zu Addons gehörende Presets:"), "<br/> - ", {}},
    };
    for (QString path : paths) {
        path.replace(QLatin1Char('\\'), QLatin1Char('/'));
        const QString name = path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
        switch (CheckSettingsImportable(path)) {
        case 0: {
            GetPresetsHost()->HandleStatistic(QStringLiteral("m_iPresetsImported"), 1);
            const QString target = createNewPresetFilePath();
            QString error;
            if (target.isEmpty() || !copyPresetFile(path, target, &error)) {
                // No partial file and no tile for a copy that failed.
                if (!target.isEmpty())
                    QFile::remove(target);
                lists[Faulty].names << name;
                break;
            }
            createNewPresetFromFilePath(target);
            lists[Imported].names << name;
            break;
        }
        case 4: lists[Incompatible].names << name; break;
        case 5: lists[Present].names << name; break;
        case 6: lists[Addon].names << name; break;
        default: lists[Faulty].names << name; break;
        }
    }

    // The report is rich text; the names come from the user's disk.
    QString report;
    for (const SReportList &list : lists) {
        if (list.names.isEmpty())
            continue;
        if (!report.isEmpty())
            report += QStringLiteral("<br/><br/>");
        // In the scheme's green or red, readable on the box.
        report += GetPresetsHost()->ReplaceStyleSheetCodes(
                      QStringLiteral("<font color=\"%1\">").arg(QLatin1String(list.colour)))
                  + tr(list.heading);
        for (const QString &name : list.names)
            report += QLatin1String(list.entry) + name.toHtmlEscaped();
        report += QStringLiteral("</font>");
    }
    FillFilterTagComboBoxFromPresets();
    HDRMessageBox box(this, QMessageBox::Information, tr("Preset Import Messagetitle"), report, QString(), tr("Ok"));
    GetWidgetHost()->ExecMessageBox(box);
}
