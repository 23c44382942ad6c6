// The benchmark report: phase rates, score, star rating and usage events.
#include "ui/batch/batchhost.h"
#include "ui/batch/benchmarkwindow.h"

#include "MP_calc.h"

#include <QCoreApplication>
#include <QDate>
#include <QLocale>
#include <QTime>

#include <cmath>

namespace {

QString tr2(const char *context, const char *key) { return QCoreApplication::translate(context, key); }

const char *const kHeadings[5] = {QT_TRANSLATE_NOOP("Benchmark", "Entrauschen"),
                                  QT_TRANSLATE_NOOP("Benchmark", "Banding entfernen"),
                                  QT_TRANSLATE_NOOP("Benchmark", "Farbwolkung entfernen"),
                                  QT_TRANSLATE_NOOP("Benchmark", "Hotpixel entfernen"),
                                  QT_TRANSLATE_NOOP("Benchmark", "Entrauschen & Optimieren")};

// Lower bound of each rating row (inclusive).
const struct {
    float fFrom;
    float fStars;
    const char *szText;
} kRatings[] = {
    {16000.0f, 5.0f, " (5/5)"},       {14300.0f, 4.75f, " (4.75/5)"}, {12700.0f, 4.5f, " (4.5/5)"},
    {11200.0f, 4.25f, " (4.25/5)"},   {9800.0f, 4.0f, " (4/5)"},      {8500.0f, 3.75f, " (3.75/5)"},
    {7300.0f, 3.5f, " (3.5/5)"},      {6200.0f, 3.25f, " (3.25/5)"},  {5200.0f, 3.0f, " (3/5)"},
    {4300.0f, 2.75f, " (2.75/5)"},    {3500.0f, 2.5f, " (2.5/5)"},    {2800.0f, 2.25f, " (2.25/5)"},
    {2200.0f, 2.0f, " (2/5)"},        {1700.0f, 1.75f, " (1.75/5)"},  {1300.0f, 1.5f, " (1.5/5)"},
    {1000.0f, 1.25f, " (1.25/5)"},
};

// Upper bound of each usage band (inclusive).
const struct {
    float fUpTo;
    const char *szEvent;
} kBands[] = {
    {500.0f, "0583_Benchmark_to00500pts"},     {1000.0f, "0584_Benchmark_to01000pts"},
    {1500.0f, "0585_Benchmark_to01500pts"},    {2000.0f, "0586_Benchmark_to02000pts"},
    {3000.0f, "0587_Benchmark_to03000pts"},    {4000.0f, "0588_Benchmark_to04000pts"},
    {5000.0f, "0589_Benchmark_to05000pts"},    {7500.0f, "0590_Benchmark_to07500pts"},
    {10000.0f, "0591_Benchmark_to10000pts"},   {12500.0f, "0592_Benchmark_to12500pts"},
    {15000.0f, "0593_Benchmark_to15000pts"},   {20000.0f, "0594_Benchmark_to20000pts"},
    {25000.0f, "0595_Benchmark_to25000pts"},
};

QString starImage(float stars, int i)
{
    const int full = int(std::floor(stars));
    const float fraction = stars - float(full);
    const char *name = "Star000";
    if (i <= full)
        name = "Star100";
    else if (i == full + 1 && fraction > 0.0f)
        name = fraction < 0.375f ? "Star025" : (fraction < 0.625f ? "Star050" : "Star075");
    return QStringLiteral("<img src=\":images/%1.png\">").arg(QLatin1String(name));
}

} // namespace

float HDRBenchmarkWindow::PhaseRate(float ticks, float summedMs)
{
    if (!(ticks > 0.0f))
        return 0.0f;
    float rate = 2560.0f / (summedMs / ticks + 0.001f);
    rate = rate * 512.0f;
    rate = rate * 512.0f;
    return rate / 1000000.0f;
}

float HDRBenchmarkWindow::Score(const float tally[5][2])
{
    float sum = 0.0f;
    for (int k = 0; k < 5; ++k)
        sum += PhaseRate(tally[k][0], tally[k][1]);
    return sum * 9.80665f;
}

