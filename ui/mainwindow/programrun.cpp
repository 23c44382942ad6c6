#include "ui/mainwindow/programrun.h"

#include "MP_calc.h"
#include "MP_runtime.h"
#include "core/openclmanager.h"
#include "core/options.h"
#include "document/freeimageio.h"
#include "icons/icontheme.h"
#include "platform/desktopopener.h"
#include "platform/documentinbox.h"
#include "platform/familyregistry.h"
#include "platform/paths.h"
#include "platform/sysdescription.h"
#include "ui/mainwindow/hdrmainwindow.h"
#include "ui/mainwindow/startuplog.h"
#include "ui/shell/globalstate.h"
#include "ui/shell/hdrapplication.h"

#include <QColor>
#include <QDir>
#include <QFile>
#include <QPixmap>
#include "core/wholesavefile.h"
#include <QSettings>
#include <QSplashScreen>
#include <QThread>
#include <QTimer>
#include <QUrl>

#include <cstdio>
#include <iostream>
#include <limits>
#include <memory>
#include <string>

namespace {

const QString kInitializeAndExit = QStringLiteral("-InitializeAndExit");
const std::string kUnderscores(61, '_');

void LogLine(const QString &text) { std::cout << text.toStdString() << std::endl; }

// The processor is the only calculation device: pictures up to 2^30 bytes.
void InitialiseCalculationDevices()
{
    std::cout << kUnderscores << std::endl << "Checking availability of calculation methods" << std::endl;
    MP_UI_SetCalcMode(1);
    MP_UI_SetMaxMemAllocSize(1, 1073741824.0);
    std::cout << "CPU -> possible maximum picture size: " << MP_UI_GetMegapixelMaxMemAllocSize(1) << " Megapixel"
              << std::endl;
    std::cout << "OpenCLCheck.exe = " << 0 << std::endl;
    std::cout << "siErrorFlag: " << -1 << std::endl;
    std::cout << "OpenCL init failed" << std::endl;
    MP_UI_SetMaxMemAllocSize(2, 0);
    MP_UI_SetMaxMemAllocSize(3, 0);
    std::cout << "call MP_UI_SetCalcForceMode(MP_CALCMODE_CPU)" << std::endl;
    MP_UI_SetCalcForceMode(1);
    std::cout << kUnderscores << std::endl << "OpenCL initialisation finished" << std::endl;
}

} // namespace

QString ApplicationIdentifier() { return QStringLiteral("Tavinor_%1_%2_FBC348A0").arg(2).arg(3); }

QString OperatingSystemName() { return QStringLiteral("Linux") + QStringLiteral(" (x64 Client)"); }

QString LocaleOfLanguageSwitch(const QString &argument)
{
    if (argument == QLatin1String("-Lang_DE"))
        return QStringLiteral("de_DE");
    if (argument == QLatin1String("-Lang_EN"))
        return QStringLiteral("en_GB");
    if (argument == QLatin1String("-Lang_FR"))
        return QStringLiteral("fr_FR");
    return QString();
}

bool WritePluginIni(const QString &userFolder, const QString &applicationFolder)
{
    // Written by hand: the plug-in's reader wants CR LF lines and the folder
    // as it is, without the escapes of the settings writer.
    QDir().mkpath(userFolder);
    WholeSaveFile file(QDir(userFolder).filePath(QStringLiteral("plugin.ini")));
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const QByteArray text = "[General]\r\nApplicationPath=" + applicationFolder.toUtf8() + "\r\nMaxImages="
                          + QByteArray::number(3) + "\r\n";
    file.write(text);
    return file.commit();
}

