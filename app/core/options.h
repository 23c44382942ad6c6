// The process-wide options: preview and real-time switches and the
// interface language with its translator.
#ifndef TAVINOR_OPTIONS_H
#define TAVINOR_OPTIONS_H

#include <QString>
#include <QTranslator>

class COptions
{
public:
    static COptions *getInstance();
    static void destroy();

    // Start values of both switches, then the interface language: the stored
    // choice in language.ini, else the (mapped) system locale, else "en_GB";
    // when that translation is not usable, the first installed locale.
    void init();
    // True when the string is one of the supported locales exactly.
    bool CheckValidLocale(const QString &locale);
    // True when the locale's translation file loads and translates the
    // program's proof text.
    bool IsLocaleAvailable(const QString &locale) const;
    // Stores a supported locale in language.ini and m_strLocale; any other
    // string is ignored. Returns false when language.ini could not be
    // written (the locale in memory is set all the same).
    bool SetLocale(const QString &locale);

    // Folder of the translation files: translations/ in the contents folder,
    // unless a folder was set here (tests).
    static QString translationsFolder();
    static void setTranslationsFolder(const QString &folder);
    // Path of language.ini in the per-user folder.
    static QString languageFile();

    bool m_bPreviewMode;
    bool m_bRealTimeMode;
    QString m_strLocale;
    QTranslator m_translator;

    // The supported locales, in the order of the fallback search.
    static const char *const LOCALES[8];

private:
    COptions();
    ~COptions() = default;
    COptions(const COptions &) = delete;
    COptions &operator=(const COptions &) = delete;

    static QString translationFile(const QString &locale);

    static COptions *m_pInstance;
};

#endif
