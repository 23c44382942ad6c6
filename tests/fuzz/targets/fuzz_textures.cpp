// The texture files: a texture as raw ".dat", ".tif" or ".jpg" loaded into
// an engine slot, and a texture database (".tdb") applied to the user
// textures. The input holds a byte choosing the texture's form and item
// size, the texture file, then the database.
#include "fuzzsupport.h"

#include "document/texturefiles.h"

#include "MP_runtime.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr int kSlot = 100;
constexpr int kWidth = 32, kHeight = 24;

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    FuzzSupport::Reader input{data, size};
    const unsigned choice = input.Byte();
    const QByteArray rest = input.Rest();
    const std::vector<QByteArray> parts =
        FuzzSupport::Parts(reinterpret_cast<const uint8_t *>(rest.constData()), size_t(rest.size()), 2);
    const QString scratch = FuzzSupport::Scratch();
    FuzzSupport::ClearUserFolder();
    const TextureFiles::Folders folders = TextureFiles::Folders::ForUserFolder(FuzzSupport::UserFolder());

    const char *const forms[] = {".dat", ".tif", ".jpg"};
    const QString form = QLatin1String(forms[choice % 3]);
    FuzzSupport::Write(folders.addon + QStringLiteral("fz_texture") + form, parts[0]);
    const int itemSize = (choice / 3) % 2 ? 3 : 6;
    const int to8Bit = (choice / 6) % 2;
    MP_UI_SetTextureNeeded(kSlot, 1);
    TextureFiles::Load(folders, QStringLiteral("fz_texture.dat"), kSlot, kWidth, kHeight, itemSize, 0, 0, to8Bit);
    FUZZ_CHECK(MP_UI_GetTexturePointer(kSlot) != nullptr);
    FUZZ_CHECK(MP_UI_GetTextureSizeX(kSlot) == kWidth && MP_UI_GetTextureSizeY(kSlot) == kHeight);
    FUZZ_CHECK(MP_UI_GetTextureItemsize(kSlot) == (to8Bit && itemSize == 6 ? 3 : itemSize));
    MP_UI_FreeTextureData(kSlot);

    if (parts.size() > 1) {
        // Two user textures of the right size that the database may replace or remove.
        const QByteArray user(int(TextureFiles::kUserFileBytes), '\x11');
        FuzzSupport::Write(TextureFiles::UserFilePath(folders, 0), user);
        FuzzSupport::Write(TextureFiles::UserFilePath(folders, 63), user);
        const QString database = scratch + QStringLiteral("/textures.tdb");
        FuzzSupport::Write(database, parts[1]);
        QString error;
        const int result = TextureFiles::LoadDatabase(folders, database, &error);
        FUZZ_CHECK(result == 0 || result == -1);
        if (result != 0) {
            // A refused database changes nothing.
            FUZZ_CHECK(QFileInfo(TextureFiles::UserFilePath(folders, 0)).size() == TextureFiles::kUserFileBytes);
            FUZZ_CHECK(QFileInfo(TextureFiles::UserFilePath(folders, 63)).size() == TextureFiles::kUserFileBytes);
        }
        for (int k = 0; k < TextureFiles::kUserCount; ++k) {
            const QFileInfo file(TextureFiles::UserFilePath(folders, k));
            FUZZ_CHECK(!file.exists() || file.size() == TextureFiles::kUserFileBytes);
        }
        FUZZ_CHECK(QDir(folders.user).entryList({QStringLiteral("*.loading")}, QDir::Files).isEmpty());
    }
    return 0;
}
