#include "document/historystore.h"

#include "MP_calc.h"
#include "core/settingsfile.h"

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QRegularExpression>
#include <QSettings>
#include <QTime>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace {

const QString kIndexFile = QStringLiteral("index.ini");
const QString kIndexKey = QStringLiteral("Index");
const QString kIsProject = QStringLiteral("IsProject");
const QString kProjectPath = QStringLiteral("ProjectPath");
const QString kImages = QStringLiteral("Images");
const QString kFamily = QStringLiteral("ProductFamily");

QString ImageKey(int k) { return QString::asprintf("ImagePath_%05d", k); }

void Diagnostics(const char *line)
{
    if (MP_UI_GetShowExecuteKernelOutput())
        std::cout << line << std::endl;
}

const char *const kRule = "---------------------------------------------------------------";

} // namespace

QString CHistoryStore::EntryPath(int n) const { return m_strFolder + QString::asprintf("hist_%09d.ini", n); }

QString CHistoryStore::ThumbnailPath(const QString &entryPath)
{
    const QFileInfo info(entryPath);
    QString name = info.fileName();
    name.replace(QStringLiteral("hist_"), QStringLiteral("image_"));
    name.replace(QStringLiteral(".ini"), QStringLiteral(".png"));
    return info.path() + QLatin1Char('/') + name;
}

QString CHistoryStore::ThumbnailWritePath(int n) const { return m_strFolder + QString::asprintf("image_%09d.pn8", n); }

void CHistoryStore::ThumbnailSize(int width, int height, int *thumbWidth, int *thumbHeight)
{
    const float s = std::sqrt(float(width) * float(height) / kThumbnailPixels);
    *thumbWidth = int(float(width) / s);
    *thumbHeight = int(float(height) / s);
}

int CHistoryStore::GetIndex() const
{
    const QString path = m_strFolder + kIndexFile;
    if (!QFileInfo::exists(path))
        return 0;
    int index = 0;
    ReadSettingsFile(path, [&index](const QSettings &settings) { index = settings.value(kIndexKey, 0).toInt(); });
    return index;
}

void CHistoryStore::SetIndex(int index)
{
    // Whole or not at all: a full disk leaves the previous index.
    QDir().mkpath(m_strFolder);
    WriteSettingsFile(m_strFolder + kIndexFile, [index](QSettings &settings) { settings.setValue(kIndexKey, index); });
}

std::vector<int> CHistoryStore::EntryNumbers() const
{
    static const QRegularExpression name(QStringLiteral("^hist_(\\d{9})\\.ini$"));
    std::vector<int> numbers;
    const QStringList files = QDir(m_strFolder).entryList({QStringLiteral("hist_*.ini")}, QDir::Files);
    for (const QString &file : files) {
        const QRegularExpressionMatch match = name.match(file);
        if (!match.hasMatch())
            continue;
        const int n = match.captured(1).toInt();
        if (n >= 1)
            numbers.push_back(n);
    }
    std::sort(numbers.begin(), numbers.end());
    return numbers;
}

int CHistoryStore::NextNumber() const
{
    int index = GetIndex();
    if (index < 0 || index > kMaxNumber)
        index = 0;
    const std::vector<int> numbers = EntryNumbers();
    const int top = std::max(index, numbers.empty() ? 0 : numbers.back());
    return top >= kMaxNumber ? -1 : top + 1;
}

// --- readers ---------------------------------------------------------------------------------

namespace {

// Validity and kind of an entry, from one reading of its file.
bool ReadValidity(const QString &path, bool *isProject)
{
    *isProject = false;
    if (!QFileInfo::exists(path))
        return false;
    QSettings s(path, QSettings::IniFormat);
    if (!s.contains(kIsProject) || !s.contains(kFamily) || s.value(kFamily).toInt() != CHistoryStore::kProductFamily)
        return false;
    *isProject = s.value(kIsProject).toBool();
    if (*isProject)
        return s.contains(kProjectPath) && QFileInfo(s.value(kProjectPath).toString()).isFile();
    if (!s.contains(kImages))
        return false;
    const int images = s.value(kImages).toInt();
    for (int k = 0; k < images; ++k)
        if (!s.contains(ImageKey(k)) || !QFileInfo(s.value(ImageKey(k)).toString()).isFile())
            return false;
    return true;
}

} // namespace

bool CHistoryStore::IsValid(const QString &path)
{
    bool project;
    return ReadValidity(path, &project);
}

namespace {

QVariant Read(const QString &path, const QString &key, const QVariant &fallback)
{
    if (!QFileInfo::exists(path))
        return fallback;
    return QSettings(path, QSettings::IniFormat).value(key, fallback);
}

} // namespace

bool CHistoryStore::IsProject(const QString &path) { return Read(path, kIsProject, false).toBool(); }
int CHistoryStore::Width(const QString &path) { return Read(path, QStringLiteral("Width"), -1).toInt(); }
int CHistoryStore::Height(const QString &path) { return Read(path, QStringLiteral("Height"), -1).toInt(); }
int CHistoryStore::ProductFamily(const QString &path) { return Read(path, kFamily, -1).toInt(); }
int CHistoryStore::Images(const QString &path) { return Read(path, kImages, 1).toInt(); }
int CHistoryStore::JulianDay(const QString &path) { return Read(path, QStringLiteral("NumberOfDay"), 0x7FFFFFF).toInt(); }
QString CHistoryStore::ProjectPath(const QString &path) { return Read(path, kProjectPath, QString()).toString(); }
QString CHistoryStore::CameraData(const QString &path)
{
    return Read(path, QStringLiteral("CameraData"), QString()).toString();
}

