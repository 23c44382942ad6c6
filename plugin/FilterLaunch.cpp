// Where the application lives (plugin.ini in the user's per-user folder),
// starting it with the hand-off file, and the wait for its end.
#include "FilterFiles.h"
#include "FilterPlugin.h"
#include "FilterSystem.h"

#include <cstring>

namespace TavinorFilter {

CIniReader::CIniReader() : m_iFile(-1)
{
    Clear();
}

CIniReader::~CIniReader()
{
    Clear();
}

void CIniReader::Clear()
{
    if (m_iFile >= 0)
        System().Close(m_iFile);
    m_iFile = -1;
    m_nLength = 0;
    m_nEntries = 0;
    for (SIniEntry &e : m_Entries)
        e = {0, -1, -1};
    std::memset(m_Buffer, 0, sizeof m_Buffer);
}

bool CIniReader::Load(const char *path)
{
    Require(path != nullptr);
    Clear();
    m_iFile = System().OpenForReading(path);
    if (m_iFile < 0) {
        m_iFile = -1;
        return false;
    }
    const int64_t length = System().Length(m_iFile);
    if (length < 1 || length > kMaxFileBytes) {
        Clear();
        return false;
    }
    if (System().Read(m_iFile, m_Buffer, length) != length) {
        Clear();
        return false;
    }
    m_Buffer[length] = '\0';
    m_nLength = (int32_t)length;
    Parse();
    System().Close(m_iFile);
    m_iFile = -1;
    return m_nEntries > 0;
}

int32_t CIniReader::Trim(int32_t begin, int32_t end)
{
    while (end > begin && (m_Buffer[end - 1] == ' ' || m_Buffer[end - 1] == '\t'))
        m_Buffer[--end] = '\0';
    while (begin < end && (m_Buffer[begin] == ' ' || m_Buffer[begin] == '\t'))
        m_Buffer[begin++] = '\0';
    return begin;
}

void CIniReader::Parse()
{
    int32_t pos = 0;
    while (m_nEntries < kMaxEntries) {
        // The next line ends at a carriage return followed by a line feed.
        int32_t end = -1;
        for (int32_t i = pos; i + 1 < m_nLength; ++i) {
            if (m_Buffer[i] == '\r' && m_Buffer[i + 1] == '\n') {
                end = i;
                break;
            }
        }
        if (end < 0)
            break;
        m_Buffer[end] = '\0';
        m_Buffer[end + 1] = '\0';
        char *line = m_Buffer + pos;
        const size_t length = (size_t)(end - pos);
        char *open = static_cast<char *>(std::memchr(line, '[', length));
        char *close = static_cast<char *>(std::memchr(line, ']', length));
        char *equals = static_cast<char *>(std::memchr(line, '=', length));
        if (open && close) {
            *open = ' ';
            *close = ' ';
            m_Entries[m_nEntries++] = {1, Trim(pos, end), -1};
        } else if (equals) {
            *equals = '\0';
            const int32_t at = (int32_t)(equals - m_Buffer);
            const int32_t name = Trim(pos, at);
            const int32_t value = Trim(at + 1, end);
            m_Entries[m_nEntries++] = {2, name, value};
        }
        pos = end + 2;
    }
}

const char *CIniReader::GetValue(const char *section, const char *key, const char *def) const
{
    Require(section != nullptr && key != nullptr && m_nLength > 0 && m_nEntries > 0);
    bool inSection = false;
    for (uint32_t i = 0; i < m_nEntries; ++i) {
        const SIniEntry &e = m_Entries[i];
        const char *name = m_Buffer + e.nNameOffset;
        if (!inSection) {
            inSection = std::strcmp(name, section) == 0;
            continue;
        }
        if (std::strcmp(name, key) == 0)
            return e.nValueOffset == -1 ? nullptr : m_Buffer + e.nValueOffset;
    }
    return def;
}

bool ReadApplicationPath(std::string &path)
{
    path.clear();
    std::string profile;
    if (!System().ProfileFolder(profile) || profile.empty())
        return false;
    const std::string ini = JoinPath(JoinPath(profile, kProductName), "plugin.ini");
    CIniReader reader;
    if (!reader.Load(ini.c_str()))
        return false;
    const char *value = reader.GetValue("General", "ApplicationPath", nullptr);
    if (!value)
        return false;
    path = value;
    if (path.empty() || path.back() != kPathSeparator)
        path += kPathSeparator;
    return true;
}

namespace {

// The executable in the folder named by plugin.ini: only an absolute path of
// an existing folder that holds the executable is used.
bool ApplicationExecutable(std::string &executable)
{
    std::string folder;
    if (!ReadApplicationPath(folder) || !System().IsAbsolutePath(folder))
        return false;
    while (folder.size() > 1 && (folder.back() == '/' || folder.back() == kPathSeparator))
        folder.pop_back();
    std::string canonical;
    if (!System().CanonicalPath(folder, canonical) || !System().IsFolder(canonical))
        return false;
    executable = JoinPath(canonical, kApplicationExecutable);
    return System().IsFile(executable);
}

} // namespace

int16_t WaitForApplication(MessageSource &source, FilterProcess &process)
{
    for (;;) {
        intptr_t quitCode = 0;
        switch (source.Next(&quitCode)) {
        case WaitEvent::Quit:
            // The host's own loop must see the quit message too.
            source.RepostQuit(quitCode);
            return kErrLaunch;
        case WaitEvent::FetchFailed:
            return kErrGeneral;
        case WaitEvent::Tick:
            if (process.HasEnded())
                return kNoErr;
            break;
        case WaitEvent::Other:
            source.Dispatch();
            break;
        }
    }
}

int16_t LaunchApplicationAndWait(const HostPlatformData *platform, const char *handOffPath, bool wait,
                                 bool *applicationMayRun)
{
    Require(handOffPath != nullptr && applicationMayRun != nullptr);
    *applicationMayRun = false;
    if (!platform)
        return kErrLaunch;
    std::string executable;
    if (!ApplicationExecutable(executable))
        return kErrLaunch;
    std::unique_ptr<MessageSource> source;
    if (wait) {
        source = System().OpenMessageSource(platform);
        if (!source)
            return kErrLaunch;
    }
    std::unique_ptr<FilterProcess> process = System().StartProcess(executable, handOffPath);
    if (!process)
        return kErrLaunch;
    if (!wait) {
        *applicationMayRun = true;
        return kNoErr;
    }
    const int16_t code = WaitForApplication(*source, *process);
    *applicationMayRun = code != kNoErr && !process->HasEnded();
    return code;
}

} // namespace TavinorFilter
