#include "core/statistic.h"

#include "core/settingsfile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMutexLocker>
#include <QSettings>

#include <algorithm>
#include <iostream>
#include <iterator>
#include <limits>

const QString HDRStatistic::kFileName = QStringLiteral("statistic.ini");

namespace {

struct SCounter {
    const char *pcName;
    qint32 HDRStatistic::*pMember;
    HDRStatistic::EKind eKind;
};

#define TAVINOR_STATISTIC_ROW(name, kind) {#name, &HDRStatistic::name, HDRStatistic::kind},
const SCounter kCounterTable[] = {TAVINOR_STATISTIC_COUNTERS(TAVINOR_STATISTIC_ROW)};
#undef TAVINOR_STATISTIC_ROW
static_assert(std::size(kCounterTable) == HDRStatistic::kCounters);

// --- the report page ---------------------------------------------------------------------

enum class ERow { Count, Heading, Megapixels, Seconds };

struct SReportRow {
    int iBreaksBefore;
    ERow eRow;
    const char *pcText; // translated in the context "Statistic"
    qint32 HDRStatistic::*pMember;
};

const SReportRow kReportRows[] = {
    {0, ERow::Count, QT_TRANSLATE_NOOP("Statistic", "Programmstarts"), &HDRStatistic::m_iProgramStarted},
    {1, ERow::Heading, QT_TRANSLATE_NOOP("Statistic", "Laden & Speichern"), nullptr},
    {1, ERow::Count, QT_TRANSLATE_NOOP("Statistic", "Einzelbilder eingeladen"), &HDRStatistic::m_iSingleImagesLoaded},
    {0, ERow::Count, QT_TRANSLATE_NOOP("Statistic", "Ergebnisbilder gespeichert"), &HDRStatistic::m_iImagesSaved},
    {1, ERow::Count, QT_TRANSLATE_NOOP("Statistic", "Bestehende Projekte eingeladen"), &HDRStatistic::m_iProjectsLoaded},
    {0, ERow::Count, QT_TRANSLATE_NOOP("Statistic", "Neue Projekte angelegt"), &HDRStatistic::m_iProjectsSaved},
    {1, ERow::Megapixels, QT_TRANSLATE_NOOP("Statistic", "Größte geladene Bilddatei (in Megapixel)"),
     &HDRStatistic::m_iLargestImageLoaded},
    {1, ERow::Count, QT_TRANSLATE_NOOP("Statistic", "An Externe Programme übertragene Bilddateien"),
     &HDRStatistic::m_iImagesExported},
    {0, ERow::Count, QT_TRANSLATE_NOOP("Statistic", "Vom Plugin importierte Bilddateien"),
     &HDRStatistic::m_iImagesFromPlugin},
    {1, ERow::Count, QT_TRANSLATE_NOOP("Statistic", "Gesicherte Wiederherstellungspunkte"), &HDRStatistic::m_iUndoSaved},
    {0, ERow::Count, QT_TRANSLATE_NOOP("Statistic", "Geladene Wiederherstellungspunkte"), &HDRStatistic::m_iUndoLoaded},
    {1, ERow::Count, QT_TRANSLATE_NOOP("Statistic", "Einzelbilder per Drag & Drop geladen"),
     &HDRStatistic::m_iDragDropLoadImage},
    {0, ERow::Count, QT_TRANSLATE_NOOP("Statistic", "Projekte per Drag & Drop geladen"),
     &HDRStatistic::m_iDragDropLoadProject},
    {0, ERow::Count, QT_TRANSLATE_NOOP("Statistic", "Ordner per Drag & Drop geladen"),
     &HDRStatistic::m_iDragDropLoadFolder},
    {1, ERow::Count, QT_TRANSLATE_NOOP("Statistic", "Addons importiert"), &HDRStatistic::m_iAddonImported},
    {0, ERow::Count, QT_TRANSLATE_NOOP("Statistic", "Addons entfernt"), &HDRStatistic::m_iAddonDeleted},
    {2, ERow::Heading, QT_TRANSLATE_NOOP("Statistic", "Post-Processing & Voreinstellungen"), nullptr},
    {1, ERow::Seconds, QT_TRANSLATE_NOOP("Statistic", "Aufwendigste Berechnung (in Sekunden)"),
     &HDRStatistic::m_iHighestPPCalcTime},
    {1, ERow::Count, QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen erzeugt"), &HDRStatistic::m_iPresetCreated},
    {0, ERow::Count, QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen gelöscht"), &HDRStatistic::m_iPresetDeleted},
    {0, ERow::Count, QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen importiert"), &HDRStatistic::m_iPresetsImported},
    {0, ERow::Count, QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen exportiert"), &HDRStatistic::m_iPresetsExported},
    {0, ERow::Count, QT_TRANSLATE_NOOP("Statistic", "Voreinstellungen umbenannt"), &HDRStatistic::m_iPresetRenamed},
    {3, ERow::Heading, QT_TRANSLATE_NOOP("Statistic", "Modulnutzung"), nullptr},
    {1, ERow::Count, QT_TRANSLATE_NOOP("Statistic", "Bilddaten-Browser geöffnet"), &HDRStatistic::m_iImageBrowserOpened},
    {0, ERow::Count, QT_TRANSLATE_NOOP("Statistic", "Stapelverarbeitung geöffnet"),
     &HDRStatistic::m_iBatchProcessingOpened},
    {0, ERow::Count, QT_TRANSLATE_NOOP("Statistic", "EXIF-Informationen geöffnet"), &HDRStatistic::m_iExifViewed},
    {0, ERow::Count, QT_TRANSLATE_NOOP("Statistic", "Histogramm geöffnet"), &HDRStatistic::m_iHistogramViewed},
    {0, ERow::Count, QT_TRANSLATE_NOOP("Statistic", "RAW-Entwicklung geöffnet"), &HDRStatistic::m_iRawWindowOpened},
    {0, ERow::Count, QT_TRANSLATE_NOOP("Statistic", "Kratzer & Sensorfehlerkorrektur geöffnet"),
     &HDRStatistic::m_iStencilWindowOpened},
    {0, ERow::Count, QT_TRANSLATE_NOOP("Statistic", "lokale Anpassungen geöffnet"),
     &HDRStatistic::m_iSelectivePaintWindowOpened},
    {0, ERow::Count, QT_TRANSLATE_NOOP("Statistic", "Verlaufs-Browser geöffnet"), &HDRStatistic::m_iHistoryBrowserOpened},
    {2, ERow::Count, QT_TRANSLATE_NOOP("Statistic", "Einstellungen geöffnet"), &HDRStatistic::m_iOptionsOpened},
    {0, ERow::Count, QT_TRANSLATE_NOOP("Statistic", "Benchmark geöffnet"), &HDRStatistic::m_iBenchmarkOpened},
    {0, ERow::Count, QT_TRANSLATE_NOOP("Statistic", "Hilfe geöffnet"), &HDRStatistic::m_iHelpOpened},
    {0, ERow::Count, QT_TRANSLATE_NOOP("Statistic", "Homepage aufgerufen"), &HDRStatistic::m_iHomepageOpened},
    {0, ERow::Count, QT_TRANSLATE_NOOP("Statistic", "About Fenster angezeigt"), &HDRStatistic::m_iAboutOpened},
    {1, ERow::Count, QT_TRANSLATE_NOOP("Statistic", "Fenster zurückgesetzt"), &HDRStatistic::m_iWindowsResetted},
    {2, ERow::Heading, QT_TRANSLATE_NOOP("Statistic", "Zusatzfunktionen"), nullptr},
    {1, ERow::Count, QT_TRANSLATE_NOOP("Statistic", "Eingangsbilddaten zugeschnitten"),
     &HDRStatistic::m_iOriginalImageCropOpened},
    {1, ERow::Count, QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe horizontal gespiegelt"),
     &HDRStatistic::m_iHMirrorClicked},
    {0, ERow::Count, QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe vertikal gespiegelt"),
     &HDRStatistic::m_iVMirrorClicked},
    {0, ERow::Count, QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe nach links rotiert"),
     &HDRStatistic::m_iRotateLeftClicked},
    {0, ERow::Count, QT_TRANSLATE_NOOP("Statistic", "Belichtungsreihe nach rechts rotiert"),
     &HDRStatistic::m_iRotateRightClicked},
};

QString Tr(const char *text) { return QCoreApplication::translate("Statistic", text); }

// a + n in 32-bit two's complement, without signed overflow.
qint32 WrappingAdd(qint32 a, qint32 n) { return qint32(quint32(a) + quint32(n)); }

} // namespace

HDRStatistic::HDRStatistic(const QString &iniPath)
{
    SetIniPath(iniPath);
    // The counters start at 0 (their initialisers), then take the file's values.
    FromSettings();
    ToSettings();
}

HDRStatistic::~HDRStatistic() = default;

void HDRStatistic::SetIniPath(const QString &iniPath) { m_strIniPath = iniPath; }

const char *HDRStatistic::CounterName(int i) { return kCounterTable[i].pcName; }

HDRStatistic::EKind HDRStatistic::CounterKind(int i) { return kCounterTable[i].eKind; }

qint32 HDRStatistic::CounterValue(int i) const
{
    QMutexLocker lock(&m_Mutex);
    return this->*kCounterTable[i].pMember;
}

qint32 HDRStatistic::PixelCount(qint64 width, qint64 height)
{
    if (width <= 0 || height <= 0)
        return 0;
    constexpr qint64 kLargest = std::numeric_limits<qint32>::max();
    // Both factors fit in 32 bits here, so the product fits in 64.
    return qint32(std::min(std::min(width, kLargest) * std::min(height, kLargest), kLargest));
}

void HDRStatistic::FromSettings()
{
    QMutexLocker lock(&m_Mutex);
    const QString path = m_strIniPath + kFileName;
    if (!QFileInfo::exists(path))
        return;
    const QSettings settings(path, QSettings::IniFormat);
    for (const SCounter &counter : kCounterTable) {
        const QString key = QLatin1String(counter.pcName);
        if (!settings.contains(key))
            continue;
        bool ok = false;
        const int value = settings.value(key).toString().toInt(&ok);
        this->*counter.pMember = ok ? value : 0;
    }
}

void HDRStatistic::ToSettings()
{
    QMutexLocker lock(&m_Mutex);
    WriteFile();
}

void HDRStatistic::WriteFile()
{
    QString error;
    const bool written = WriteSettingsFile(
        m_strIniPath + kFileName,
        [this](QSettings &settings) {
            settings.setValue(QStringLiteral("Title"),
                              QStringLiteral("This values are generated for support and debug purposes."));
            settings.setValue(QStringLiteral("VERSION_FAMILY"), QStringLiteral("Tavinor"));
            settings.setValue(QStringLiteral("VERSION"), 300);
            settings.setValue(QStringLiteral("VERSION_MAJOR"), 2);
            settings.setValue(QStringLiteral("VERSION_MINOR"), 27);
            settings.setValue(QStringLiteral("VERSION_BUILD"), 2713);
            for (const SCounter &counter : kCounterTable)
                settings.setValue(QLatin1String(counter.pcName), this->*counter.pMember);
        },
        &error);
    if (!written)
        std::cerr << "statistic.ini could not be written (" << error.toStdString()
                  << "); the counts are kept until the next write" << std::endl;
}

void HDRStatistic::HandleValue(QString key, int n)
{
    QMutexLocker lock(&m_Mutex);
    for (const SCounter &counter : kCounterTable) {
        if (key != QLatin1String(counter.pcName))
            continue;
        qint32 &value = this->*counter.pMember;
        if (counter.eKind == Sum)
            value = WrappingAdd(value, n);
        else if (n > value)
            value = n;
    }
    WriteFile();
}

const QString &HDRStatistic::CreateText()
{
    QMutexLocker lock(&m_Mutex);
    const QString title = QStringLiteral("%1 %2 - %3%4 - ")
                              .arg(QCoreApplication::translate("Program", "VERSION_NAME TAVIN"),
                                   QCoreApplication::translate("Program", "TAVIN VERSION_PRO"),
                                   QStringLiteral("V2.27.02713"), QString());
    m_strText.clear();
    m_strText += QStringLiteral("<center><font size=\"5\">");
    m_strText += title + Tr(QT_TRANSLATE_NOOP("Statistic", "Statistik")) + QStringLiteral("<br/><br/>");
    m_strText += QStringLiteral("</font><font size=\"4\">");
    for (const SReportRow &row : kReportRows) {
        for (int i = 0; i < row.iBreaksBefore; ++i)
            m_strText += QStringLiteral("<br/>");
        if (row.eRow == ERow::Heading) {
            m_strText += QStringLiteral("<b>") + Tr(row.pcText) + QStringLiteral("</b><br/>");
            continue;
        }
        const qint32 value = this->*row.pMember;
        QString shown;
        if (row.eRow == ERow::Megapixels)
            shown = QString::asprintf(": %6.2f", double(float(value) / 1000000.0f));
        else if (row.eRow == ERow::Seconds)
            shown = QString::asprintf(": %.2f", double(float(value) / 1000.0f));
        else
            shown = QStringLiteral(": %1").arg(qint64(value), 0, 10);
        m_strText += Tr(row.pcText) + shown + QStringLiteral("<br/>");
    }
    m_strText += QStringLiteral("</font></center>");
    return m_strText;
}