QString CHistoryStore::TimeDate(const QString &path)
{
    return Read(path, QStringLiteral("Date"), QString()).toString() + QStringLiteral(", ")
           + Read(path, QStringLiteral("Time"), QString()).toString();
}

QStringList CHistoryStore::FilePaths(const QString &path)
{
    QStringList paths;
    if (!QFileInfo::exists(path))
        return paths;
    QSettings s(path, QSettings::IniFormat);
    const int images = s.value(kImages, 0).toInt();
    for (int k = 0; k < images; ++k) {
        // Only as many keys as the file can hold: the count is not trusted.
        if (!s.contains(ImageKey(k)))
            break;
        paths << s.value(ImageKey(k)).toString();
    }
    return paths;
}

// --- writers ---------------------------------------------------------------------------------

int CHistoryStore::CreateEntry(const SEntry &entry)
{
    if (!QDir().mkpath(m_strFolder))
        return -1;
    const int n = NextNumber();
    if (n < 1)
        return -1;
    SetIndex(n);
    QSettings s(EntryPath(n), QSettings::IniFormat);
    s.setValue(kIsProject, entry.bIsProject);
    if (entry.bIsProject)
        s.setValue(kProjectPath, entry.strProjectPath);
    const QLocale locale;
    s.setValue(QStringLiteral("Date"), locale.toString(QDate::currentDate(), QLocale::LongFormat));
    s.setValue(QStringLiteral("Time"), locale.toString(QTime::currentTime(), QLocale::LongFormat));
    s.setValue(QStringLiteral("NumberOfDay"), int(QDate::currentDate().toJulianDay()));
    s.setValue(kFamily, kProductFamily);
    if (entry.bHasDocument) {
        for (int k = 0; k < entry.lstrImagePaths.size(); ++k)
            s.setValue(ImageKey(k), entry.lstrImagePaths[k]);
        s.setValue(kImages, int(entry.lstrImagePaths.size()));
        if (entry.bHasMaster) {
            s.setValue(QStringLiteral("CameraData"), entry.strCameraData);
            s.setValue(QStringLiteral("Width"), entry.uiWidth);
            s.setValue(QStringLiteral("Height"), entry.uiHeight);
        }
    }
    s.sync();
    return s.status() == QSettings::NoError && SettingsFileWhole(s, s.fileName()) ? n : -1;
}

void CHistoryStore::RemoveDoubleEntries(int n) const
{
    const QString reference = EntryPath(n);
    if (!QFileInfo::exists(reference))
        return;
    QSettings ref(reference, QSettings::IniFormat);
    const bool project = ref.value(kIsProject, false).toBool();
    const int images = ref.value(kImages, 0).toInt();
    const QString projectPath = ref.value(kProjectPath, QString()).toString();
    QStringList paths;
    for (int k = 0; k < images && ref.contains(ImageKey(k)); ++k)
        paths << ref.value(ImageKey(k)).toString();

    for (int i : EntryNumbers()) {
        if (i == n)
            continue;
        const QString path = EntryPath(i);
        bool same;
        {
            QSettings other(path, QSettings::IniFormat);
            same = other.value(kIsProject, false).toBool() == project && other.value(kImages, 0).toInt() == images
                   && other.value(kProjectPath, QString()).toString() == projectPath;
            // Keys beyond those the reference holds read as empty text on both sides.
            for (int k = 0; same && k < images; ++k)
                same = other.value(ImageKey(k), QString()).toString() == (k < paths.size() ? paths[k] : QString());
        }
        if (same)
            QFile::remove(path);
    }
}

void CHistoryStore::Lists(QStringList *projects, QStringList *images, bool wantProjects, bool wantImages,
                         const std::function<void(float)> &progress) const
{
    const std::vector<int> numbers = EntryNumbers();
    for (size_t i = 0; i < numbers.size(); ++i) {
        const QString path = EntryPath(numbers[i]);
        bool project = false;
        if (ReadValidity(path, &project)) {
            if (project) {
                if (wantProjects && projects)
                    projects->append(path);
            } else if (wantImages && images) {
                images->append(path);
            }
        }
        if (progress && ((i + 1) % 64 == 0 || i + 1 == numbers.size()))
            progress(float(i + 1) / float(numbers.size()));
    }
}

void CHistoryStore::Cleanup() const
{
    Diagnostics(kRule);
    Diagnostics("CleanupHistoryEntries");
    QStringList projects, images;
    Lists(&projects, &images, true, true);
    std::cout << "Project entries found: " << projects.size() << " - " << kMaxProjectEntries << " allowed" << std::endl;
    std::cout << "Image entries found: " << images.size() << " - " << kMaxImageEntries << " allowed" << std::endl;
    auto trim = [](const QStringList &list, int limit) {
        for (int i = 0; i < list.size() - limit; ++i) {
            const QString thumbnail = ThumbnailPath(list[i]);
            std::cout << "Remove: " << list[i].toStdString() << std::endl;
            std::cout << "Remove: " << thumbnail.toStdString() << std::endl;
            QFile::remove(list[i]);
            QFile::remove(thumbnail);
        }
    };
    trim(projects, kMaxProjectEntries);
    trim(images, kMaxImageEntries);
    Diagnostics(kRule);
}

void CHistoryStore::ClearAll() const
{
    const QDir folder(m_strFolder);
    if (m_strFolder.isEmpty() || !folder.exists())
        return;
    for (const QString &file : folder.entryList({QStringLiteral("*.*")}, QDir::Files, QDir::Name))
        QFile::remove(folder.filePath(file));
}
