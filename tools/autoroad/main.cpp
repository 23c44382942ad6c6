// Measures the automatic noise reduction the way a person meets it: the real
// main window, default settings, a photograph opened from the file menu's
// road, the noise reduction that runs after the load (its search over the
// ISO presets included), and the result saved at full size.
//
// Per photograph: the largest picture of a wallpaper folder
// (/usr/share/wallpapers/<Name>/contents/images/) or a picture file, scaled
// to 960 pixels wide (bilinear, as the other measuring tools read
// photographs; never enlarged), Gaussian noise of sigma 12 on the 8-bit scale added to
// each channel with a fixed seed and written as an 8-bit PNG. The program
// opens that file, and the TIFF it saves (8 bits a sample, the depth of the
// file it opened) is compared with the clean scaled picture: PSNR on the
// 8-bit scale over all three channels.
//
// Each photograph runs in a process of its own with HOME in a fresh
// temporary folder, so every run starts as a first start of the program.
// The window reads the shipped data of the tree it was built in (settings/,
// textures/, translations beside bin/).
//
// Usage: tavinor_autoroad [options] <Name or picture>...
//   --width N        width of the scaled photograph (960)
//   --sigma S        noise sigma on the 8-bit scale (12)
//   --seed N         seed of the noise (1); each photograph uses the same seed
//   --keep DIR       keeps the noisy input, the clean picture and the result in DIR
//   --grab FILE      saves a picture of the window after the noise reduction
//                    (one photograph; look at it under xvfb-run)
//   --catalogue FILE reads the operator catalogue from FILE in place of the
//                    one built in, to measure what a changed catalogue does
// and roads a person may take after the automatic noise reduction, each
// measured in turn after it, in this order:
//   --sharpen        a click on the automatic button with sharpening
//   --tile KEY/NAME  a click on a preset tile (e.g. percent/ISO 50)
//   --project        the project saved and opened again
// One line per photograph on standard output:
//   <name>  <width>x<height>  noisy <dB>  <category> ISO <step>  <dB>
// followed by the slider values of the stack (with the range and value the
// dock shows), whether every stack applied on the way still holds its
// preset file's values, the noise read-outs and the steps the search
// applied; a line more for each further road. The exit code is 0 when every
// photograph was measured.
#include "MP_calc.h"
#include "common/photo.h"
#include "core/options.h"
#include "document/freeimageio.h"
#include "icons/icontheme.h"
#include "stack/postprocessing.h"
#include "ui/mainwindow/hdrmainwindow.h"
#include "ui/mainwindow/programrun.h"
#include "ui/panels/postprocessingdock.h"
#include "ui/presets/hdrpresetsdockwidget.h"
#include "ui/widgets/hdrslider.h"
#include "ui/widgets/infodialog.h"

#include <FreeImage.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QResource>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <random>
#include <utility>
#include <vector>

// Drops the compiled-in operator catalogue (the resource macro must not
// stand inside a namespace).
static void dropBuiltInCatalogue() { Q_CLEANUP_RESOURCE(tavinor_operators); }

