// Preset file form of the operator stack: tavinpp_*.ini files in the INI form
// of QSettings. Presets come from outside (shipped, add-on, user, edited by
// hand), so the reader parses into a temporary stack and only replaces (or
// extends) this one when the whole file was sound; the writer replaces the
// file atomically.
#include "stack/postprocessing.h"
#include "stack/postprocessinghost.h"
#include "core/settingsvalue.h"

#include "MP_kernels.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include "core/wholesavefile.h"
#include "core/settingsfile.h"
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace {

constexpr int kVersionMajor = 2;
constexpr int kVersionMinor = 27;
constexpr int kVersionBuild = 2713;
constexpr int kVersionFamily = 5;

// A real preset is a few kilobytes; the largest sane one (many operators with
// full geometry sets) stays well below this.
constexpr qint64 kMaxPresetFileBytes = 64 * 1024 * 1024;
// No stack the editors build comes near this many operators.
constexpr int kMaxOperators = 1000;
// Kernel names handed to the execution entry are at most this long.
constexpr int kMaxKernelNameLength = 255;

// Shown with the name of each user preset (context of the preset categories).
const QLatin1String kUserCategory(QT_TRANSLATE_NOOP("PPPresetCategory", "user"));

void printLine(const QString &line)
{
    std::fputs(line.toLatin1().constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

float decodeValue(unsigned int stored)
{
    return static_cast<float>(stored) / 1000.0f;
}

// trunc(v * 1000), low 32 bits. Negative values wrap as the format defines;
// NaN and values beyond the 64-bit range give 0 instead of undefined
// behaviour. A positive value that is itself the reading of stored integer
// k + 1 (but lies a hair below it in binary) is stored as k + 1, so that a
// value read from a preset is written back unchanged instead of losing 0.001
// on every save.
unsigned int encodeValue(float v)
{
    const float scaled = v * 1000.0f;
    if (!(std::fabs(scaled) < 9.2e18f))
        return 0;
    qint64 t = static_cast<qint64>(scaled);
    if (v > 0.0f && t < 0xFFFFFFFFLL && decodeValue(static_cast<unsigned int>(t)) != v
        && decodeValue(static_cast<unsigned int>(t + 1)) == v)
        ++t;
    return static_cast<unsigned int>(t & 0xFFFFFFFFLL);
}

// Values read per kind; -1 for a kind the program does not know.
int valuesForKind(int kind)
{
    switch (kind) {
    case eSLIDER: return 1;
    case ePOS: return 2;
    case eSPLINE: return 12;
    case eCOLOR: return 5;
    case eLINE: return 4;
    case eCOMBO: return 2;
    case eGEO: return MP_PARAM_VALUES;
    default: return -1;
    }
}

// Range of value j of a set of `kind`, as its control produces it.
void controlRange(int kind, int j, float *lo, float *hi)
{
    *lo = 0.0f;
    *hi = 1.0f;
    if (kind == eCOMBO) {
        *hi = j == 0 ? 42.0f : 100.0f;    // blend-mode id, opacity in percent
    } else if (kind == eGEO && j % kGeometryRecordValues == 0) {
        *hi = 2.0f;                       // direction: 0 empty, 1 add, 2 subtract
    }
}

void clampToControlRange(SParameter *set, int count)
{
    for (int j = 0; j < count; ++j) {
        float lo = 0.0f, hi = 0.0f;
        controlRange(set->eType, j, &lo, &hi);
        float &v = set->pfValues[j];
        v = std::isnan(v) ? lo : std::clamp(v, lo, hi);
    }
}

QString settingsString(const QVariant &value)
{
    if (value.metaType().id() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1String(", "));
    return value.toString();
}

// Lines of an INI file are empty, comments, [section] headers or key=value;
// a line of any other shape is what a file cut off in the middle ends with.
bool checkRawFile(const QString &path, QString *error)
{
    QFile file(path);
    if (file.size() > kMaxPresetFileBytes) {
        *error = QStringLiteral("file is larger than %1 bytes").arg(kMaxPresetFileBytes);
        return false;
    }
    if (!file.open(QIODevice::ReadOnly)) {
        *error = QStringLiteral("cannot be read (%1)").arg(file.errorString());
        return false;
    }
    // Asking for the limit itself would reserve 64 MB per preset read.
    const QByteArray data = file.read(std::min<qint64>(file.size(), kMaxPresetFileBytes) + 1);
    if (data.size() > kMaxPresetFileBytes) {
        *error = QStringLiteral("file is larger than %1 bytes").arg(kMaxPresetFileBytes);
        return false;
    }
    // Editors may put a UTF-8 byte-order mark in front; QSettings skips it too.
    const QByteArray body = data.startsWith("\xEF\xBB\xBF") ? data.mid(3) : data;
    const QList<QByteArray> lines = body.split('\n');
    bool continued = false;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QByteArray line = lines[i].trimmed();
        const bool wasContinued = continued;
        continued = line.endsWith('\\');
        if (wasContinued || line.isEmpty() || line.startsWith(';') || line.startsWith('#'))
            continue;
        if (line.startsWith('[') ? line.contains(']') : line.contains('='))
            continue;
        *error = QStringLiteral("line %1 is incomplete").arg(i + 1);
        return false;
    }
    return true;
}

struct PresetHeader {
    unsigned int timeStamp = 0;
    QString displayName;
    QString category;
    QString searchTag;
    QString searchTagTranslated;
};

// Reads one preset file into a header and an operator list. Every method
// returns false on a damaged file, with the reason in `error`.
class PresetReader
{
public:
    PresetReader(QSettings &settings, const QString &path) : s(settings), path(path) {}

    QString error;
    bool allKernelsListed = true;

    bool readHeader(PresetHeader *header)
    {
        if (s.contains(QStringLiteral("TimeStamp"))) {
            qint64 stamp = 0;
            if (!SettingsValueToInt64(s.value(QStringLiteral("TimeStamp")), &stamp)
                || stamp < std::numeric_limits<qint32>::min()
                || stamp > std::numeric_limits<quint32>::max())
                return fail(QStringLiteral("TimeStamp is not a valid time"));
            header->timeStamp = static_cast<unsigned int>(stamp);
        }
        header->displayName = settingsString(s.value(QStringLiteral("DisplayName")));
        header->category = settingsString(s.value(QStringLiteral("Category")));
        if (s.contains(QStringLiteral("SearchTag"))) {
            header->searchTag = settingsString(s.value(QStringLiteral("SearchTag")));
            header->searchTagTranslated = QCoreApplication::translate(
                "PPPresetCategory", header->searchTag.toUtf8().constData());
        } else {
            header->searchTag = QStringLiteral("");
            header->searchTagTranslated = QStringLiteral("");
        }
        return true;
    }

    bool readOperators(QVector<SOperator> *operators)
    {
        QStringList groups = s.childGroups();
        groups.sort();
        for (qsizetype i = 0; i < groups.size(); ++i) {
            if (groups[i] != QString::asprintf("Operator_%06i", int(i)))
                break;
            if (i >= kMaxOperators)
                return fail(QStringLiteral("more than %1 operators").arg(kMaxOperators));
            s.beginGroup(groups[i]);
            const bool ok = readOperator(operators);
            s.endGroup();
            if (!ok) {
                error = groups[i] + QStringLiteral(": ") + error;
                return false;
            }
        }
        return true;
    }

private:
    QSettings &s;
    QString path;

    bool fail(const QString &reason)
    {
        error = reason;
        return false;
    }

    bool readInt(const QString &key, qint64 lo, qint64 hi, qint64 *out)
    {
        *out = 0;
        if (!s.contains(key))
            return true;
        if (!SettingsValueToInt64(s.value(key), out) || *out < lo || *out > hi)
            return fail(key + QStringLiteral(" is out of range"));
        return true;
    }

    bool readBool(const QString &key, bool *out)
    {
        *out = false;
        if (s.contains(key) && !SettingsValueToBool(s.value(key), out))
            return fail(key + QStringLiteral(" is not a truth value"));
        return true;
    }

    bool readOperator(QVector<SOperator> *operators)
    {
        SOperator op;
        const QVariant kernel = s.value(QStringLiteral("Kernel"));
        if (kernel.metaType().id() != QMetaType::QString && kernel.isValid())
            return fail(QStringLiteral("Kernel is not a name"));
        op.strKernel = kernel.toString();
        if (!CPostProcessing::IsDispatcherKernel(op.strKernel))
            return fail(QStringLiteral("unknown kernel \"%1\"").arg(op.strKernel.left(kMaxKernelNameLength)));

        const IPostProcessingHost *host = GetPostProcessingHost();
        if (host->HasPostProcessingDock() && !host->IsKernelInWidgetList(op.strKernel)) {
            printLine(path + QStringLiteral(" - Missing Effect: ") + op.strKernel);
            allKernelsListed = false;
            return true;
        }
        op.uiHash = CPostProcessing::KernelHash(op.strKernel);

        qint64 kind = 0, smooth = 0;
        if (!readInt(QStringLiteral("eType"), 0, kOperatorTypeMax, &kind)
            || !readInt(QStringLiteral("iprecalcSmooth"), std::numeric_limits<int>::min(),
                        std::numeric_limits<int>::max(), &smooth)
            || !readBool(QStringLiteral("bActive"), &op.bActive)
            || !readBool(QStringLiteral("bReadBWPoint"), &op.bReadBWPoint)
            || !readBool(QStringLiteral("bCalcBW"), &op.bCalcBW)
            || !readBool(QStringLiteral("bCalcGradation"), &op.bCalcGradation))
            return false;
        op.eType = int(kind);
        op.iprecalcSmooth = int(smooth);

        QStringList groups = s.childGroups();
        groups.sort();
        bool hasGeometry = false;
        for (qsizetype k = 0; k < groups.size(); ++k) {
            if (groups[k] != CPostProcessing::GetGroupNameByIndex(int(k)))
                break;
            s.beginGroup(groups[k]);
            SParameter set;
            bool keep = false;
            const bool ok = readParameter(&set, &keep);
            s.endGroup();
            if (!ok) {
                error = groups[k] + QStringLiteral(": ") + error;
                return false;
            }
            if (keep) {
                hasGeometry = hasGeometry || set.eType == eGEO;
                op.vecParameters.append(set);
            }
        }
        if (!hasGeometry) {
            printLine(op.strKernel + QStringLiteral(" - added missing eGEO Param"));
            SParameter geometry;
            geometry.eType = eGEO;
            op.vecParameters.append(geometry);
        }
        operators->append(op);
        return true;
    }

    // One parameter group; `keep` is false for a kind the program does not know.
    bool readParameter(SParameter *set, bool *keep)
    {
        qint64 kind = 0;
        if (!readInt(QStringLiteral("eType"), std::numeric_limits<int>::min(),
                     std::numeric_limits<int>::max(), &kind))
            return false;
        set->eType = int(kind);
        const int accepted = valuesForKind(set->eType);
        *keep = accepted >= 0;

        const QString sizeKey = QStringLiteral("pfValues/size");
        const QString listKey = QStringLiteral("pfValues");
        if (s.contains(sizeKey)) {
            qint64 size = 0;
            if (!SettingsValueToInt64(s.value(sizeKey), &size) || size < 0 || size > MP_PARAM_VALUES)
                return fail(QStringLiteral("value count is out of range"));
            const int count = std::min(int(size), std::max(accepted, 0));
            for (int j = 0; j < count; ++j) {
                const QString key = QStringLiteral("pfValues/%1/uiValue").arg(j + 1);
                if (!s.contains(key))
                    continue;
                qint64 stored = 0;
                if (!SettingsValueToInt64(s.value(key), &stored) || stored < 0
                    || stored > std::numeric_limits<quint32>::max())
                    return fail(key + QStringLiteral(" is out of range"));
                set->pfValues[j] = decodeValue(static_cast<unsigned int>(stored));
            }
        } else if (s.contains(listKey)) {
            // Older form: the values themselves as a list of floats.
            QVector<double> values;
            if (!SettingsValueToDoubleList(s.value(listKey), &values) || values.size() > MP_PARAM_VALUES)
                return fail(QStringLiteral("pfValues is not a list of values"));
            const int count = std::min(int(values.size()), std::max(accepted, 0));
            for (int j = 0; j < count; ++j)
                set->pfValues[j] = static_cast<float>(std::clamp(values[j], -1.0e9, 1.0e9));
        } else {
            s.beginGroup(listKey);
            const bool orphans = !s.allKeys().isEmpty();
            s.endGroup();
            if (orphans)
                return fail(QStringLiteral("pfValues has no size (file cut off?)"));
        }
        if (*keep)
            clampToControlRange(set, accepted);
        return true;
    }
};

} // namespace

bool CPostProcessing::IsDispatcherKernel(const QString &name)
{
    if (name.isEmpty() || name.size() > kMaxKernelNameLength)
        return false;
    const QByteArray latin1 = name.toLatin1();
    const int position = MP_GetKernelPosition(latin1.constData());
    return position != 0 && QString::fromLatin1(MP_GetKernelName(position)) == name;
}

unsigned int CPostProcessing::KernelHash(const QString &kernel)
{
    return static_cast<unsigned int>(qHash(kernel));
}

bool CPostProcessing::ToSettings(bool user)
{
    return ToSettings(m_strSettingsPath, user);
}

bool CPostProcessing::ToSettings(const QString &path, bool user)
{
    m_strLastPresetError.clear();
    auto failed = [&](const QString &reason) {
        m_strLastPresetError = reason;
        printLine(path + QStringLiteral(" - Preset not written: ") + reason);
        return false;
    };
    if (path.isEmpty())
        return failed(QStringLiteral("no file name"));

    QTemporaryDir scratch;
    if (!scratch.isValid())
        return failed(QStringLiteral("no temporary folder (%1)").arg(scratch.errorString()));
    const QString scratchPath = scratch.filePath(QStringLiteral("preset.ini"));
    {
        QSettings s(scratchPath, QSettings::IniFormat);
        const bool stampNow = user && m_strCategory != kUserCategory;
        s.setValue(QStringLiteral("TimeStamp"),
                   stampNow ? static_cast<unsigned int>(QDateTime::currentSecsSinceEpoch())
                            : m_uiTimeStamp);
        s.setValue(QStringLiteral("DisplayName"), m_strDisplayName);
        s.setValue(QStringLiteral("Category"), user ? QString(kUserCategory) : m_strCategory);
        s.setValue(QStringLiteral("SearchTag"), m_strSearchTag);
        s.setValue(QStringLiteral("VersionMajor"), kVersionMajor);
        s.setValue(QStringLiteral("VersionMinor"), kVersionMinor);
        s.setValue(QStringLiteral("VersionBuild"), kVersionBuild);
        s.setValue(QStringLiteral("VersionFamily"), kVersionFamily);

        for (qsizetype i = 0; i < m_vecOperators.size(); ++i) {
            const SOperator &op = m_vecOperators[i];
            s.beginGroup(QString::asprintf("Operator_%06i", int(i)));
            s.setValue(QStringLiteral("Kernel"), op.strKernel);
            s.setValue(QStringLiteral("eType"), op.eType);
            s.setValue(QStringLiteral("bActive"), op.bActive);
            s.setValue(QStringLiteral("iprecalcSmooth"), op.iprecalcSmooth);
            s.setValue(QStringLiteral("bReadBWPoint"), op.bReadBWPoint);
            s.setValue(QStringLiteral("bCalcBW"), op.bCalcBW);
            s.setValue(QStringLiteral("bCalcGradation"), op.bCalcGradation);
            // Only 16 parameter groups have names; the catalogue never builds more.
            const qsizetype sets = std::min<qsizetype>(op.vecParameters.size(), 16);
            for (qsizetype k = 0; k < sets; ++k) {
                const SParameter &set = op.vecParameters[k];
                s.beginGroup(GetGroupNameByIndex(int(k)));
                s.setValue(QStringLiteral("eType"), set.eType);
                int n = MP_PARAM_VALUES;
                while (n > 0 && set.pfValues[n - 1] == 0.0f)  // NaN counts as not zero
                    --n;
                s.beginWriteArray(QStringLiteral("pfValues"), n);
                for (int j = 0; j < n; ++j) {
                    if (set.pfValues[j] == 0.0f)
                        continue;
                    s.setArrayIndex(j);
                    s.setValue(QStringLiteral("uiValue"), encodeValue(set.pfValues[j]));
                }
                s.endArray();
                s.endGroup();
            }
            s.endGroup();
        }
        s.sync();
        if (s.status() != QSettings::NoError || !SettingsFileWhole(s, scratchPath))
            return failed(QStringLiteral("the settings could not be written"));
    }

    QFile scratchFile(scratchPath);
    if (!scratchFile.open(QIODevice::ReadOnly))
        return failed(scratchFile.errorString());
    const QByteArray content = scratchFile.readAll();
    WholeSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        return failed(out.errorString());
    if (out.write(content) != content.size()) {
        const QString reason = out.errorString();
        out.cancelWriting();
        return failed(reason);
    }
    if (!out.commit())
        return failed(out.errorString());
    // The file now holds what was written: a reset reads it again.
    if (path == m_ReadCopy.path)
        m_ReadCopy = SReadCopy();
    return true;
}

bool CPostProcessing::FromSettings()
{
    m_strLastPresetError.clear();
    m_bLastPresetRefused = false;
    const QString path = m_strSettingsPath;

    PresetHeader header;
    QVector<SOperator> operators;
    bool allListed = true;
    // A missing file reads as an empty one.
    if (!path.isEmpty() && QFileInfo::exists(path)) {
        QString reason;
        bool sound = checkRawFile(path, &reason);
        if (sound) {
            QSettings s(path, QSettings::IniFormat);
            if (s.status() != QSettings::NoError) {
                reason = QStringLiteral("not a readable settings file");
                sound = false;
            } else {
                PresetReader reader(s, path);
                sound = (m_bAppend || reader.readHeader(&header)) && reader.readOperators(&operators);
                reason = reader.error;
                allListed = reader.allKernelsListed;
            }
        }
        if (!sound) {
            if (!m_bAppend)
                m_ReadCopy = SReadCopy();
            m_bLastPresetRefused = true;
            m_strLastPresetError = reason;
            printLine(path + QStringLiteral(" - Preset refused: ") + reason);
            return false;
        }
    }

    if (m_bAppend) {
        m_vecOperators.append(operators);
    } else {
        m_vecOperators = std::move(operators);
        m_uiTimeStamp = header.timeStamp;
        m_strDisplayName = header.displayName;
        m_strCategory = header.category;
        m_strSearchTag = header.searchTag;
        m_strSearchTagTranslated = header.searchTagTranslated;
        m_ReadCopy.path = path;
        m_ReadCopy.file = FileStamp(path);
        m_ReadCopy.operators = m_vecOperators;
        m_ReadCopy.timeStamp = header.timeStamp;
        m_ReadCopy.displayName = header.displayName;
        m_ReadCopy.category = header.category;
        m_ReadCopy.searchTag = header.searchTag;
        m_ReadCopy.searchTagTranslated = header.searchTagTranslated;
        m_ReadCopy.allListed = allListed;
    }
    if (!allListed)
        m_strLastPresetError = QStringLiteral("an effect of the preset is missing");
    return allListed;
}

CPostProcessing::SReadCopy::SFileStamp CPostProcessing::FileStamp(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    return {info.size(), info.lastModified()};
}

bool CPostProcessing::ResetToSettings()
{
    if (m_ReadCopy.path.isEmpty() || m_ReadCopy.path != m_strSettingsPath)
        return FromSettings();
    // Changed on disk since it was read (another program, a second window):
    // read it again. A look at the file's size and time costs far less than reading it.
    if (FileStamp(m_ReadCopy.path) != m_ReadCopy.file)
        return FromSettings();
    m_bLastPresetRefused = false;
    m_vecOperators = m_ReadCopy.operators;
    m_uiTimeStamp = m_ReadCopy.timeStamp;
    m_strDisplayName = m_ReadCopy.displayName;
    m_strCategory = m_ReadCopy.category;
    m_strSearchTag = m_ReadCopy.searchTag;
    m_strSearchTagTranslated = m_ReadCopy.searchTagTranslated;
    m_strLastPresetError =
        m_ReadCopy.allListed ? QString() : QStringLiteral("an effect of the preset is missing");
    return m_ReadCopy.allListed;
}

bool CPostProcessing::FromSettings(const QString &path)
{
    const QString remembered = m_strSettingsPath;
    m_strSettingsPath = path;
    m_bAppend = true;
    const bool result = FromSettings();
    m_bAppend = false;
    m_strSettingsPath = remembered;
    return result;
}
