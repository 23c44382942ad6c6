// The three start-up downloads (welcome page, version file, statistics
// text) and what the window makes of their answers: the welcome page's
// digest, the cached version file with the update notice and the logo's news
// icon, the statistics text on standard output.
//
// Answers are untrusted: a failed request (no server, an error, a status
// other than 200) never replaces what an earlier answer left, the cache is
// written beside the old one and swapped in, and the notice escapes every
// text it takes from the file.
#include "ui/mainwindow/hdrmainwindow.h"

#include "MP_calc.h"
#include "MP_runtime.h"
#include "core/options.h"
#include "platform/familyregistry.h"
#include "platform/paths.h"
#include "ui/shell/filedownloader.h"
#include "ui/widgets/infodialog.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QIcon>
#include <QPushButton>
#include "core/wholesavefile.h"
#include <QSettings>
#include <QUrl>

#include <iostream>

namespace {

QString &DownloadServerSetting()
{
    static QString server;
    return server;
}

// The text of an answer: its bytes up to the first zero byte, as UTF-8.
QString AnswerText(const FileDownloader *downloader)
{
    QByteArray data = downloader ? downloader->downloadedData() : QByteArray();
    const qsizetype zero = data.indexOf('\0');
    if (zero >= 0)
        data.truncate(zero);
    return QString::fromUtf8(data);
}

bool Succeeded(const FileDownloader *downloader) { return downloader && downloader->succeeded(); }

// The notices' font: large, in the scheme's text and link colours, which
// stand out from the box in every scheme.
const QString kNoticeFont = QStringLiteral("<font size=\"4\">");

} // namespace

// --- where the downloads go --------------------------------------------------------------

void HDRMainWindow::SetDownloadServer(const QString &server) { DownloadServerSetting() = server; }

QString HDRMainWindow::DownloadServer()
{
    QString server = DownloadServerSetting();
    if (server.isEmpty()) {
        const QString file = Platform::contentsFolder() + QStringLiteral("/settings/link_tavin.ini");
        if (!QFile::exists(file))
            return QString();
        server = QSettings(file, QSettings::IniFormat).value(QStringLiteral("downloadserver")).toString();
    }
    server = server.trimmed();
    const QUrl url(server);
    // Only an https server with a host name is used; anything else sends nothing.
    if (!url.isValid() || url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0
        || url.host().isEmpty())
        return QString();
    while (server.endsWith(QLatin1Char('/')))
        server.chop(1);
    return server;
}

FileDownloader *HDRMainWindow::StartDownload(const QString &path, bool log)
{
    // Without a server the address is the path alone: the request fails at
    // once and its answer still comes, failed, from the event loop.
    const QString address = DownloadServer() + path;
    if (log)
        std::cout << "Starting Download: " << address.toStdString() << std::endl;
    // The address keeps its blanks; QUrl encodes them in the request.
    return new FileDownloader(QUrl(address), this);
}

bool HDRMainWindow::IsDownloadAnswerLate() const
{
    return MP_UI_GetActualTime() - m_dMainWindowInitTime > kDownloadAnswerLimitMs;
}

// --- welcome page ----------------------------------------------------------------------------

