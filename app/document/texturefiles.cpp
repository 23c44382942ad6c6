#include "document/texturefiles.h"

#include "document/imagewriter.h"
#include "platform/paths.h"

#include "MP_convert.h"
#include "MP_runtime.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include "core/wholesavefile.h"
#include <QtDebug>

#include <cmath>
#include <cstdio>
#include <new>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace TextureFiles {

namespace {

std::int64_t SlotBytes(int slot)
{
    return std::int64_t(MP_UI_GetTextureSizeX(slot)) * MP_UI_GetTextureSizeY(slot) * MP_UI_GetTextureItemsize(slot);
}

void ZeroSlot(int slot, const QString &name, const char *why)
{
    if (void *data = MP_UI_GetTexturePointer(slot))
        std::memset(data, 0, size_t(SlotBytes(slot)));
    qWarning().noquote() << "Texture" << name << "slot" << slot << why << "- slot zero-filled";
}

// Reads a raw texture file of exactly `bytes` bytes into data.
bool ReadRawFile(const QString &path, void *data, std::int64_t bytes, const char **why)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *why = "cannot be opened";
        return false;
    }
    if (file.size() != bytes) {
        *why = "has the wrong size";
        return false;
    }
    if (file.read(static_cast<char *>(data), bytes) != bytes) {
        *why = "cannot be read";
        return false;
    }
    return true;
}

// Converts a 16-bit RGB slot to 8-bit RGB; the slot stays 16-bit when the
// new buffer cannot be had.
void ReduceTo8Bit(int slot)
{
    const int width = MP_UI_GetTextureSizeX(slot), height = MP_UI_GetTextureSizeY(slot);
    auto *wide = static_cast<unsigned short *>(MP_UI_GetTexturePointer(slot));
    if (!wide || MP_UI_GetTextureItemsize(slot) != 6)
        return;
    auto *narrow = static_cast<unsigned char *>(std::malloc(size_t(width) * size_t(height) * 3));
    if (!narrow)
        return;
    MP_UI_ConvertRGB48toRGB888(width, height, wide, narrow);
    std::free(wide);
    MP_UI_SetTextureData(slot, width, height, narrow, 3);
}

int Fail(QString *error, const QString &text)
{
    if (error)
        *error = text;
    return -1;
}

} // namespace

Folders Folders::ForUserFolder(const QString &userFolder)
{
    Folders folders;
    folders.addon = userFolder + QStringLiteral("Addons/textures/");
    folders.user = userFolder + QStringLiteral("textures/");
    folders.application = Platform::contentsFolder() + QStringLiteral("/textures/");
    return folders;
}

QString FindFile(const Folders &folders, const QString &name)
{
    QString base = name;
    base.remove(QStringLiteral(".dat"));
    for (const QString &folder : {folders.addon, folders.user, folders.application}) {
        for (const QString &candidate : {folder + base + QStringLiteral(".tif"), folder + base + QStringLiteral(".jpg"),
                                         folder + name})
            if (QFileInfo(candidate).isFile())
                return candidate;
    }
    return QString();
}

void Load(const Folders &folders, const QString &name, int slot, int width, int height, int itemSize, int type,
          int reserved, int to8Bit)
{
    (void)reserved;
    if (!MP_UI_GetTextureNeeded(slot))
        return;
    if (MP_UI_AllocTextureData(slot, width, height, itemSize, type) != 0 || !MP_UI_GetTexturePointer(slot)) {
        qWarning().noquote() << "Texture" << name << "slot" << slot << "- no memory";
        return;
    }
    void *data = MP_UI_GetTexturePointer(slot);
    const QString path = FindFile(folders, name);
    if (path.isEmpty()) {
        ZeroSlot(slot, name, "not found");
    } else if (path.endsWith(QStringLiteral(".dat"))) {
        const char *why = nullptr;
        if (!ReadRawFile(path, data, SlotBytes(slot), &why))
            ZeroSlot(slot, path, why);
    } else if (itemSize != 6) {
        // Pictures are decoded as 16-bit RGB only.
        ZeroSlot(slot, path, "is a picture for a slot that is not 16-bit RGB");
    } else if (LoadImageToRGB48Buffer(path, width, height, static_cast<unsigned short *>(data), nullptr, nullptr,
                                      false) != 0) {
        ZeroSlot(slot, path, "cannot be decoded");
    }
    if (to8Bit)
        ReduceTo8Bit(slot);
}

// --- user textures -----------------------------------------------------------------------

QString UserFileName(int k) { return QString::asprintf("sp_%03d.dat", k); }

QString UserFilePath(const Folders &folders, int k) { return folders.user + UserFileName(k); }

bool IsUserTexture(const Folders &folders, int slot)
{
    return IsUserSlot(slot) && QFileInfo::exists(UserFilePath(folders, slot - kUserFirstSlot));
}

int RemoveUserTexture(const Folders &folders, int slot)
{
    if (!IsUserSlot(slot))
        return -10;
    QFile::remove(UserFilePath(folders, slot - kUserFirstSlot));
    return 0;
}

