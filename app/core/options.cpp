#include "core/options.h"

#include "MP_calc.h"
#include "core/settingsfile.h"
#include "platform/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>
#include <QStringList>

#include <cstdio>
#include <utility>

COptions *COptions::m_pInstance = nullptr;

const char *const COptions::LOCALES[8] = {"de_DE", "en_GB", "en_US", "fr_FR", "it_IT", "es_ES", "jp_JP", "ru_RU"};

namespace {

QString g_translationsFolder;

const char kProofContext[] = "Program";
const char kProofText[] = "VERSION_NAME TAVIN";

// System locales that share a supported language and its translation.
const std::pair<const char *, const char *> kLocaleMapping[] = {
    {"de_AT", "de_DE"}, {"de_CH", "de_DE"}, {"de_LU", "de_DE"}, {"de_LI", "de_DE"},
    {"en_AU", "en_GB"}, {"en_BZ", "en_GB"}, {"en_CA", "en_GB"}, {"en_CB", "en_GB"},
    {"en_IN", "en_GB"}, {"en_IE", "en_GB"}, {"en_JM", "en_GB"}, {"en_NZ", "en_GB"},
    {"en_PH", "en_GB"}, {"en_ZA", "en_GB"}, {"en_TT", "en_GB"}, {"fr_BE", "fr_FR"},
    {"fr_CA", "fr_FR"}, {"fr_LU", "fr_FR"}, {"fr_CH", "fr_FR"},
};

bool hasProof(const QTranslator &translator)
{
    return !translator.translate(kProofContext, kProofText).isEmpty();
}

} // namespace

COptions::COptions() : m_bPreviewMode(true), m_bRealTimeMode(true) {}

COptions *COptions::getInstance()
{
    if (!m_pInstance)
        m_pInstance = new COptions();
    return m_pInstance;
}

void COptions::destroy()
{
    delete m_pInstance;
    m_pInstance = nullptr;
}

QString COptions::translationsFolder()
{
    if (!g_translationsFolder.isEmpty())
        return g_translationsFolder;
    return Platform::contentsFolder() + QStringLiteral("/translations");
}

void COptions::setTranslationsFolder(const QString &folder) { g_translationsFolder = folder; }

QString COptions::languageFile() { return Platform::userFolder() + QStringLiteral("/language.ini"); }

QString COptions::translationFile(const QString &locale)
{
    return translationsFolder() + QStringLiteral("/brelmont_") + locale;
}

bool COptions::CheckValidLocale(const QString &locale)
{
    for (const char *supported : LOCALES)
        if (locale == QLatin1String(supported))
            return true;
    return false;
}

bool COptions::IsLocaleAvailable(const QString &locale) const
{
    QTranslator translator;
    if (!translator.load(translationFile(locale)))
        return false;
    return hasProof(translator);
}

bool COptions::SetLocale(const QString &locale)
{
    if (!CheckValidLocale(locale))
        return false;
    m_strLocale = locale;
    // Written whole or not at all: a full disk leaves the previous choice.
    QDir().mkpath(QFileInfo(languageFile()).absolutePath());
    if (!WriteSettingsFile(languageFile(), [&locale](QSettings &settings) {
            settings.setValue(QStringLiteral("locale"), locale);
        })) {
        std::fprintf(stderr, "Cannot write %s\n", qPrintable(languageFile()));
        return false;
    }
    return true;
}

void COptions::init()
{
    m_bPreviewMode = MP_UI_GetIsBatchMode() != 0;
    m_bRealTimeMode = true;

    QString candidate;
    const QString file = languageFile();
    if (QFileInfo::exists(file)) {
        ReadSettingsFile(file, [&candidate](const QSettings &settings) {
            candidate = settings.value(QStringLiteral("locale")).toString();
        });
    } else {
        // The default locale is the system's unless the program set another.
        candidate = QLocale().name();
        for (const auto &[from, to] : kLocaleMapping)
            candidate.replace(QLatin1String(from), QLatin1String(to), Qt::CaseInsensitive);
    }
    if (!CheckValidLocale(candidate))
        candidate = QStringLiteral("en_GB");

    (void)m_translator.load(translationFile(candidate));
    if (!hasProof(m_translator)) {
        for (const char *locale : LOCALES) {
            if (IsLocaleAvailable(QLatin1String(locale))) {
                candidate = QLatin1String(locale);
                (void)m_translator.load(translationFile(candidate));
                break;
            }
        }
    }

    std::printf("Selected Locale: %s\n", candidate.toLatin1().constData());
    std::fflush(stdout);
    SetLocale(candidate);
}