namespace {

struct Options {
    int width = 960;
    double sigma = 12.0;
    uint32_t seed = 1;
    QString keep;
    QString grab;
    QString catalogue;
    bool sharpen = false;
    QString tile;
    bool project = false;
    QString result; // the child's result file
    QStringList photos;
};

void usage()
{
    std::fprintf(stderr,
                 "Usage: tavinor_autoroad [--width N] [--sigma S] [--seed N] [--keep DIR] [--grab FILE]\n"
                 "                        [--catalogue FILE] [--sharpen] [--tile KEY/NAME] [--project]\n"
                 "                        <Name or picture>...\n"
                 "A Name is a folder of /usr/share/wallpapers/ (FallenLeaf, DarkestHour ...).\n");
}

std::optional<Options> parse(const QStringList &args, bool *child)
{
    Options o;
    *child = false;
    for (qsizetype i = 1; i < args.size(); ++i) {
        const QString &a = args[i];
        auto value = [&]() -> QString { return i + 1 < args.size() ? args[++i] : QString(); };
        bool ok = true;
        if (a == QLatin1String("--width"))
            o.width = value().toInt(&ok);
        else if (a == QLatin1String("--sigma"))
            o.sigma = value().toDouble(&ok);
        else if (a == QLatin1String("--seed"))
            o.seed = value().toUInt(&ok);
        else if (a == QLatin1String("--keep"))
            o.keep = value();
        else if (a == QLatin1String("--grab"))
            o.grab = value();
        else if (a == QLatin1String("--catalogue"))
            o.catalogue = value();
        else if (a == QLatin1String("--sharpen"))
            o.sharpen = true;
        else if (a == QLatin1String("--tile")) {
            o.tile = value();
            ok = o.tile.contains(QLatin1Char('/'));
        } else if (a == QLatin1String("--project"))
            o.project = true;
        else if (a == QLatin1String("--result")) {
            o.result = value();
            *child = true;
        } else if (a.startsWith(QLatin1String("--")))
            ok = false;
        else
            o.photos << a;
        if (!ok || o.width < 16 || !(o.sigma >= 0.0))
            return std::nullopt;
    }
    if (o.photos.isEmpty() || (!o.grab.isEmpty() && o.photos.size() > 1))
        return std::nullopt;
    return o;
}

// A picture file as it stands, or the largest picture of a wallpaper folder.
QString photoPath(const QString &photo)
{
    if (QFileInfo(photo).isFile())
        return photo;
    const QString folder = QStringLiteral("/usr/share/wallpapers/%1/contents/images").arg(photo);
    QString best;
    qint64 bestPixels = 0;
    QDirIterator it(folder, QDir::Files);
    while (it.hasNext()) {
        // The smaller sizes are often links to the largest file.
        const QString path = QFileInfo(it.next()).canonicalFilePath();
        const QSize size = QImageReader(path).size();
        const qint64 pixels = qint64(size.width()) * size.height();
        if (pixels > bestPixels) {
            bestPixels = pixels;
            best = path;
        }
    }
    return best;
}

// The photograph scaled as the other measuring tools scale it, in 8 bits.
QImage cleanPicture(const QString &path, int width)
{
    Picture picture;
    int w = 0, h = 0;
    if (!LoadPhoto(path, width, &picture, &w, &h))
        return {};
    QImage clean(w, h, QImage::Format_RGB888);
    for (int y = 0; y < h; ++y) {
        uchar *line = clean.scanLine(y);
        for (int i = 0; i < 3 * w; ++i)
            line[i] = uchar(picture[size_t(y) * size_t(3 * w) + size_t(i)] / 257);
    }
    return clean;
}

QImage noisyPicture(const QImage &clean, double sigma, uint32_t seed)
{
    std::mt19937 rng(seed);
    std::normal_distribution<double> normal(0.0, sigma);
    QImage noisy = clean.copy();
    for (int y = 0; y < noisy.height(); ++y) {
        uchar *line = noisy.scanLine(y);
        for (int i = 0; i < 3 * noisy.width(); ++i)
            line[i] = uchar(std::clamp(std::lround(line[i] + normal(rng)), 0L, 255L));
    }
    return noisy;
}

double psnr(double squaredError, qint64 count)
{
    const double mse = squaredError / double(std::max<qint64>(count, 1));
    return mse > 0.0 ? 10.0 * std::log10(255.0 * 255.0 / mse) : INFINITY;
}

double psnr8(const QImage &clean, const QImage &other)
{
    double sum = 0.0;
    for (int y = 0; y < clean.height(); ++y) {
        const uchar *a = clean.constScanLine(y), *b = other.constScanLine(y);
        for (int i = 0; i < 3 * clean.width(); ++i)
            sum += double(a[i] - b[i]) * double(a[i] - b[i]);
    }
    return psnr(sum, qint64(clean.width()) * clean.height() * 3);
}

// PSNR of a saved RGB TIFF (8 or 16 bits a sample, as the program saves the
// depth of the picture it opened) against the clean picture, on the 8-bit
// scale; NaN when the file is not such a picture of the same size.
double psnrOfSaved(const QImage &clean, const QString &path)
{
    FIBITMAP *bitmap = FreeImage_Load(FIF_TIFF, QFile::encodeName(path).constData());
    if (!bitmap)
        return NAN;
    double result = NAN;
    const int w = int(FreeImage_GetWidth(bitmap)), h = int(FreeImage_GetHeight(bitmap));
    const bool deep = FreeImage_GetImageType(bitmap) == FIT_RGB16;
    const bool flat = FreeImage_GetImageType(bitmap) == FIT_BITMAP && FreeImage_GetBPP(bitmap) >= 24;
    if ((deep || flat) && w == clean.width() && h == clean.height()) {
        const int step = int(FreeImage_GetBPP(bitmap) / 8);
        double sum = 0.0;
        for (int y = 0; y < h; ++y) {
            const BYTE *line = FreeImage_GetScanLine(bitmap, h - 1 - y);
            const uchar *c = clean.constScanLine(y);
            for (int x = 0; x < w; ++x) {
                double rgb[3];
                if (deep) {
                    const auto *p = reinterpret_cast<const FIRGB16 *>(line) + x;
                    rgb[0] = p->red / 257.0;
                    rgb[1] = p->green / 257.0;
                    rgb[2] = p->blue / 257.0;
                } else {
                    const BYTE *p = line + x * step;
                    rgb[0] = p[FI_RGBA_RED];
                    rgb[1] = p[FI_RGBA_GREEN];
                    rgb[2] = p[FI_RGBA_BLUE];
                }
                for (int k = 0; k < 3; ++k)
                    sum += (rgb[k] - c[3 * x + k]) * (rgb[k] - c[3 * x + k]);
            }
        }
        result = psnr(sum, qint64(w) * h * 3);
    }
    FreeImage_Unload(bitmap);
    return result;
}

// Serves `file` as the built-in operator catalogue: the compiled-in copy is
// dropped and a resource made from the file by Qt's resource compiler takes
// its place.
bool replaceCatalogue(const QString &file, const QString &folder)
{
    const QString qrc = folder + QStringLiteral("/catalogue.qrc");
    const QString rcc = folder + QStringLiteral("/catalogue.rcc");
    {
        QFile out(qrc);
        if (!out.open(QIODevice::WriteOnly))
            return false;
        out.write(QStringLiteral("<RCC><qresource prefix=\"/operators\"><file alias=\"PPOperators.xml\">%1</file>"
                                 "</qresource></RCC>\n")
                      .arg(QFileInfo(file).absoluteFilePath().toHtmlEscaped())
                      .toUtf8());
    }
    QProcess compiler;
    compiler.start(QStringLiteral(TAVINOR_RCC), {QStringLiteral("--binary"), qrc, QStringLiteral("-o"), rcc});
    if (!compiler.waitForFinished(60000) || compiler.exitCode() != 0) {
        std::fprintf(stderr, "rcc failed: %s\n", compiler.readAllStandardError().constData());
        return false;
    }
    dropBuiltInCatalogue();
    return QResource::registerResource(rcc) && QFile::exists(QStringLiteral(":/operators/PPOperators.xml"));
}

// Answers every modal box as a person would who wants the result: the yes
// button where there is one (recompute at full size before saving), else
// the box's own button ("Ok"). The texts are kept.
class BoxAnswerer : public QObject
{
public:
    BoxAnswerer()
    {
        m_timer.setInterval(50);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box)
                return;
            texts << box->text().remove(QRegularExpression(QStringLiteral("<[^>]*>")));
            auto *own = dynamic_cast<HDRMessageBox *>(box);
            QAbstractButton *button = own ? (own->m_pYesButton ? own->m_pYesButton : own->m_pNoButton)
                                          : box->defaultButton();
            if (button)
                button->click();
            else
                box->reject();
        });
        m_timer.start();
    }
    QStringList texts;

