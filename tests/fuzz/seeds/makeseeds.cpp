// Writes the seed corpora of the fuzz targets with the program's own writers:
//   tavinor_fuzz_seeds <tests/fuzz/corpus> <data folder of the sources>
// Each seed is a few kilobytes at most. Existing seeds ("seed-*") are
// replaced; inputs kept from fuzzing runs stay.
#include "fuzzsupport.h"

#include "core/addonstore.h"
#include "core/projectfile.h"
#include "document/exposureseries.h"
#include "document/freeimageio.h"
#include "document/historystore.h"
#include "document/imagewriter.h"
#include "document/moviecontainer.h"
#include "document/texturefiles.h"
#include "stack/postprocessing.h"
#include "ui/mainwindow/programrun.h"
#include "ui/settings/optionswindow.h"

#include "FilterFiles.h"
#include "filterfuzz.h"

#include "MP_kernels.h"

#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QSettings>

#include <cstdio>
#include <cstring>
#include <vector>

namespace {

QString g_corpus;
const QByteArray kSeparator(FuzzSupport::kPartSeparator);

void Seed(const char *target, const char *name, const QByteArray &bytes)
{
    const QString path = g_corpus + QLatin1Char('/') + QLatin1String(target) + QStringLiteral("/seed-") + QLatin1String(name);
    if (!FuzzSupport::Write(path, bytes)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
    std::printf("%-16s %-24s %6lld bytes\n", target, name, (long long)bytes.size());
}

// A small picture with some structure: width x height x 3 samples.
std::vector<unsigned short> Picture(int width, int height, int seed)
{
    std::vector<unsigned short> rgb(size_t(width) * height * 3);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            for (int c = 0; c < 3; ++c)
                rgb[(size_t(y) * width + x) * 3 + c] =
                    (unsigned short)((x * 9000 + y * 7000 + c * 11000 + seed * 3000) % 65536);
    return rgb;
}

FIBITMAP *Bitmap48(int width, int height, int seed)
{
    const std::vector<unsigned short> rgb = Picture(width, height, seed);
    FIBITMAP *b = FreeImage_AllocateT(FIT_RGB16, width, height);
    for (int y = 0; y < height; ++y) {
        auto *row = reinterpret_cast<FIRGB16 *>(FreeImage_GetScanLine(b, height - 1 - y));
        for (int x = 0; x < width; ++x) {
            const unsigned short *p = &rgb[(size_t(y) * width + x) * 3];
            row[x].red = p[0];
            row[x].green = p[1];
            row[x].blue = p[2];
        }
    }
    return b;
}

// --- preset files ------------------------------------------------------------------------

void Presets(const QString &dataFolder)
{
    const QString scratch = FuzzSupport::Scratch();
    for (const char *name : {"tavinpp_v3_sharpen_00.ini", "tavinpp_v3_percent_03.ini"}) {
        CPostProcessing stack;
        stack.SetSettingsPath(dataFolder + QStringLiteral("/settings/") + QLatin1String(name));
        stack.FromSettings();
        const QString out = scratch + QLatin1Char('/') + QLatin1String(name);
        stack.ToSettings(out, false);
        Seed("preset", name, FuzzSupport::Read(out));
    }
    // One operator per kind of parameter set, a user preset.
    CPostProcessing stack;
    stack.SetDisplayName(QStringLiteral("Kinds"));
    stack.SetCategory(QStringLiteral("user"));
    SOperator op;
    op.strKernel = QString::fromLatin1(MP_GetKernelName(1));
    op.eType = 5;
    op.iprecalcSmooth = 2;
    op.bReadBWPoint = true;
    for (int kind = eSLIDER; kind <= eGEO; ++kind) {
        SParameter set;
        set.eType = kind;
        for (int j = 0; j < 12; ++j)
            set.pfValues[j] = float((j * 37 + kind * 11) % 100) / 100.0f;
        op.vecParameters.append(set);
    }
    stack.m_vecOperators.append(op);
    const QString out = scratch + QStringLiteral("/kinds.ini");
    stack.ToSettings(out, true);
    Seed("preset", "kinds.ini", FuzzSupport::Read(out));
}

// --- project files -----------------------------------------------------------------------

void Projects()
{
    for (const bool compressed : {false, true}) {
        const QString scratch = FuzzSupport::Scratch();
        MP_UI_SetBufferCompressionMode(compressed ? 1 : 0);
        const QString path = scratch + QStringLiteral("/seed.tavinorProject");
        {
            // Two small exposures put in place by hand (a document loaded
            // from files is larger than a seed should be).
            CExposureSeries series;
            for (int i = 0; i < 2; ++i) {
                auto *e = new CExposure;
                FIBITMAP *bitmap = Bitmap48(8, 6, 1 + 3 * i);
                e->Load(QStringLiteral("/pictures/%1.tif").arg(i), bitmap);
                e->Prepare(bitmap, -1.0f);
                e->m_bMaster = i == 0;
                series.m_vecExposures.push_back(e);
            }
            series.m_pMaster = series.m_vecExposures[0];
            series.m_iWidth = 8;
            series.m_iHeight = 6;
            series.m_iPreviewWidth = series.m_vecExposures[0]->m_iPreviewWidth;
            series.m_iPreviewHeight = series.m_vecExposures[0]->m_iPreviewHeight;
            if (!ProjectFile::Write(path, ProjectFile::SWriteRequest())) {
                std::fprintf(stderr, "project not written\n");
                std::exit(1);
            }
        }
        const QString data = ProjectFile::DataFolderOf(path);
        {
            QSettings timeline(data + QStringLiteral("/timeline.ini"), QSettings::IniFormat);
            timeline.setValue(QStringLiteral("undolevel"), 1);
        }
        std::vector<QByteArray> parts{FuzzSupport::Read(path)};
        for (const char *name : {"CMap0000.dat", "MWMap0000.dat", "CMap0001.dat", "MWMap0001.dat", "CMap0002.dat",
                                 "MWMap0002.dat", "timeline.ini"})
            parts.push_back(FuzzSupport::Read(data + QLatin1Char('/') + QLatin1String(name)));
        Seed("project", compressed ? "compressed" : "raw", FuzzSupport::Join(parts));
    }
    MP_UI_SetBufferCompressionMode(0);
}

// --- hand-off files ----------------------------------------------------------------------

QByteArray HandOffFile(const char *type, const std::vector<std::string> &images, const char *result)
{
    const QString path = FuzzSupport::Scratch() + QStringLiteral("/Data.lif");
    TavinorFilter::CXmlWriter writer;
    if (!writer.Open(QFile::encodeName(path).constData()))
        std::exit(1);
    writer.OpenElement("General", true);
    writer.WriteElement("SourceApplication", "Photoshop");
    writer.WriteElement("PluginType", type);
    writer.WriteIntElement("ImageCount", unsigned(images.size()));
    writer.WriteElement("ImportPath", "@FOLDER@");
    writer.WriteElement("SourcePath", "NA");
    writer.OpenElement("ImageList", true);
    for (size_t i = 0; i < images.size(); ++i) {
        char name[16];
        std::snprintf(name, sizeof name, "Image%04u", unsigned(i));
        writer.WriteElement(name, images[i]);
    }
    writer.CloseElement("ImageList");
    writer.WriteElement("ExportPath", "@FOLDER@");
    writer.WriteElement("ExportImage", result);
    writer.CloseElement("General");
    writer.Flush();
    writer.Close();
    return FuzzSupport::Read(path);
}

void HandOffs()
{
    Seed("handoff", "filter.lif", HandOffFile("FILTER", {"Tavinor_Export.ppm"}, "Tavinor_Processed.ppm"));
    Seed("handoff", "export.lif", HandOffFile("EXPORT", {"Tavinor_Export.ppm", "second.jpg"}, "Tavinor_Processed.pfm"));
}

// --- add-on packages ---------------------------------------------------------------------

void Addons()
{
    const QString scratch = FuzzSupport::Scratch();
    const QString package = scratch + QStringLiteral("/package");
    {
        QSettings description(package + QStringLiteral("/fuzz.orbaddon"), QSettings::IniFormat);
        description.beginGroup(QStringLiteral("Addon"));
        description.setValue(QStringLiteral("name"), QStringLiteral("Fuzz Add-on"));
        description.setValue(QStringLiteral("family"), 5);
        description.setValue(QStringLiteral("hash"), 1415673449);
        description.setValue(QStringLiteral("addonversion"), 1);
        description.setValue(QStringLiteral("majorversion"), 2);
        description.setValue(QStringLiteral("minorversion"), 27);
        description.setValue(QStringLiteral("buildversion"), 2713);
        description.setValue(QStringLiteral("textures_2d"), 1);
        description.setValue(QStringLiteral("xml"), QStringLiteral("xml"));
        description.setValue(QStringLiteral("ppxml"), QStringLiteral("PPOperators.xml"));
        description.setValue(QStringLiteral("settings"), QStringLiteral("settings"));
        description.setValue(QStringLiteral("textures"), QStringLiteral("textures"));
    }
    FuzzSupport::Write(package + QStringLiteral("/xml/PPOperators.xml"), "<operators/>");
    FuzzSupport::Write(package + QStringLiteral("/settings/tavinpp_addon_00.ini"), "[General]\nDisplayName=a\n");
    FuzzSupport::Write(package + QStringLiteral("/textures/ad_tex01.dat"), QByteArray(96, '\x7f'));
    const QByteArray description = FuzzSupport::Read(package + QStringLiteral("/fuzz.orbaddon"));
    FuzzSupport::ClearUserFolder();
    const QString user = FuzzSupport::UserFolder();
    if (AddonStore::Import(user, package + QStringLiteral("/fuzz.orbaddon")) != AddonStore::EImport::Imported) {
        std::fprintf(stderr, "add-on not imported\n");
        std::exit(1);
    }
    const QByteArray index = FuzzSupport::Read(AddonStore::AddonsFolder(user) + QStringLiteral("fuzz.ini"));
    Seed("addon", "package", description);
    Seed("addon", "package-index", FuzzSupport::Join({description, index}));
    FuzzSupport::ClearUserFolder();
}

// --- history store -----------------------------------------------------------------------

void History()
{
    const QString folder = FuzzSupport::Scratch() + QStringLiteral("/History/");
    CHistoryStore store(folder);
    CHistoryStore::SEntry images;
    images.bHasDocument = true;
    images.lstrImagePaths = {QStringLiteral("@FOLDER@/a.jpg"), QStringLiteral("@FOLDER@/b.tif")};
    images.bHasMaster = true;
    images.strCameraData = QStringLiteral("Camera 1/125 s f/8 ISO 200");
    images.uiWidth = 6000;
    images.uiHeight = 4000;
    store.CreateEntry(images);
    CHistoryStore::SEntry project;
    project.bIsProject = true;
    project.strProjectPath = QStringLiteral("@FOLDER@/p.tavinorProject");
    store.CreateEntry(project);
    Seed("history", "two-entries",
         FuzzSupport::Join({FuzzSupport::Read(folder + QStringLiteral("index.ini")),
                            FuzzSupport::Read(store.EntryPath(1)), FuzzSupport::Read(store.EntryPath(2))}));
}

// --- shortcuts, options and style --------------------------------------------------------

void Settings(const QString &dataFolder)
{
    Seed("shortcuts", "shipped.ini", FuzzSupport::Read(dataFolder + QStringLiteral("/settings/shortcuts.ini")));

    FuzzSupport::ClearUserFolder();
    HDROptionsWindow window;
    window.defaultClickedSelective(true, true, true, true, true);
    window.applyClicked();
    const QByteArray options = FuzzSupport::Read(HDROptionsWindow::SettingsPath());
    const QString style = FuzzSupport::UserFolder() + QStringLiteral("stylecode.ini");
    const struct {
        const char *name;
        int code, color;
        bool border;
        int fontSize;
    } schemes[] = {{"defaults", 2, 0x676767, true, 1}, {"free-colour", 99, 0xBFA080, false, 2}};
    for (const auto &scheme : schemes) {
        QFile::remove(style);
        {
            QSettings settings(style, QSettings::IniFormat);
            settings.setValue(QStringLiteral("stylecode"), scheme.code);
            settings.setValue(QStringLiteral("stylecolor"), scheme.color);
            settings.setValue(QStringLiteral("styleborder"), scheme.border);
            settings.setValue(QStringLiteral("stylefontsize"), scheme.fontSize);
        }
        Seed("options", scheme.name, FuzzSupport::Join({options, FuzzSupport::Read(style)}));
    }
    FuzzSupport::ClearUserFolder();
}

// --- pictures ------------------------------------------------------------------------------

QByteArray Result(const QString &name, int width, int height, const QString &master = QString())
{
    const QString path = FuzzSupport::Scratch() + QLatin1Char('/') + name;
    const std::vector<unsigned short> rgb = Picture(width, height, 2);
    SResultWriteContext context;
    if (!WriteResultImage(context, path, rgb.data(), 90, false, width, height, master, nullptr)) {
        std::fprintf(stderr, "%s not written\n", qPrintable(name));
        std::exit(1);
    }
    // ".pn8" is written as an 8-bit ".png".
    QString written = path;
    if (written.endsWith(QLatin1String(".pn8")))
        written.replace(written.size() - 4, 4, QStringLiteral(".png"));
    return FuzzSupport::Read(written);
}

// A master file whose EXIF tags the result writer copies.
QString Master()
{
    const QString path = QDir::tempPath() + QStringLiteral("/tavinor-seed-master.tif");
    FIBITMAP *b = FreeImage_Allocate(4, 4, 24);
    auto tag = [b](const char *key, WORD id, const char *value) {
        FITAG *t = FreeImage_CreateTag();
        FreeImage_SetTagKey(t, key);
        FreeImage_SetTagID(t, id);
        FreeImage_SetTagType(t, FIDT_ASCII);
        FreeImage_SetTagCount(t, DWORD(std::strlen(value) + 1));
        FreeImage_SetTagLength(t, DWORD(std::strlen(value) + 1));
        FreeImage_SetTagValue(t, value);
        FreeImage_SetMetadata(FIMD_EXIF_MAIN, b, key, t);
        FreeImage_DeleteTag(t);
    };
    tag("Make", 0x010F, "Maker");
    tag("Model", 0x0110, "Model 7");
    tag("DateTime", 0x0132, "2014:05:17 10:21:33");
    FreeImage_Save(FIF_TIFF, b, QFile::encodeName(path).constData(), 0);
    FreeImage_Unload(b);
    return path;
}

void Pictures()
{
    const QString master = Master();
    Seed("image", "result-8bit.tif", Result(QStringLiteral("r.tif"), 8, 6, master));
    Seed("image", "result-16bit.tiff", Result(QStringLiteral("r.tiff"), 8, 6, master));
    Seed("image", "result.jpg", Result(QStringLiteral("r.jpg"), 8, 6, master));
    Seed("image", "result-16bit.png", Result(QStringLiteral("r.png"), 8, 6));
    Seed("image", "result-8bit.png", Result(QStringLiteral("r.pn8"), 8, 6));
    Seed("image", "result.ppm", Result(QStringLiteral("r.ppm"), 8, 6));
    Seed("image", "result.pfm", Result(QStringLiteral("r.pfm"), 4, 3));
    Seed("image", "result.hdr", Result(QStringLiteral("r.hdr"), 4, 3));
    Seed("image", "result.exr", Result(QStringLiteral("r.exr"), 4, 3));
    QFile::remove(master);

    // Textures: the choice byte (form, item size), the file, a database.
    const QString scratch = FuzzSupport::Scratch();
    FuzzSupport::ClearUserFolder();
    const TextureFiles::Folders folders = TextureFiles::Folders::ForUserFolder(FuzzSupport::UserFolder());
    const QString database = scratch + QStringLiteral("/empty.tdb");
    TextureFiles::SaveDatabase(folders, database);
    const QByteArray tdb = FuzzSupport::Read(database);
    const std::vector<unsigned short> rgb = Picture(32, 24, 3);
    const QByteArray raw(reinterpret_cast<const char *>(rgb.data()), qsizetype(rgb.size() * 2));
    QByteArray narrow;
    for (size_t i = 0; i < rgb.size(); ++i)
        narrow.append(char(rgb[i] >> 8));
    Seed("textures", "raw.dat", FuzzSupport::Join({QByteArray(1, '\0') + raw, tdb}));
    Seed("textures", "raw8.dat", FuzzSupport::Join({QByteArray(1, '\3') + narrow, tdb}));
    Seed("textures", "picture.tif", FuzzSupport::Join({QByteArray(1, '\1') + Result(QStringLiteral("t.tif"), 32, 24), tdb}));
    Seed("textures", "picture.jpg", FuzzSupport::Join({QByteArray(1, '\2') + Result(QStringLiteral("t.jpg"), 32, 24), tdb}));

    // Movie: picture size bytes, then JPEG frames as the movie writer encodes them.
    std::vector<QByteArray> frames;
    for (int i = 0; i < 3; ++i) {
        const std::vector<unsigned short> frame = Picture(8, 6, i);
        FIMEMORY *stream = FreeImage_OpenMemory();
        SaveJpgImageFileToMemorySimple(stream, QStringLiteral("frame.jpg"), frame.data(), 90, 8, 6);
        BYTE *bytes = nullptr;
        DWORD size = 0;
        FreeImage_AcquireMemory(stream, &bytes, &size);
        frames.emplace_back(reinterpret_cast<const char *>(bytes), qsizetype(size));
        FreeImage_CloseMemory(stream);
    }
    Seed("movie", "three-frames", QByteArray("\x17\x70\x0f\xa0\x00\x00", 6) + FuzzSupport::Join(frames));

    // The plug-in's result files: mode, width, height, pattern, then the file.
    Seed("filter_buffer", "rgb48.ppm", QByteArray("\x03\x07\x02\x05", 4) + Result(QStringLiteral("f.ppm"), 8, 3));
    Seed("filter_buffer", "gray16.ppm", QByteArray("\x02\x03\x00\x09", 4) + Result(QStringLiteral("f.ppm"), 4, 1));
    Seed("filter_buffer", "rgb96.pfm", QByteArray("\x04\x03\x01\x01", 4) + Result(QStringLiteral("f.pfm"), 4, 2));
    Seed("filter_buffer", "rgb8.ppm", QByteArray("\x01\x01\x00\x03", 4) + Result(QStringLiteral("f.ppm"), 2, 1));
}

void PluginIni()
{
    const QString folder = FuzzSupport::Scratch();
    WritePluginIni(folder, QStringLiteral("@FOLDER@"));
    Seed("filter_handoff", "plugin.ini", FuzzSupport::Read(folder + QStringLiteral("/plugin.ini")));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s <corpus folder> <data folder>\n", argv[0]);
        return 2;
    }
    FuzzSupport::Start();
    g_corpus = QFile::decodeName(argv[1]);
    const QString data = QFile::decodeName(argv[2]);
    Presets(data);
    Projects();
    HandOffs();
    Addons();
    History();
    Settings(data);
    Pictures();
    PluginIni();
    return 0;
}