bool WriteLanguageIni(const QString &file, const QString &locale)
{
    QSettings settings(file, QSettings::IniFormat);
    settings.setValue(QStringLiteral("locale"), locale);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

bool OpenStartPageIfDue(const QString &linkFile, const QString &oemFile)
{
    if (!QFile::exists(linkFile))
        return false;
    const QString page = QSettings(linkFile, QSettings::IniFormat).value(QStringLiteral("openbrowserpage")).toString();
    if (page.isEmpty())
        return false;

    bool due = true;
    QSettings counter(oemFile, QSettings::IniFormat);
    if (QFile::exists(oemFile)) {
        const qulonglong loaded = counter.value(QStringLiteral("loaded"), 0).toULongLong();
        // The count stops at its largest value: it never wraps round to a
        // "first" start again.
        const qulonglong next = loaded < std::numeric_limits<qulonglong>::max() ? loaded + 1 : loaded;
        counter.setValue(QStringLiteral("loaded"), next);
        due = next <= 2;
    } else {
        counter.setValue(QStringLiteral("loaded"), 1);
    }
    counter.sync();
    if (counter.status() != QSettings::NoError)
        std::cerr << "The start counter could not be written: " << oemFile.toStdString() << std::endl;
    if (!due)
        return false;

    // Only a web address reaches the browser: no local file, no other scheme.
    const QUrl url(page.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        LogLine(QStringLiteral("Start page not opened (no http or https address): ") + page);
        return false;
    }
    return Platform::openUrl(url);
}

// The files of every start, before anything else: the family registry entry
// and, without arguments or with the installer switch, plugin.ini.
static void WriteStartFiles(int argc, char **argv, const QString &userFolder)
{
    WriteVersionIni();
    const QString first = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (argc == 1 || first == kInitializeAndExit) {
        if (!WritePluginIni(userFolder, QCoreApplication::applicationDirPath()))
            std::fprintf(stderr, "plugin.ini could not be written in %s\n", qPrintable(userFolder));
    }
}

int RunProgram(int &argc, char **argv)
{
    const double startTime = MP_UI_GetActualTime();

    // The installer's call: files only, no window. A plain application
    // object serves it, so that it runs without a display.
    if (argc > 1 && QString::fromLocal8Bit(argv[1]) == kInitializeAndExit) {
        QCoreApplication installer(argc, argv);
        WriteStartFiles(argc, argv, Platform::userFolder() + QLatin1Char('/'));
        const QString locale = argc > 2 ? LocaleOfLanguageSwitch(QString::fromLocal8Bit(argv[2])) : QString();
        if (!locale.isEmpty() && !WriteLanguageIni(COptions::languageFile(), locale))
            std::fprintf(stderr, "language.ini could not be written\n");
        return 0;
    }

    auto app = std::make_unique<HDRApplication>(argc, argv, ApplicationIdentifier());
    // The per-user folder (0700) exists from here on: the log can open.
    const QString userFolder = Platform::userFolder() + QLatin1Char('/');
    WriteStartFiles(argc, argv, userFolder);
    // A second start hands its documents to the running program and ends,
    // leaving the running program's log alone.
    if (app->InboxState() == Platform::DocumentInbox::ListenResult::AnotherInstance)
        return Platform::DocumentInbox::handOver(app->arguments()) ? 0 : 1;

    StartLogging();
    LogLine(QStringLiteral("Programm-ID: ") + ApplicationIdentifier());
    LogLine(QStringLiteral("Programm-Version: ") + Platform::versionText());
    QDir::setCurrent(QCoreApplication::applicationDirPath());
    OpenStartPageIfDue(Platform::contentsFolder() + QStringLiteral("/settings/link_tavin.ini"),
                       userFolder + QStringLiteral("oem.ini"));

    COptions *options = COptions::getInstance();
    options->init();
    app->installTranslator(&options->m_translator);
    IconTheme::install();
    std::cout << std::endl;

    auto splashPixmap =
        std::make_unique<QPixmap>(Platform::contentsFolder() + QStringLiteral("/images/tavinstartuppro.png"));
    auto splash = std::make_unique<QSplashScreen>(*splashPixmap);
    splash->show();
    splash->showMessage(QCoreApplication::translate("SplashScreen", "Initialisiere System") + QStringLiteral("\r\n"),
                        Qt::AlignBottom | Qt::AlignHCenter, QColor(210, 210, 210, 255));
    // The splash is painted, and documents of the start reach the application object.
    QCoreApplication::processEvents();

    const QString osName = OperatingSystemName();
    LogLine(osName);
    LogLine(QStringLiteral("QSysInfo::MacintoshVersion: ") + Platform::systemDescription());

    const QByteArray textures = QFile::encodeName(Platform::contentsFolder() + QStringLiteral("/textures/"));
    MP_UI_Init(textures.constData(), QThread::idealThreadCount());
    std::cout << "Setting IdealThreadCount: " << MP_UI_GetIdealThreadCount() << std::endl;
    InitialiseCalculationDevices();
    InstallFreeImageMessageHandler();

    const QString received = app->m_strOpenFile;
    std::cout << "Argc: " << argc << " Argv: " << received.toStdString() << std::endl;
    auto window = std::make_unique<HDRMainWindow>(-1, received, osName);
    QTimer::singleShot(2500, splash.get(), &QWidget::close);
    QTimer::singleShot(2500, window.get(), [w = window.get()] {
        w->show();
        w->raise();
    });
    std::cout << kUnderscores << std::endl << "Starting..." << std::endl;
    StopLogging();
    std::cout << "Startup-Time: " << static_cast<long long>(MP_UI_CalcTimeDifference(startTime)) << " ms"
              << std::endl;

    const int result = app->exec();

    MP_UI_Release();
    COptions::destroy();
    OpenCLManager::destroy();
    CGlobalState::DeleteInstance();
    window.reset();
    splash.reset();
    splashPixmap.reset();
    app.reset();
    return result;
}