private:
    QTimer m_timer;
};

// The slider values of the final stack as the kernels receive them, beside
// the range and the value its page in the dock shows when the row is
// selected, e.g.
//   MP_calcPixelDeNoiseLumHD  0.5 [0..100: 0.5]  0.3 [0..100: 0.3]
QString stackValues(HDRPostProcessingDockWidget *panel, const CPostProcessing &stack)
{
    QString text;
    for (qsizetype row = 0; row < stack.m_vecOperators.size(); ++row) {
        panel->selectOperator(int(row));
        const SOperator &op = stack.m_vecOperators[row];
        const int page = panel->FindOperatorListItemIdxByRow(unsigned(row));
        const auto *set = page >= 0 ? &panel->ParameterSet(page) : nullptr;
        text += QStringLiteral("\t%1").arg(op.strKernel);
        int k = 0;
        for (const SParameter &p : op.vecParameters) {
            if (p.eType != eSLIDER)
                continue;
            text += QStringLiteral("  %1").arg(double(p.pfValues[0]));
            if (set && k < set->vpSliders.size()) {
                const HDRSlider *slider = set->vpSliders[k];
                text += QStringLiteral(" [%1..%2: %3]")
                            .arg(slider->minimum())
                            .arg(slider->maximum())
                            .arg(double(slider->GetValueF()));
            }
            ++k;
        }
        text += QLatin1Char('\n');
    }
    panel->selectOperator(0);
    return text;
}

