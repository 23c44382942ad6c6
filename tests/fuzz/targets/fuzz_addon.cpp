// Add-on packages: the package description, its import from a folder and the
// add-on index that start-up checks, cleans up by and removal follows. The
// input holds the description, then (optionally) an index that replaces the
// one the import wrote. Whatever they say, no file outside "Addons/" of the
// per-user folder may be written or removed.
#include "fuzzsupport.h"

#include "core/addonstore.h"

#include <QDir>
#include <QFile>

#include <sstream>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const std::vector<QByteArray> parts = FuzzSupport::Parts(data, size, 2);
    const QString scratch = FuzzSupport::Scratch();
    FuzzSupport::ClearUserFolder();
    const QString user = FuzzSupport::UserFolder();

    // Files the add-on code must leave alone.
    const QString keepUser = user + QStringLiteral("textures/sp_000.dat");
    const QString keepOutside = scratch + QStringLiteral("/outside/keep.ini");
    FuzzSupport::Write(keepUser, "user texture");
    FuzzSupport::Write(keepOutside, "[General]\nkeep=1\n");

    // The package folder as a package brings it, with one link out of it.
    const QString package = scratch + QStringLiteral("/package");
    FuzzSupport::Write(package + QStringLiteral("/fuzz.orbaddon"), parts[0]);
    FuzzSupport::Write(package + QStringLiteral("/xml/PPOperators.xml"), "<operators/>");
    FuzzSupport::Write(package + QStringLiteral("/settings/tavinpp_addon_00.ini"), "[General]\nDisplayName=a\n");
    FuzzSupport::Write(package + QStringLiteral("/textures/ad_tex01.dat"), QByteArray(96, '\x7f'));
    QDir().mkpath(package + QStringLiteral("/linked"));
    QFile::link(keepOutside, package + QStringLiteral("/linked/keep.ini"));

    std::ostringstream log;
    const AddonStore::SPackage read = AddonStore::ReadPackage(package + QStringLiteral("/fuzz.orbaddon"));
    AddonStore::SPackage imported;
    const AddonStore::EImport result =
        AddonStore::Import(user, package + QStringLiteral("/fuzz.orbaddon"), &imported);
    FUZZ_CHECK(imported.strName == read.strName && imported.iHash == read.iHash);
    if (result == AddonStore::EImport::Imported)
        FUZZ_CHECK(AddonStore::FitsProgram(read));

    const QString addons = AddonStore::AddonsFolder(user);
    if (parts.size() > 1) {
        FuzzSupport::Write(addons + QStringLiteral("fuzz.orbaddon"), parts[0]);
        FuzzSupport::Write(addons + QStringLiteral("fuzz.ini"), parts[1]);
    }
    const std::vector<AddonStore::SSlot> table = AddonStore::LoadAll(user, log);
    FUZZ_CHECK(table.size() <= size_t(AddonStore::kSlots));
    for (const AddonStore::SSlot &slot : table)
        FUZZ_CHECK(!slot.bValid || AddonStore::FitsProgram(slot.package));
    (void)AddonStore::InformationText(table, {read.strName}, {});
    AddonStore::CleanupFiles(user, log);
    AddonStore::Remove(user, QStringLiteral("fuzz.orbaddon"), log);

    FUZZ_CHECK(FuzzSupport::Read(keepUser) == "user texture");
    FUZZ_CHECK(FuzzSupport::Read(keepOutside) == "[General]\nkeep=1\n");
    FUZZ_CHECK(QFile::exists(package + QStringLiteral("/fuzz.orbaddon")));
    FUZZ_CHECK(QFile::exists(package + QStringLiteral("/settings/tavinpp_addon_00.ini")));
    return 0;
}