void RemoveAllUserTextures(const Folders &folders)
{
    for (int slot = kUserFirstSlot; slot < kUserFirstSlot + kUserCount; ++slot)
        RemoveUserTexture(folders, slot);
}

void LoadUserTextures(const Folders &folders)
{
    for (int slot = kUserFirstSlot; slot < kUserFirstSlot + kUserCount; ++slot) {
        MP_UI_SetTextureNeeded(slot, 1);
        Load(folders, UserFileName(slot - kUserFirstSlot), slot, kUserSize, kUserSize, 6, 1, 1, 1);
    }
}

void FreeUserTextures()
{
    for (int slot = kUserFirstSlot; slot < kUserFirstSlot + kUserCount; ++slot)
        MP_UI_FreeTextureData(slot);
}

// --- new user textures ------------------------------------------------------------------

namespace {

constexpr int kSide = kUserSize;
constexpr int kHalf = kUserSize / 2;

// Fixed-point blend of two samples with a weight of 14 fractional bits.
inline unsigned short Mix(unsigned a, unsigned b, unsigned k) { return (unsigned short)((a * k + b * (16384u - k)) >> 14); }

// Weight of a pixel at relative distance t (0..1) from the edge: half at the
// edge, whole in the middle.
inline unsigned EdgeWeight(float t) { return unsigned((0.5f + 0.5f * std::sqrt(t)) * 16384.0f); }

void MatchSymmetric(unsigned short *s, unsigned short *t)
{
    unsigned weight[kSide];
    for (int i = 0; i < kSide; ++i)
        weight[i] = EdgeWeight(i < kHalf ? float(i) / 400.0f : float(kSide - i) / 400.0f);
    // Left to right from s into t ...
    for (int y = 0; y < kSide; ++y) {
        const unsigned short *row = s + size_t(y) * kSide * 3;
        unsigned short *out = t + size_t(y) * kSide * 3;
        for (int x = 0; x < kSide; ++x)
            for (int c = 0; c < 3; ++c)
                out[x * 3 + c] = Mix(row[x * 3 + c], row[(kSide - 1 - x) * 3 + c], weight[x]);
    }
    // ... then top to bottom from t back into s.
    for (int y = 0; y < kSide; ++y) {
        const unsigned short *row = t + size_t(y) * kSide * 3;
        const unsigned short *mirror = t + size_t(kSide - 1 - y) * kSide * 3;
        unsigned short *out = s + size_t(y) * kSide * 3;
        for (int i = 0; i < kSide * 3; ++i)
            out[i] = Mix(row[i], mirror[i], weight[y]);
    }
}

void MatchRadial(unsigned short *s, unsigned short *t)
{
    const size_t rowSamples = size_t(kSide) * 3;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
            std::memcpy(t + y * rowSamples + size_t(x) * 3,
                        s + size_t((y + kHalf) % kSide) * rowSamples + size_t((x + kHalf) % kSide) * 3,
                        3 * sizeof(unsigned short));
    const float pi = 3.14159265f, halfPi = 1.57079633f, quarterPi = 0.785398163f;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            const int dy = kHalf - y, dx = kHalf - x;
            const float d = std::sqrt(float(dx * dx + dy * dy)) / 400.0f;
            float theta = float(std::atan2(double(float(std::abs(dy)) / 400.0f), double(float(dx) / 400.0f)));
            if (theta > halfPi)
                theta = pi - theta;
            const float e = 1.5f - 1.35f * std::fabs(quarterPi - theta) / quarterPi;
            const float b = d < 0.5f ? 1.0f : (d <= 1.0f ? 2.0f * (1.0f - d) : 0.0f);
            const unsigned k = unsigned(std::pow(b, e) * 16384.0f);
            unsigned short *p = s + y * rowSamples + size_t(x) * 3;
            const unsigned short *q = t + y * rowSamples + size_t(x) * 3;
            for (int c = 0; c < 3; ++c)
                p[c] = Mix(p[c], q[c], k);
        }
    }
}

} // namespace

void MatchSeams(unsigned short *picture, unsigned short *scratch, SeamMode mode)
{
    if (!picture || !scratch)
        return;
    if (mode == SeamMode::Symmetry)
        MatchSymmetric(picture, scratch);
    else if (mode == SeamMode::Radial)
        MatchRadial(picture, scratch);
}

int CreateUserTexture(const Folders &folders, const QString &picture, int k, SeamMode mode,
                      const std::function<void(float)> &progress, QString *error)
{
    auto post = [&progress](float done) {
        if (progress)
            progress(done);
    };
    std::vector<unsigned short> s, t;
    try {
        s.resize(size_t(kUserFileBytes / 2));
        t.resize(size_t(kUserFileBytes / 2));
    } catch (const std::bad_alloc &) {
        return -2;
    }
    post(0.0f);
    if (LoadImageToRGB48Buffer(picture, kSide, kSide, s.data(), nullptr, nullptr, false) != 0) {
        post(1.0f);
        return Fail(error, QStringLiteral("%1 cannot be read").arg(picture));
    }
    post(0.45f);
    MatchSeams(s.data(), t.data(), mode);
    QDir().mkpath(folders.user);
    WholeSaveFile file(UserFilePath(folders, k));
    if (!file.open(QIODevice::WriteOnly)
        || file.write(reinterpret_cast<const char *>(s.data()), kUserFileBytes) != kUserFileBytes || !file.commit()) {
        post(1.0f);
        return Fail(error, file.fileName() + QStringLiteral(": ") + file.errorString());
    }
    post(0.8f);
    return 0;
}