// Whether a stack holds exactly the values its preset file gives when read
// afresh: nothing on the way (the dock showing them included) changed one.
bool holdsItsFile(const CPostProcessing &stack)
{
    CPostProcessing fresh;
    if (!fresh.FromSettings(stack.GetSettingsPath()) || fresh.m_vecOperators.size() != stack.m_vecOperators.size())
        return false;
    for (qsizetype i = 0; i < stack.m_vecOperators.size(); ++i) {
        const auto &a = stack.m_vecOperators[i].vecParameters, &b = fresh.m_vecOperators[i].vecParameters;
        if (a.size() != b.size())
            return false;
        for (qsizetype j = 0; j < a.size(); ++j)
            if (a[j].eType != b[j].eType || std::memcmp(a[j].pfValues, b[j].pfValues, sizeof(a[j].pfValues)) != 0)
                return false;
    }
    return true;
}

// One photograph in this process: HOME is already a fresh folder.
int measureOne(const Options &o, const QString &home)
{
    const QString source = photoPath(o.photos.first());
    if (source.isEmpty()) {
        std::fprintf(stderr, "%s: no such picture or wallpaper folder\n", qPrintable(o.photos.first()));
        return 2;
    }
    const QImage clean = cleanPicture(source, o.width);
    if (clean.isNull()) {
        std::fprintf(stderr, "%s: cannot be read\n", qPrintable(source));
        return 2;
    }
    const QImage noisy = noisyPicture(clean, o.sigma, o.seed);
    const QString folder = o.keep.isEmpty() ? home : o.keep;
    QDir().mkpath(folder);
    const QString stem = QFileInfo(o.photos.first()).completeBaseName();
    const QString input = folder + QStringLiteral("/%1_noisy.png").arg(stem);
    if (!noisy.save(input, "PNG") || (!o.keep.isEmpty() && !clean.save(folder + QStringLiteral("/%1_clean.png").arg(stem), "PNG"))) {
        std::fprintf(stderr, "%s: cannot be written\n", qPrintable(input));
        return 2;
    }
    if (!o.catalogue.isEmpty() && !replaceCatalogue(o.catalogue, home)) {
        std::fprintf(stderr, "%s: cannot serve it as the catalogue\n", qPrintable(o.catalogue));
        return 2;
    }

    // The start of the program without its splash screen and event loop.
    COptions *options = COptions::getInstance();
    options->init();
    QCoreApplication::installTranslator(&options->m_translator);
    IconTheme::install();
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    const QByteArray textures = QFile::encodeName(QDir::cleanPath(QCoreApplication::applicationDirPath()
                                                                  + QStringLiteral("/../textures/")) + QLatin1Char('/'));
    MP_UI_Init(textures.constData(), QThread::idealThreadCount());
    MP_UI_SetCalcMode(1);
    MP_UI_SetMaxMemAllocSize(1, 1073741824.0);
    MP_UI_SetMaxMemAllocSize(2, 0);
    MP_UI_SetMaxMemAllocSize(3, 0);
    MP_UI_SetCalcForceMode(1);
    InstallFreeImageMessageHandler();

    BoxAnswerer answerer;
    QStringList applied;
    QList<CPostProcessing *> appliedStacks;
    auto window = std::make_unique<HDRMainWindow>(-1, QString(), OperatingSystemName());
    if (!o.grab.isEmpty())
        window->resize(1600, 1000);
    window->show();
    QCoreApplication::processEvents();
    QObject::connect(window->m_pPresetsDock,
                     qOverload<CPostProcessing *, HDRPresetGroupBox *>(&HDRPresetsDockWidget::updatePostProcessing),
                     window.get(), [&](CPostProcessing *stack, HDRPresetGroupBox *) {
                         applied << stack->GetCategory() + QLatin1Char('/') + stack->GetUntranslatedDisplayName();
                         appliedStacks << stack;
                     });

    // File > Open with the file chosen: the load, then the automatic noise
    // reduction of a new document.
    window->loadImage(input, true);
    QCoreApplication::processEvents();
    HDRPostProcessingDockWidget *panel = window->m_pPostProcessingDock;
    if (!window->m_pExposureSeries || !panel || !window->m_pCurrentPostProcessing) {
        std::fprintf(stderr, "%s: the program did not load it\n", qPrintable(input));
        return 3;
    }
    if (!o.grab.isEmpty()) {
        QCoreApplication::processEvents();
        window->grab().save(o.grab);
    }

    // Saves the result as File > Save does and describes the stack it came
    // from; empty when the program saved nothing.
    int stage = 0;
    auto measure = [&](const QString &label) -> QString {
        const QString output = folder + QStringLiteral("/%1_result%2.tif")
                                            .arg(stem, stage == 0 ? QString() : QStringLiteral("_%1").arg(stage));
        ++stage;
        window->saveResultImage(output);
        const CPostProcessing *stack = window->m_pCurrentPostProcessing;
        const double result = psnrOfSaved(clean, output);
        if (!window->m_bLastSaveSucceeded || !stack || std::isnan(result)) {
            std::fprintf(stderr, "%s: the program did not save it\n", qPrintable(output));
            return QString();
        }
        const bool held = std::all_of(appliedStacks.begin(), appliedStacks.end(),
                                      [](const CPostProcessing *s) { return holdsItsFile(*s); });
        return QStringLiteral("%1%2 %3\t%4 dB\n")
                   .arg(label, stack->GetCategory(), stack->GetUntranslatedDisplayName())
                   .arg(result, 0, 'f', 2)
               + stackValues(panel, *stack)
               + QStringLiteral("\tapplied stacks hold their files' values: %1\n")
                     .arg(held ? QStringLiteral("yes") : QStringLiteral("NO"));
    };

    QString text = measure(QStringLiteral("%1\t%2x%3\tnoisy %4 dB\t")
                               .arg(o.photos.first())
                               .arg(clean.width())
                               .arg(clean.height())
                               .arg(psnr8(clean, noisy), 0, 'f', 2));
    if (text.isEmpty())
        return 3;
    text += QStringLiteral("\tsource %1\n").arg(source)
            + QStringLiteral("\tnoise %1 -> %2 (shown %3 -> %4)\n")
                  .arg(panel->m_fDeNoiseSourceValue, 0, 'f', 5)
                  .arg(panel->m_fDeNoiseResultValue, 0, 'f', 5)
                  .arg(panel->m_pDeNoiseSourceValueLabel ? panel->m_pDeNoiseSourceValueLabel->text() : QString(),
                       panel->m_pDeNoiseResultValueLabel ? panel->m_pDeNoiseResultValueLabel->text() : QString())
            + QStringLiteral("\tapplied %1\n").arg(applied.join(QLatin1Char(' ')));

    // Further roads a person may take from here, each measured in turn.
    if (o.sharpen) {
        panel->m_pDeNoiseSharpenAutoButton->click();
        text += measure(QStringLiteral("  then the automatic button with sharpening:\t"));
    }
    if (!o.tile.isEmpty()) {
        const qsizetype slash = o.tile.indexOf(QLatin1Char('/'));
        HDRPresetGroupBox *tile =
            window->m_pPresetsDock->GetPresetGroupBoxByKey(o.tile.left(slash), o.tile.mid(slash + 1));
        if (!tile) {
            std::fprintf(stderr, "%s: no such preset tile\n", qPrintable(o.tile));
            return 2;
        }
        window->m_pPresetsDock->LabelClicked(tile);
        text += measure(QStringLiteral("  then a click on the tile %1:\t").arg(o.tile));
    }
    if (o.project) {
        const QString project = folder + QStringLiteral("/%1.tavinorProject").arg(stem);
        if (!window->SaveProjectFromFilePath(project)) {
            std::fprintf(stderr, "%s: the program did not save the project\n", qPrintable(project));
            return 3;
        }
        window->openProject(project);
        appliedStacks.clear();
        text += measure(QStringLiteral("  then the project saved and opened again:\t"));
    }
    text += answerer.texts.isEmpty() ? QString()
                                     : QStringLiteral("\tboxes: %1\n").arg(answerer.texts.join(QStringLiteral(" | ")));

    QFile file(o.result);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        return 2;
    file.write(text.toUtf8());
    window.reset();
    return text.contains(QLatin1String(" dB\n")) && stage > 0 ? 0 : 3;
}

