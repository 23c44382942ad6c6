// Names and congruence of the series: the base name of its results, the
// camera name of its master, and how well a further image fits it.
#include "document/exposureseries.h"

#include "core/enginelock.h"
#include "document/seriessupport.h"
#include "stack/processinghost.h"

#include "MP_align.h"

#include <QStringList>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <memory>

namespace {

// Normalised maker names; the order decides which entry wins.
const char *const kMakers[30] = {
    "Canon",  "Fujifilm", "Leica", "Nikon", "Olympus", "Panasonic", "Pentax",         "Ricoh",
    "Samsung", "Sigma",   "Sony",  "Apple", "Asus",    "BenQ",      "Casio",          "Epson",
    "Hewlett Packard", "HTC", "JVC", "Kodak", "Konica", "Kyocera",   "LG Electronics", "Maxell",
    "Medion", "Minolta",  "Motorola", "Sanyo", "Sony Ericsson", "Toshiba"};

const QString kFileNameChars =
    QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-+()_ ");

QString withoutExtension(const QString &name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

QString extensionOf(const QString &name)
{
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.mid(dot + 1);
}

} // namespace

bool CExposureSeries::caseInsensitiveLessThan(const QString &a, const QString &b)
{
    return a.toLower() < b.toLower();
}

bool CExposureSeries::caseInsensitiveGreaterThan(const QString &a, const QString &b)
{
    return b.toLower() < a.toLower();
}

QString CExposureSeries::GetMergedFilename(int maxLength, bool) const
{
    QStringList names;
    for (const CExposure *e : m_vecExposures)
        if (!e->m_bSynthetic)
            names << withoutExtension(e->m_strFileName);
    if (names.isEmpty())
        return QString();
    const bool lightroom = GetProcessingHost()->GetImportApplication() == QLatin1String("Lightroom");
    std::sort(names.begin(), names.end(), lightroom ? caseInsensitiveGreaterThan : caseInsensitiveLessThan);

    int m = INT_MAX;
    for (const QString &n : names)
        m = std::min(m, (int)n.size());
    int p = 0;
    if (names.size() == 1) {
        p = m;
    } else {
        for (int L = 1; L <= m; ++L) {
            const QString prefix = names.first().left(L);
            if (std::all_of(names.begin(), names.end(), [&](const QString &n) { return n.left(L) == prefix; }))
                p = L;
        }
    }
    for (int i = 1; i < names.size(); ++i)
        names[i] = names[i].mid(p);
    QString result = names.join(QLatin1Char('_'));
    if (result.size() > maxLength) {
        result = names.first();
        if (names.size() >= 2)
            result += QLatin1Char('_') + names[1];
        if (names.size() >= 3)
            result += QStringLiteral("___") + names.last();
    }
    return result;
}

QString CExposureSeries::GetProfileName(bool fileNameSafe) const
{
    QString result;
    for (const CExposure *e : m_vecExposures) {
        if (!e->m_bMaster)
            continue;
        const int iso = e->m_iISOSpeedRatings;
        QString model = e->m_strCameraModel.trimmed();
        QString maker = e->m_strCameraMaker.trimmed();
        for (const char *entry : kMakers)
            if (maker.contains(QLatin1String(entry), Qt::CaseInsensitive))
                maker = QLatin1String(entry);
        for (const char *entry : kMakers)
            if (model.contains(QLatin1String(entry), Qt::CaseInsensitive))
                maker.clear();
        if (model.size() > 25)
            model = model.left(25);
        if (maker.size() > 20)
            maker = maker.left(20);
        if (maker.size() > 1)
            result += maker + QLatin1Char(' ');
        if (model.size() > 1) {
            result += model;
            if (iso > 0)
                result += QStringLiteral(" - ISO ") + QString::number(iso);
        }
        for (const char *entry : kMakers) {
            const QString upper = QString::fromLatin1(entry).toUpper();
            if (result.contains(upper, Qt::CaseSensitive))
                result.replace(upper, QLatin1String(entry), Qt::CaseSensitive);
        }
    }
    if (result.isEmpty())
        return QStringLiteral("Unknown");
    if (fileNameSafe) {
        for (QChar &c : result)
            if (!kFileNameChars.contains(c))
                c = QLatin1Char('_');
        result = result.trimmed();
    }
    return result;
}

float CExposureSeries::CalcCongruence(CExposure *candidate) const
{
    const int n = (int)m_vecExposures.size();
    if (!candidate || n == 0)
        return 0.0f;
    if (candidate->m_iWidth != m_iWidth || candidate->m_iHeight != m_iHeight)
        return 0.0f;
    if (extensionOf(candidate->m_strFileName) != extensionOf(m_vecExposures.front()->m_strFileName))
        return 0.0f;
    float t = 1.0f;
    if (candidate->m_iDateTime >= 0 && n >= 3) {
        qint64 tmin = INT_MAX, tmax = 0;
        bool known = false;
        for (const CExposure *e : m_vecExposures)
            if (e->m_iDateTime >= 0) {
                tmin = std::min(tmin, e->m_iDateTime);
                tmax = std::max(tmax, e->m_iDateTime);
                known = true;
            }
        // Without any known capture time the series has no time span to
        // measure a distance from.
        if (known) {
            const qint64 c = candidate->m_iDateTime;
            const qint64 d = c > tmax ? c - tmax : (c < tmin ? tmin - c : 0);
            t = std::max(0.0f, 1.0f - (float)d / 1200.0f);
        }
    }
    const int w = m_iPreviewWidth, h = m_iPreviewHeight;
    if (w <= 0 || h <= 0 || !candidate->m_pusPreviewBuffer || candidate->m_iPreviewWidth != w ||
        candidate->m_iPreviewHeight != h)
        return 0.0f;
    const size_t bytes = (size_t)w * (size_t)h;
    SeriesSupport::Block<unsigned char> a = SeriesSupport::allocBlock<unsigned char>(bytes);
    SeriesSupport::Block<unsigned char> b = SeriesSupport::allocBlock<unsigned char>(bytes);
    SeriesSupport::Block<unsigned char> c = SeriesSupport::allocBlock<unsigned char>(bytes);
    if (!a || !b || !c)
        return 0.0f;
    CEngineLocker engine;
    MP_convertToMTB(candidate->m_pusPreviewBuffer, a.get(), w, h, nullptr, nullptr, nullptr);
    MP_smoothMTB(2, w, h, a.get(), b.get());
    const int step = std::max(1, n / 20);
    float s = 0.0f;
    for (int j = 0; j < n; j += step)
        s += MP_UI_CalcImageCongruenceConstantSrc(a.get(), b.get(), c.get(), m_vecExposures[(size_t)j]->m_pusPreviewBuffer,
                                                  w, h);
    return std::sqrt(t) * s / ((float)n / (float)step);
}