SBenchmarkRating HDRBenchmarkWindow::Rating(float score)
{
    for (const auto &row : kRatings)
        if (score >= row.fFrom)
            return {row.fStars, row.szText};
    return {1.0f, " (1/5)"};
}

const char *HDRBenchmarkWindow::UsageEvent(float score)
{
    for (const auto &band : kBands)
        if (score <= band.fUpTo)
            return band.szEvent;
    return "0596_Benchmark_MOREpts";
}

void HDRBenchmarkWindow::SetText()
{
    const double t = m_dElapsedTime;
    m_strReport.clear();
    QString &r = m_strReport;
    r += QStringLiteral("<center>");

    r += QStringLiteral("<font size=\"4\"><u>") + tr2("Program", QT_TRANSLATE_NOOP("Program", "VERSION_NAME TAVIN")) + QLatin1Char(' ')
         + tr2("Program", QT_TRANSLATE_NOOP("Program", "TAVIN VERSION_PRO")) + QStringLiteral(" - ") + QStringLiteral("V2.27.02713")
         + QStringLiteral("</u><br/><br/></font>");
    r += QStringLiteral("<font size=\"6\">") + tr2("Benchmark", QT_TRANSLATE_NOOP("Benchmark", "Benchmark")) + QStringLiteral("<br/></font>");

    const QLocale locale;
    r += QStringLiteral("<font size=\"4\">") + GetBatchHost()->SystemText()
         + QStringLiteral(" - %1 logical cores").arg(MP_UI_GetIdealThreadCount()) + QStringLiteral("<br/>")
         + locale.toString(QDate::currentDate(), QStringLiteral("dd.MMMM yyyy")) + QStringLiteral(" - ")
         + QTime::currentTime().toString(QStringLiteral("hh:mm:ss")) + QStringLiteral("<br/><br/></font>");

    for (int k = 0; k < 5; ++k) {
        if (!(m_afPhaseTally[k][0] > 0.0f))
            continue;
        const bool running = t >= 5000.0 * k && t < 5000.0 * (k + 1);
        r += QStringLiteral("<font size=\"4\">");
        r += QStringLiteral("<b>") + tr2("Benchmark", kHeadings[k]) + QStringLiteral("</b><br/>");
        // The running phase in the scheme's red, readable on the pane.
        if (running)
            r += GetBatchHost()->ReplaceStyleSheetCodes(QStringLiteral("<font color=\"#STYLE_REDTEXT\">"));
        r += QString::asprintf("%6.2f ", double(PhaseRate(m_afPhaseTally[k][0], m_afPhaseTally[k][1])))
             + tr2("Statistic", QT_TRANSLATE_NOOP("Statistic", "Megapixel/Sekunde")) + QStringLiteral("<br/>");
        if (running)
            r += QStringLiteral("</font>");
        r += QStringLiteral("</font>");
        r += QStringLiteral("<font size=\"3\"><br/></font>");
    }

    if (t > 25000.0) {
        const float score = Score(m_afPhaseTally);
        const SBenchmarkRating rating = Rating(score);
        r += QStringLiteral("<br/><font size=\"5\">");
        r += QStringLiteral("<b>") + tr2("Benchmark", QT_TRANSLATE_NOOP("Benchmark", "Ihr Ergebnis")) + QStringLiteral("</b><br/>");
        r += QString::asprintf("%6.0f ", double(score)) + QLatin1Char(' ') + tr2("Program", QT_TRANSLATE_NOOP("Program", "VERSION_NAME TAVIN"))
             + QLatin1Char('-') + tr2("Benchmark", QT_TRANSLATE_NOOP("Benchmark", "Marks")) + QStringLiteral("<br/>");
        for (int i = 1; i <= 5; ++i)
            r += starImage(rating.fStars, i);
        r += QLatin1String(rating.szText) + QStringLiteral("<br/>");
        if (!m_bFinished) {
            m_bFinished = true;
            IBatchHost *host = GetBatchHost();
            host->OnlineStatisticCallCounter(QStringLiteral("0581_BenchmarkFinished"));
            host->OnlineStatisticCallCounter(QLatin1String(UsageEvent(score)));
        }
    }

    r += QStringLiteral("</font></center>");
    m_pReportBrowser->setHtml(m_strReport);
}