// Runs each photograph in a child process of its own and prints its lines.
int measureAll(const Options &o)
{
    int failures = 0;
    for (const QString &photo : o.photos) {
        QTemporaryDir home;
        if (!home.isValid())
            return 2;
        QStringList childArgs = {QStringLiteral("--width"), QString::number(o.width),
                                 QStringLiteral("--sigma"), QString::number(o.sigma, 'g', 17),
                                 QStringLiteral("--seed"), QString::number(o.seed)};
        for (const auto &[flag, value] : {std::pair{"--keep", o.keep}, std::pair{"--grab", o.grab},
                                          std::pair{"--catalogue", o.catalogue}})
            if (!value.isEmpty())
                childArgs << QLatin1String(flag) << QFileInfo(value).absoluteFilePath();
        if (!o.tile.isEmpty())
            childArgs << QStringLiteral("--tile") << o.tile;
        if (o.sharpen)
            childArgs << QStringLiteral("--sharpen");
        if (o.project)
            childArgs << QStringLiteral("--project");
        const QString resultFile = home.filePath(QStringLiteral("result.txt"));
        childArgs << QStringLiteral("--result") << resultFile
                  << (QFileInfo(photo).isFile() ? QFileInfo(photo).absoluteFilePath() : photo);
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        if (env.value(QStringLiteral("QT_QPA_PLATFORM")).isEmpty() && env.value(QStringLiteral("DISPLAY")).isEmpty())
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::MergedChannels);
        child.setStandardOutputFile(home.filePath(QStringLiteral("log.txt")));
        child.start(QCoreApplication::applicationFilePath(), childArgs);
        const bool finished = child.waitForFinished(30 * 60 * 1000);
        QFile result(resultFile);
        if (finished && child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0
            && result.open(QIODevice::ReadOnly)) {
            std::fputs(result.readAll().constData(), stdout);
        } else {
            ++failures;
            QFile log(home.filePath(QStringLiteral("log.txt")));
            QByteArray tail;
            if (log.open(QIODevice::ReadOnly))
                tail = log.readAll().right(2000);
            std::printf("%s\tfailed (exit %d)\n%s\n", qPrintable(photo), child.exitCode(), tail.constData());
        }
        std::fflush(stdout);
    }
    return failures == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    QStringList args;
    for (int i = 0; i < argc; ++i)
        args << QString::fromLocal8Bit(argv[i]);
    bool child = false;
    const std::optional<Options> options = parse(args, &child);
    if (!options) {
        usage();
        return 2;
    }
    if (!child) {
        QCoreApplication app(argc, argv);
        return measureAll(*options);
    }
    QApplication app(argc, argv);
    return measureOne(*options, qEnvironmentVariable("HOME"));
}
