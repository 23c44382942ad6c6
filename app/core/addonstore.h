// Add-on packages on disk: reading a package description (.orbaddon), the
// start-up check of the installed packages against their add-on index, the
// start-up removal of files no index lists, import and removal.
//
// Packages are outside input. The folder names a package gives must be plain
// names, every source must lie inside the package's folder and every file
// written or deleted inside "Addons/" of the per-user folder; links are
// never followed. Index entries are matched by their path below "Addons/",
// so installed files survive a move of the home folder.
#ifndef TAVINOR_CORE_ADDONSTORE_H
#define TAVINOR_CORE_ADDONSTORE_H

#include <QString>
#include <QStringList>

#include <cstdint>
#include <ostream>
#include <vector>

namespace AddonStore {

constexpr int kSlots = 128;
const char *const kPackageSuffix = ".orbaddon";

// The keys of group "Addon" of a package description.
struct SPackage {
    QString strName;
    bool bTextures2d = false, bTextures3d = false, bTexturesAn = false, bTexturesLi = false, bTexturesNat = false,
         bTexturesCd0 = false, bTexturesCd2 = false;
    QString strPpXml, strSettings, strTextures, strXml, strPresets;
    std::int32_t iAddonVersion = -1, iFamily = -1, iMajorVersion = -1, iMinorVersion = -1, iBuildVersion = -1;
    std::int32_t iHash = 0;
};

// One slot of the start-up check: 0 fine (or no usable index), 1 family or
// version do not fit, 2 an installed file changed (or its index is damaged).
struct SSlot {
    SPackage package;
    bool bValid = false;
    int iLoadState = 0;
};

QString AddonsFolder(const QString &userFolder); // userFolder ends in "/"
SPackage ReadPackage(const QString &path);
std::int64_t VersionNumber(const SPackage &package);
// Family and needed program version fit this program.
bool FitsProgram(const SPackage &package);
// The index beside an installed package: everything from the last "." replaced by ".ini".
QString IndexPathOf(const QString &packagePath);
// A name that stays one folder entry (no separators, not "." or "..", no leading dot).
bool IsPlainName(const QString &name);

// The installed packages in name order (at most kSlots), checked; log lines to log.
std::vector<SSlot> LoadAll(const QString &userFolder, std::ostream &log);
// Deletes preset and texture files of "Addons/" that no index lists, then empty add-on folders.
void CleanupFiles(const QString &userFolder, std::ostream &log);

enum class EImport { Imported, Incompatible, TooNew, Failed };
// Installs the package at path (copies staged inside "Addons/", renamed into
// place only when all succeeded, the index written last).
EImport Import(const QString &userFolder, const QString &path, SPackage *package = nullptr);
// Deletes the files the package's index marks for removal and the index;
// only files inside "Addons/".
void Remove(const QString &userFolder, const QString &packageFileName, std::ostream &log);

// The rich text of the add-on information box: every loaded slot (valid or
// with a state) in green or red with its state, then, while imports or
// removals wait for the next start, the restart heading and those package
// names. Names are escaped. Texts in the translation context "HDRMainWindow".
QString InformationText(const std::vector<SSlot> &table, const QStringList &imported, const QStringList &removed);
// "<product name> V2.27.02713" as the boxes show the program.
QString ProductName();

} // namespace AddonStore

#endif