void HDRMainWindow::getDownloadedWelcomeText()
{
    const bool showAlways = WelcomeShowAlways();
    if (!showAlways && IsDownloadAnswerLate()) {
        std::cout << "Welcome Window skipped (2000ms elapsed)" << std::endl;
        return;
    }
    if (!Succeeded(m_pWelcomeDownloader)) {
        std::cout << "Welcome Window skipped (download failed)" << std::endl;
        return;
    }
    const QString text = AnswerText(m_pWelcomeDownloader);
    const QString hash =
        QString::fromLatin1(QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
    QSettings settings(WelcomeSettingsFile(), QSettings::IniFormat);
    const QString stored = settings.value(QStringLiteral("Hash")).toString();
    if (!showAlways && hash == stored) {
        std::cout << "Welcome Window skipped (hash identical)" << std::endl;
        return;
    }
    settings.setValue(QStringLiteral("Hash"), hash);
    settings.sync();
    if (settings.status() != QSettings::NoError)
        std::cerr << "welcome.ini could not be written: " << settings.fileName().toStdString() << std::endl;
}

// --- version file ----------------------------------------------------------------------------

qint64 HDRMainWindow::VersionValue(qint64 major, qint64 minor, qint64 build)
{
    return build + minor * 100000 + major * 100000000;
}

QString HDRMainWindow::VersionKeyPrefix()
{
    return QCoreApplication::translate("Program", "VERSION_NAME TAVIN") + QStringLiteral(" ")
         + QCoreApplication::translate("Program", "TAVIN VERSION_PRO");
}

QString HDRMainWindow::VersionCacheFile() const { return m_strUserFolder + QStringLiteral("versiondownload.ini"); }

bool HDRMainWindow::IsMakersAddress(const QString &address) const
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0
        || url.host().isEmpty() || !url.userInfo().isEmpty())
        return false;
    for (const QString &maker : {DownloadServer(), m_strHomepageURL}) {
        const QUrl makerUrl(maker);
        if (!makerUrl.host().isEmpty() && url.host().compare(makerUrl.host(), Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

void HDRMainWindow::getDownloadedVersionText()
{
    const QString cache = VersionCacheFile();
    const bool verbose = MP_UI_GetShowExecuteKernelOutput() != 0;
    if (IsDownloadAnswerLate()) {
        std::cout << "VersionText skipped (2000ms elapsed)" << std::endl;
    } else if (!Succeeded(m_pVersionDownloader)) {
        std::cout << "VersionText skipped (download failed)" << std::endl;
    } else {
        m_bVersionChecked = true;
        if (verbose)
            std::cout << "Writing File: " << cache.toStdString() << std::endl;
        // Written beside the old file and swapped in: a failed write keeps it.
        WholeSaveFile file(cache);
        const QByteArray text = AnswerText(m_pVersionDownloader).toUtf8() + '\n';
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size() || !file.commit())
            std::cerr << "versiondownload.ini could not be written: " << cache.toStdString() << std::endl;
    }
    EvaluateVersionCache();
    ShowUpdateDialog(false);
    if (m_pKorvaneLogoButton) {
        const QString icon = m_strVersionNewsText.isEmpty() ? QStringLiteral("Korvane") : QStringLiteral("KorvaneNews");
        m_pKorvaneLogoButton->setIcon(QIcon::fromTheme(icon, QIcon()));
    }
}

void HDRMainWindow::EvaluateVersionCache()
{
    m_strUpdateText.clear();
    m_strVersionNewsText.clear();
    m_strVersionDownloadURL.clear();

    const QString prefix = VersionKeyPrefix();
    const QSettings cache(VersionCacheFile(), QSettings::IniFormat);
    const qint64 major = cache.value(prefix + QStringLiteral("_major"), 0).toLongLong();
    const qint64 minor = cache.value(prefix + QStringLiteral("_minor"), 0).toLongLong();
    const qint64 build = cache.value(prefix + QStringLiteral("_build"), 0).toLongLong();
    const QString urlKey = prefix + QStringLiteral("_mac_url");
    if (cache.contains(urlKey))
        m_strVersionDownloadURL = cache.value(urlKey).toString();

    const QString locale = COptions::getInstance()->m_strLocale;
    QString newsKey = prefix + QStringLiteral("_en_GB");
    if (locale == QLatin1String("de_DE"))
        newsKey = prefix + QStringLiteral("_de_DE");
    else if (locale == QLatin1String("fr_FR"))
        newsKey = prefix + QStringLiteral("_fr_FR");
    if (cache.contains(newsKey))
        m_strVersionNewsText = cache.value(newsKey).toString();

    const qint64 own = VersionValue(Platform::kVersionMajor, Platform::kVersionMinor, Platform::kVersionBuild);
    const qint64 offered = VersionValue(major, minor, build);
    std::cout << "|" << prefix.toStdString() << "| act: " << own << " - dwn: " << offered << std::endl;
    if (offered <= own)
        return;

    const QString version = QString::asprintf(" V%lld.%02lld.%05lld", static_cast<long long>(major),
                                              static_cast<long long>(minor), static_cast<long long>(build));
    const QString address = m_strVersionDownloadURL.toHtmlEscaped();
    // Only an https address on the maker's host becomes a link.
    const QString link = IsMakersAddress(m_strVersionDownloadURL)
                             ? QStringLiteral("<a href=\"") + address + QStringLiteral("\">") + address
                                   + QStringLiteral("</a>")
                             : address;
    m_strUpdateText = QStringLiteral("<center>") + QStringLiteral("<p>") + kNoticeFont + QStringLiteral("<b>")
                    + tr("Eine neue Version ist verfügbar") + QStringLiteral("</b>") + QStringLiteral("<br/>")
                    + prefix.toHtmlEscaped() + version + QStringLiteral("<br/><br/>")
                    + tr("Zum Download bitte den Link anklicken") + QStringLiteral("</font><br/>")
                    + kNoticeFont + link + QStringLiteral("</font><br/>") + QStringLiteral("</p>")
                    + QStringLiteral("</center>");
}

void HDRMainWindow::ShowUpdateDialog(bool askedByUser)
{
    QString text = m_strUpdateText;
    if (text.isEmpty()) {
        if (!askedByUser)
            return;
        // Without a version file of this start (no network, a server error,
        // an answer too late or none yet) nothing is known about newer
        // versions: the box says so instead of calling this one current.
        const QString state = m_bVersionChecked
                                  ? tr("Sie benutze die aktuelle Version")
                                  : tr("Die Suche nach einer neuen Version war nicht möglich.");
        text = QStringLiteral("<center>") + QStringLiteral("<p>") + kNoticeFont + state
             + QStringLiteral("</font>") + QStringLiteral("</center>");
    }
    HDRMessageBox box(this, QMessageBox::Information, tr("Update-Information"), text, QString(), tr("Ok"));
    SetNoticeBoxStyle(box);
    ExecMessageBox(box);
}

void HDRMainWindow::updateCheckOnMenu() { ShowUpdateDialog(true); }

// --- statistics text ---------------------------------------------------------------------------

void HDRMainWindow::getDownloadedStatText()
{
    if (IsDownloadAnswerLate()) {
        std::cout << "StatText skipped (2000ms elapsed)" << std::endl;
        return;
    }
    if (!Succeeded(m_pStatDownloader)) {
        std::cout << "StatText skipped (download failed)" << std::endl;
        return;
    }
    std::cout << "---------- downloaded stat/*.txt ------------" << std::endl;
    std::cout << AnswerText(m_pStatDownloader).toStdString() << std::endl;
    std::cout << "------ end downloaded stat/*.txt ------------" << std::endl;
}

void HDRMainWindow::getDownloadedText()
{
    if (IsDownloadAnswerLate())
        std::cout << "StatText skipped (2000ms elapsed)" << std::endl;
    else
        std::cout << "---------- downloaded stat/*.txt ------------" << std::endl;
}