// --- texture databases -------------------------------------------------------------------

std::int64_t DatabaseSize(int count, int present) { return 4 + std::int64_t(count) + kUserSlotBytes * present; }

namespace {

// The slot holds a whole 800 x 800 8-bit user texture.
bool SlotHoldsUserTexture(int slot)
{
    return MP_UI_GetTexturePointer(slot) && SlotBytes(slot) >= kUserSlotBytes;
}

} // namespace

int SaveDatabase(const Folders &folders, const QString &path, QString *error)
{
    if (path.isEmpty())
        return -8;
    char presence[kDatabaseMaxCount];
    for (int k = 0; k < kDatabaseMaxCount; ++k) {
        const int slot = kUserFirstSlot + k;
        presence[k] = IsUserTexture(folders, slot) && SlotHoldsUserTexture(slot) ? 1 : 0;
    }
    WholeSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Fail(error, file.errorString());
    const std::int32_t count = kDatabaseMaxCount; // little-endian on every target we build for
    bool ok = file.write(reinterpret_cast<const char *>(&count), 4) == 4
              && file.write(presence, kDatabaseMaxCount) == kDatabaseMaxCount;
    for (int k = 0; ok && k < kDatabaseMaxCount; ++k)
        if (presence[k])
            ok = file.write(static_cast<const char *>(MP_UI_GetTexturePointer(kUserFirstSlot + k)), kUserSlotBytes)
                 == kUserSlotBytes;
    if (!ok || !file.commit())
        return Fail(error, file.errorString());
    return 0;
}

int LoadDatabase(const Folders &folders, const QString &path, QString *error)
{
    if (path.isEmpty())
        return -8;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Fail(error, file.errorString());
    const QString malformed = QStringLiteral("%1: not a texture database").arg(path);
    std::int32_t count = -1;
    if (file.size() < 4 || file.read(reinterpret_cast<char *>(&count), 4) != 4 || count < 0
        || count > kDatabaseMaxCount)
        return Fail(error, malformed);
    char presence[kDatabaseMaxCount] = {};
    if (file.read(presence, count) != count)
        return Fail(error, malformed);
    int present = 0;
    for (int k = 0; k < count; ++k)
        present += presence[k] ? 1 : 0;
    if (file.size() != DatabaseSize(count, present))
        return Fail(error, malformed);

    // Every texture goes to a temporary file beside its target first; the
    // targets are replaced only when all of them were written.
    if (!QDir().mkpath(folders.user))
        return Fail(error, QStringLiteral("%1 cannot be created").arg(folders.user));
    std::vector<unsigned char> narrow(static_cast<size_t>(kUserSlotBytes));
    std::vector<unsigned short> wide(static_cast<size_t>(kUserSlotBytes));
    std::vector<QString> written;
    auto discard = [&written] {
        for (const QString &temporary : written)
            QFile::remove(temporary);
    };
    for (int k = 0; k < count; ++k) {
        if (!presence[k])
            continue;
        if (file.read(reinterpret_cast<char *>(narrow.data()), kUserSlotBytes) != kUserSlotBytes) {
            discard();
            return Fail(error, malformed);
        }
        for (size_t i = 0; i < narrow.size(); ++i)
            wide[i] = static_cast<unsigned short>(narrow[i] * 257u);
        const QString temporary = UserFilePath(folders, k) + QStringLiteral(".loading");
        QFile out(temporary);
        written.push_back(temporary);
        const bool ok = out.open(QIODevice::WriteOnly | QIODevice::Truncate)
                        && out.write(reinterpret_cast<const char *>(wide.data()), kUserFileBytes) == kUserFileBytes
                        && out.flush();
        const QString why = out.errorString();
        out.close();
        const bool synced = ok && SyncToDisk(temporary);
        if (!synced || out.error() != QFileDevice::NoError) {
            discard();
            return Fail(error, temporary + QStringLiteral(": ") + why);
        }
    }
    for (int k = 0, next = 0; k < count; ++k) {
        if (!presence[k])
            continue;
        const QString target = UserFilePath(folders, k);
        if (std::rename(QFile::encodeName(written[size_t(next)]).constData(), QFile::encodeName(target).constData())
            != 0) {
            for (size_t i = size_t(next); i < written.size(); ++i)
                QFile::remove(written[i]);
            return Fail(error, target + QStringLiteral(" cannot be replaced"));
        }
        ++next;
    }
    // Only now the user textures the database does not hold go.
    for (int k = 0; k < kUserCount; ++k)
        if (k >= count || !presence[k])
            QFile::remove(UserFilePath(folders, k));
    return 0;
}

} // namespace TextureFiles
