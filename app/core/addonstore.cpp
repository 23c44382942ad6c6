#include "core/addonstore.h"

#include "data/addons/addonpackage.h"
#include "core/progressservices.h"
#include "core/settingsfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace AddonStore {

namespace {

// More entries than any package brings; a larger "Amount" is damage.
constexpr int kMaxEntries = 100000;

const QString kAddons = QStringLiteral("Addons/");


std::ostream &operator<<(std::ostream &out, const QString &text) { return out << text.toLatin1().constData(); }

// Files only, name filter ignoring letter case, sorted by name; none for a missing folder.
QStringList Files(const QString &folder, const QString &pattern)
{
    return QDir(folder).entryList({pattern}, QDir::Files | QDir::CaseSensitive, QDir::Name);
}

QStringList FilesIgnoringCase(const QString &folder, const QString &pattern)
{
    QDir dir(folder);
    dir.setNameFilters({pattern});
    dir.setFilter(QDir::Files);
    dir.setSorting(QDir::Name);
    return dir.entryList();
}

int BoundedAmount(const QSettings &index)
{
    if (!index.contains(QStringLiteral("Amount")))
        return 0;
    return std::clamp(index.value(QStringLiteral("Amount")).toInt(), 0, kMaxEntries);
}

// An index entry's file as it lies now: its path below "Addons/" on the
// current per-user folder; empty when the entry names nothing inside it.
QString Rebased(const QString &userFolder, const QString &entry)
{
    const int at = entry.lastIndexOf(QLatin1Char('/') + kAddons);
    if (at < 0)
        return QString();
    const QString below = entry.mid(at + kAddons.size() + 1);
    const QString addons = AddonsFolder(userFolder);
    const QString path = QDir::cleanPath(addons + below);
    if (below.isEmpty() || !path.startsWith(addons))
        return QString();
    return path;
}

// The file's length as the index stores it: the low 32 bits, signed; 0 when it cannot be opened.
std::int32_t StoredSize(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return std::int32_t(std::uint32_t(std::uint64_t(file.size()) & 0xffffffffu));
}

bool Rename(const QString &from, const QString &to)
{
    return std::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

} // namespace

QString AddonsFolder(const QString &userFolder) { return userFolder + kAddons; }

SPackage ReadPackage(const QString &path)
{
    SPackage p;
    if (!QFileInfo(path).isFile())
        return p;
    QSettings s(path, QSettings::IniFormat);
    s.beginGroup(QStringLiteral("Addon"));
    auto flag = [&s](const char *key, bool *out) {
        if (s.contains(QLatin1String(key))) {
            const QString text = s.value(QLatin1String(key)).toString().trimmed().toLower();
            *out = !(text.isEmpty() || text == QLatin1String("0") || text == QLatin1String("false"));
        }
    };
    auto text = [&s](const char *key, QString *out) {
        if (s.contains(QLatin1String(key)))
            *out = s.value(QLatin1String(key)).toString();
    };
    auto number = [&s](const char *key, std::int32_t *out) {
        if (s.contains(QLatin1String(key)))
            *out = std::int32_t(s.value(QLatin1String(key)).toString().trimmed().toLongLong());
    };
    text("name", &p.strName);
    flag("textures_2d", &p.bTextures2d);
    flag("textures_3d", &p.bTextures3d);
    flag("textures_an", &p.bTexturesAn);
    flag("textures_li", &p.bTexturesLi);
    flag("textures_nat", &p.bTexturesNat);
    flag("textures_cd0", &p.bTexturesCd0);
    flag("textures_cd2", &p.bTexturesCd2);
    text("ppxml", &p.strPpXml);
    text("settings", &p.strSettings);
    text("textures", &p.strTextures);
    text("xml", &p.strXml);
    text("presets", &p.strPresets);
    number("hash", &p.iHash);
    number("addonversion", &p.iAddonVersion);
    number("family", &p.iFamily);
    number("majorversion", &p.iMajorVersion);
    number("minorversion", &p.iMinorVersion);
    number("buildversion", &p.iBuildVersion);
    return p;
}

std::int64_t VersionNumber(const SPackage &p)
{
    return std::int64_t(p.iMajorVersion) * 10000000 + std::int64_t(p.iMinorVersion) * 100000 + p.iBuildVersion;
}

bool FitsProgram(const SPackage &p)
{
    return p.iFamily == AddonPackage::kFamily && VersionNumber(p) <= AddonPackage::kProgramVersion;
}

QString IndexPathOf(const QString &packagePath)
{
    const int dot = packagePath.lastIndexOf(QLatin1Char('.'));
    return (dot < 0 ? packagePath : packagePath.left(dot)) + QStringLiteral(".ini");
}

bool IsPlainName(const QString &name)
{
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
           && !name.contains(QStringLiteral("..")) && !name.startsWith(QLatin1Char('.'));
}

// --- start-up ------------------------------------------------------------------------------------

std::vector<SSlot> LoadAll(const QString &userFolder, std::ostream &log)
{
    log << "Loading Addons..." << std::endl;
    std::vector<SSlot> table;
    const QString addons = AddonsFolder(userFolder);
    QStringList packages = FilesIgnoringCase(addons, QStringLiteral("*") + QLatin1String(kPackageSuffix));
    std::sort(packages.begin(), packages.end()); // plain character order
    for (int i = 0; i < packages.size() && i < kSlots; ++i) {
        SSlot slot;
        const QString path = addons + packages[i];
        slot.package = ReadPackage(path);
        if (!FitsProgram(slot.package)) {
            slot.iLoadState = 1;
        } else {
            const QString indexPath = IndexPathOf(path);
            const QSettings index(indexPath, QSettings::IniFormat);
            const int amount = QFileInfo(indexPath).isFile() ? BoundedAmount(index) : 0;
            if (amount > 0) {
                slot.bValid = true;
                for (int k = 0; k < amount; ++k) {
                    const QString check = QStringLiteral("checksize%1").arg(k);
                    if (!index.contains(check) || !index.value(check).toBool())
                        continue;
                    const QString name = index.value(QStringLiteral("name%1").arg(k)).toString();
                    const QString sizeKey = QStringLiteral("size%1").arg(k);
                    if (!index.contains(sizeKey)) {
                        log << " Addon File " << name << " -> no size recorded" << std::endl;
                        slot.bValid = false;
                        slot.iLoadState = 2;
                        break;
                    }
                    const std::int32_t expected = std::int32_t(index.value(sizeKey).toLongLong());
                    const QString file = Rebased(userFolder, name);
                    const std::int32_t found = file.isEmpty() ? 0 : StoredSize(file);
                    if (found != expected) {
                        log << " Addon File " << name << " -> wrong size: " << expected << "/" << found << std::endl;
                        slot.bValid = false;
                        slot.iLoadState = 2;
                        break;
                    }
                }
            }
        }
        log << " Addon '" << slot.package.strName << (slot.bValid ? "' accepted" : "' rejected") << std::endl;
        table.push_back(std::move(slot));
    }
    log << std::string(61, '_') << std::endl;
    return table;
}

void CleanupFiles(const QString &userFolder, std::ostream &log)
{
    const QString a = AddonsFolder(userFolder);
    const QString t = a + QStringLiteral("textures/"), s = a + QStringLiteral("settings/"), x = a + QStringLiteral("xml/");
    const QStringList indexes = FilesIgnoringCase(a, QStringLiteral("*.ini"));
    QStringList candidates;
    for (const QString &folder : {t, s})
        for (const QString &name : FilesIgnoringCase(folder, QStringLiteral("*.*")))
            candidates << folder + name;
    log << "Removing unused Addon files..." << std::endl;
    for (const QString &indexName : indexes) {
        const QSettings index(a + indexName, QSettings::IniFormat);
        const int amount = BoundedAmount(index);
        for (int i = 0; i < amount; ++i) {
            const QString entry = index.value(QStringLiteral("name%1").arg(i)).toString();
            const QString p = Rebased(userFolder, entry);
            if (p.isEmpty()) {
                if (!entry.isEmpty())
                    log << " Ignoring index entry outside the add-on folder: " << entry << std::endl;
                continue;
            }
            QString jpg = p;
            jpg.replace(QStringLiteral(".dat"), QStringLiteral(".jpg"));
            QString tif = jpg;
            tif.replace(QStringLiteral(".jpg"), QStringLiteral(".tif"));
            candidates.removeAll(p);
            candidates.removeAll(jpg);
            candidates.removeAll(tif);
        }
    }
    for (const QString &path : candidates) {
        log << " Removing: " << path << std::endl;
        QFile::remove(path);
    }
    log << "Removing unused Addon directories..." << std::endl;
    const bool empty[3] = {QDir(t).entryList({QStringLiteral("*.*")}, QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty(),
                           QDir(s).entryList({QStringLiteral("*.*")}, QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty(),
                           QDir(x).entryList({QStringLiteral("*.*")}, QDir::AllEntries | QDir::NoDotAndDotDot).isEmpty()};
    const QString folders[3] = {t, s, x};
    for (int i = 0; i < 3; ++i)
        if (empty[i]) {
            QDir().rmdir(folders[i]);
            log << folders[i] << std::endl;
        }
    if (Files(a, QStringLiteral("*.*")).isEmpty()) {
        QDir().rmdir(a);
        log << a << std::endl;
    }
    log << std::string(61, '_') << std::endl;
}

// --- import and removal ----------------------------------------------------------------------------

EImport Import(const QString &userFolder, const QString &givenPath, SPackage *out)
{
    QString path = givenPath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    const SPackage p = ReadPackage(path);
    if (out)
        *out = p;
    if (p.iFamily != AddonPackage::kFamily || p.iHash != AddonPackage::kCompatibilityNumber)
        return EImport::Incompatible;
    if (VersionNumber(p) > AddonPackage::kProgramVersion)
        return EImport::TooNew;

    // Every name the package gives stays one entry of its own folder; a
    // package without a name of a kind brings no file of that kind.
    for (const QString *name : {&p.strXml, &p.strPpXml, &p.strSettings, &p.strTextures})
        if (!name->isEmpty() && !IsPlainName(*name))
            return EImport::Incompatible;
    if (!p.strPresets.isEmpty() && !IsPlainName(p.strPresets))
        return EImport::Incompatible;
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const QString packageFolder = path.left(slash + 1);
    const QString fileName = path.mid(slash + 1);
    const QString root = QFileInfo(packageFolder.isEmpty() ? QStringLiteral(".") : packageFolder).canonicalFilePath();
    if (root.isEmpty() || fileName.isEmpty())
        return EImport::Failed;
    auto inside = [&root](const QString &source) {
        const QFileInfo info(source);
        if (info.isSymLink())
            return false;
        const QString canonical = info.canonicalFilePath();
        return !canonical.isEmpty() && canonical.startsWith(root + QLatin1Char('/'));
    };

    const QString addons = AddonsFolder(userFolder);
    struct SCopy {
        QString source, destination;
    };
    std::vector<SCopy> copies;
    copies.push_back({packageFolder + fileName, addons + fileName});
    if (!p.strXml.isEmpty() && !p.strPpXml.isEmpty())
        copies.push_back({packageFolder + p.strXml + QLatin1Char('/') + p.strPpXml, addons + QStringLiteral("xml/") + p.strPpXml});
    const size_t afterXml = copies.size();
    const QString settings = packageFolder + p.strSettings + QLatin1Char('/');
    if (!p.strSettings.isEmpty())
        for (const QString &name : FilesIgnoringCase(settings, QStringLiteral("*.ini")))
            copies.push_back({settings + name, addons + QStringLiteral("settings/") + name});
    const size_t afterPresets = copies.size();
    const QString textures = packageFolder + p.strTextures + QLatin1Char('/');
    if (!p.strTextures.isEmpty())
        for (const QString &name : FilesIgnoringCase(textures, QStringLiteral("*.dat")))
            copies.push_back({textures + name, addons + QStringLiteral("textures/") + name});
    for (const SCopy &copy : copies)
        if (QFileInfo(copy.source).exists() && !inside(copy.source))
            return EImport::Incompatible;

    // Every copy is staged first; nothing in place changes until all exist.
    for (const char *sub : {"", "xml", "settings", "textures"})
        if (!QDir().mkpath(addons + QLatin1String(sub)))
            return EImport::Failed;
    QTemporaryDir staging(addons + QStringLiteral(".import-XXXXXX"));
    if (!staging.isValid())
        return EImport::Failed;
    for (size_t i = 0; i < copies.size(); ++i)
        if (!QFile::copy(copies[i].source, staging.filePath(QString::number(i))))
            return EImport::Failed;
    const QString stagedIndex = staging.filePath(QStringLiteral("index.ini"));
    {
        QSettings index(stagedIndex, QSettings::IniFormat);
        index.setValue(QStringLiteral("Amount"), int(copies.size()));
        for (size_t i = 0; i < copies.size(); ++i) {
            index.setValue(QStringLiteral("name%1").arg(i), copies[i].destination);
            index.setValue(QStringLiteral("size%1").arg(i), StoredSize(staging.filePath(QString::number(i))));
            index.setValue(QStringLiteral("remove%1").arg(i), i < afterXml);
            index.setValue(QStringLiteral("checksize%1").arg(i), i < afterXml || i >= afterPresets);
        }
        index.sync();
        if (index.status() != QSettings::NoError || !SettingsFileWhole(index, stagedIndex))
            return EImport::Failed;
    }
    for (size_t i = 0; i < copies.size(); ++i)
        if (!Rename(staging.filePath(QString::number(i)), copies[i].destination))
            return EImport::Failed;
    if (!Rename(stagedIndex, IndexPathOf(addons + fileName)))
        return EImport::Failed;
    return EImport::Imported;
}

void Remove(const QString &userFolder, const QString &packageFileName, std::ostream &log)
{
    if (!IsPlainName(packageFileName))
        return;
    const QString indexPath = IndexPathOf(AddonsFolder(userFolder) + packageFileName);
    if (!QFileInfo(indexPath).isFile())
        return;
    bool any = false;
    {
        const QSettings index(indexPath, QSettings::IniFormat);
        const int amount = BoundedAmount(index);
        any = amount > 0;
        for (int i = 0; i < amount; ++i) {
            const QString key = QStringLiteral("remove%1").arg(i);
            if (!index.contains(key) || !index.value(key).toBool())
                continue;
            const QString entry = index.value(QStringLiteral("name%1").arg(i)).toString();
            const QString file = Rebased(userFolder, entry);
            if (file.isEmpty()) {
                if (!entry.isEmpty())
                    log << " Ignoring index entry outside the add-on folder: " << entry << std::endl;
                continue;
            }
            QFile::remove(file);
        }
    }
    if (any)
        QFile::remove(indexPath);
}

// --- information ----------------------------------------------------------------------------------

namespace {

QString Tr(const char *text) { return QCoreApplication::translate("HDRMainWindow", text); }

} // namespace

QString ProductName()
{
    return QStringLiteral("%1 %2").arg(QCoreApplication::translate("Program", "VERSION_NAME TAVIN"),
                                       QCoreApplication::translate("Program", "TAVIN VERSION_PRO"));
}

QString InformationText(const std::vector<SSlot> &table, const QStringList &imported, const QStringList &removed)
{
    // The colours of the current scheme, readable on its boxes.
    const IProgressServices &scheme = ProgressServices::get();
    const QString green = scheme.replaceStyleSheetCodes(QStringLiteral("<font color=\"#STYLE_GREENTEXT\">"));
    const QString red = scheme.replaceStyleSheetCodes(QStringLiteral("<font color=\"#STYLE_REDTEXT\">"));
    const QString yellow = scheme.replaceStyleSheetCodes(QStringLiteral("<font color=\"#STYLE_YELLOWTEXT\">"));
    const QString end = QStringLiteral("</font><br/><br/>");
    QString text;
    int loaded = 0;
    for (const SSlot &slot : table) {
        if (!slot.bValid && slot.iLoadState == 0)
            continue;
        ++loaded;
        text += slot.bValid && slot.iLoadState == 0 ? green : red;
        text += Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "Addon")) + QStringLiteral(" -> ") + slot.package.strName.toHtmlEscaped() + QStringLiteral(" - ");
        if (slot.iLoadState == 0)
            text += QLatin1Char(' ') + Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "aktiv"));
        else if (slot.iLoadState == 1)
            text += QLatin1Char(' ') + Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "deaktiviert")) + QStringLiteral(" - ") + Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "erfordert")) + QLatin1Char(' ')
                    + ProductName().toHtmlEscaped() + QStringLiteral(" V2.27.02713");
        else if (slot.iLoadState == 2)
            text += QLatin1Char(' ') + Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "deaktiviert")) + QStringLiteral(" - ") + Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "veränderte Dateien wurden festgestellt."));
        text += end;
    }
    if (loaded == 0 && imported.isEmpty() && removed.isEmpty())
        return Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "Es konnten keine importierten Addons gefunden werden."));
    if (!imported.isEmpty() || !removed.isEmpty()) {
        text += QStringLiteral("<br/>") + yellow + Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "NEUSTART erforderlich")) + end;
        for (const QString &name : imported)
            text += green + name.toHtmlEscaped() + QStringLiteral(" - ") + Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "Aktivierung")) + end;
        for (const QString &name : removed)
            text += red + name.toHtmlEscaped() + QStringLiteral(" - ") + Tr(QT_TRANSLATE_NOOP("HDRMainWindow", "Deaktivierung")) + end;
    }
    return text;
}

} // namespace AddonStore
