// Hand-off files (Data.lif) and the texts that name images from outside.
// "@FOLDER@" in the input stands for the folder the file lies in, so that the
// fuzzer reaches the accepted forms; the folder holds two images, a link to
// a picture outside it and a subfolder.
#include "fuzzsupport.h"

#include "document/handofffile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    FuzzSupport::Start();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString scratch = FuzzSupport::Scratch();
    const QString folder = scratch + QStringLiteral("/run");
    QDir().mkpath(folder + QStringLiteral("/sub"));
    FuzzSupport::Write(folder + QStringLiteral("/Tavinor_Export.ppm"), "P6\n1 1\n255\n\1\2\3");
    FuzzSupport::Write(folder + QStringLiteral("/second.jpg"), "not decoded here");
    FuzzSupport::Write(scratch + QStringLiteral("/outside.jpg"), "outside");
    QFile::link(scratch + QStringLiteral("/outside.jpg"), folder + QStringLiteral("/link.jpg"));

    QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    bytes.replace("@FOLDER@", QFile::encodeName(folder));
    const QString lif = folder + QStringLiteral("/Data.lif");
    FuzzSupport::Write(lif, bytes);

    HandOff::SHandOffFile file;
    QString reason;
    if (HandOff::Read(lif, &file, &reason)) {
        FUZZ_CHECK(file.lstImageNames.size() == file.lstImagePaths.size());
        if (HandOff::Check(lif, &file).isEmpty()) {
            const QString canonical = QFileInfo(folder).canonicalFilePath();
            for (const QString &image : file.lstImagePaths) {
                const QFileInfo info(image);
                FUZZ_CHECK(info.isFile() && !info.isSymLink());
                FUZZ_CHECK(QFileInfo(info.canonicalFilePath()).path() == canonical);
                FUZZ_CHECK(HandOff::HasKnownImageExtension(image));
            }
            if (!file.strImportPath.isEmpty())
                FUZZ_CHECK(file.strImportPath == canonical);
            if (file.IsFilter()) {
                if (!file.strExportPath.isEmpty())
                    FUZZ_CHECK(file.strExportPath == canonical && !file.strExportImage.isEmpty());
                FUZZ_CHECK(!file.strExportImage.contains(QLatin1Char('/')));
                FUZZ_CHECK(!file.strExportImage.contains(QLatin1Char('\\')));
            } else {
                FUZZ_CHECK(file.strExportPath.isEmpty() && file.strExportImage.isEmpty());
            }
            if (!file.strSourcePath.isEmpty())
                FUZZ_CHECK(QFileInfo(file.strSourcePath).isDir());
        }
    }

    // The same bytes as a message of a second start or a drop.
    HandOff::SReceivedImages images;
    if (HandOff::SplitReceivedImages(QString::fromUtf8(bytes), &images)) {
        FUZZ_CHECK(!images.lstPaths.isEmpty());
        for (const QString &p : images.lstPaths)
            FUZZ_CHECK(!p.contains(QLatin1Char('\\')));
    }
    return 0;
}
