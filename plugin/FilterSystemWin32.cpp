// The Win32 services of the plug-in library. Paths travel as UTF-8 inside the
// plug-in and as wide text at every system call.
#define _CRT_RAND_S
#include "FilterSystem.h"

#include <windows.h>
#include <shlobj.h>

#include <fcntl.h>
#include <io.h>
#include <share.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <cstdio>
#include <string>

namespace {

HINSTANCE g_hInstance = nullptr;

std::wstring Wide(const std::string &text)
{
    if (text.empty())
        return std::wstring();
    const int n = MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), (int)text.size(), nullptr, 0);
    if (n <= 0)
        return std::wstring();
    std::wstring out((size_t)n, L'\0');
    MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), (int)text.size(), out.data(), n);
    return out;
}

std::string Utf8(const wchar_t *text, size_t length)
{
    if (length == 0)
        return std::string();
    const int n = WideCharToMultiByte(CP_UTF8, 0, text, (int)length, nullptr, 0, nullptr, nullptr);
    if (n <= 0)
        return std::string();
    std::string out((size_t)n, '\0');
    WideCharToMultiByte(CP_UTF8, 0, text, (int)length, out.data(), n, nullptr, nullptr);
    return out;
}

std::string Utf8(const std::wstring &text)
{
    return Utf8(text.data(), text.size());
}

} // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        g_hInstance = instance;
        DisableThreadLibraryCalls(instance);
    }
    return TRUE;
}

namespace TavinorFilter {

namespace {

class Win32Process final : public FilterProcess {
public:
    explicit Win32Process(HANDLE process) : m_hProcess(process) {}
    ~Win32Process() override { CloseHandle(m_hProcess); }
    bool HasEnded() override { return WaitForSingleObject(m_hProcess, 0) == WAIT_OBJECT_0; }

private:
    HANDLE m_hProcess;
};

// The host thread's queue with the wait timer set on the host window.
class Win32MessageSource final : public MessageSource {
public:
    explicit Win32MessageSource(HWND window) : m_hWnd(window) {}
    ~Win32MessageSource() override { KillTimer(m_hWnd, kWaitTimerId); }

    bool Start() { return SetTimer(m_hWnd, kWaitTimerId, kWaitTimerMs, nullptr) != 0; }

    WaitEvent Next(intptr_t *quitCode) override
    {
        const BOOL r = GetMessageW(&m_msg, nullptr, 0, 0);
        if (r == 0) {
            if (quitCode)
                *quitCode = (intptr_t)m_msg.wParam;
            return WaitEvent::Quit;
        }
        if (r == -1)
            return WaitEvent::FetchFailed;
        if (m_msg.message == WM_TIMER && m_msg.hwnd == m_hWnd && m_msg.wParam == kWaitTimerId)
            return WaitEvent::Tick;
        return WaitEvent::Other;
    }

    void Dispatch() override
    {
        TranslateMessage(&m_msg);
        DispatchMessageW(&m_msg);
    }

    void RepostQuit(intptr_t quitCode) override { PostQuitMessage((int)quitCode); }

private:
    HWND m_hWnd;
    MSG m_msg = {};
};

class Win32FilterSystem final : public FilterSystem {
public:
    bool TempPath(std::string &path) override
    {
        wchar_t buffer[MAX_PATH + 1] = {};
        const DWORD n = GetTempPathW(MAX_PATH + 1, buffer);
        if (n == 0 || n > MAX_PATH)
            return false;
        path = Utf8(buffer, n);
        return !path.empty();
    }

    bool ProfileFolder(std::string &path) override
    {
        wchar_t buffer[MAX_PATH] = {};
        if (FAILED(SHGetFolderPathW(nullptr, CSIDL_PROFILE, nullptr, 0, buffer)))
            return false;
        path = Utf8(buffer, wcslen(buffer));
        return !path.empty();
    }

    bool CreateRunFolder(const std::string &parent, std::string &folder) override
    {
        std::string base = parent;
        if (!base.empty() && base.back() != '\\')
            base += '\\';
        for (int attempt = 0; attempt < 16; ++attempt) {
            unsigned int a = 0, b = 0;
            if (rand_s(&a) != 0 || rand_s(&b) != 0)
                return false;
            char name[40];
            std::snprintf(name, sizeof name, "tavinorfilter-%08x%04x", a, b & 0xffffu);
            const std::string candidate = base + name;
            if (CreateDirectoryW(Wide(candidate).c_str(), nullptr)) {
                folder = candidate;
                return true;
            }
            if (GetLastError() != ERROR_ALREADY_EXISTS)
                return false;
        }
        return false;
    }

    bool ListFiles(const std::string &folder, std::vector<std::string> &names) override
    {
        names.clear();
        std::string pattern = folder;
        if (!pattern.empty() && pattern.back() != '\\')
            pattern += '\\';
        pattern += '*';
        WIN32_FIND_DATAW data;
        HANDLE find = FindFirstFileExW(Wide(pattern).c_str(), FindExInfoBasic, &data, FindExSearchNameMatch,
                                       nullptr, 0);
        if (find == INVALID_HANDLE_VALUE)
            return false;
        do {
            if (wcscmp(data.cFileName, L".") == 0 || wcscmp(data.cFileName, L"..") == 0)
                continue;
            // Folders, junctions and folder links stay; file links are removed as links.
            if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                continue;
            names.push_back(Utf8(data.cFileName, wcslen(data.cFileName)));
        } while (FindNextFileW(find, &data));
        FindClose(find);
        return true;
    }

    bool RemoveFile(const std::string &path) override { return DeleteFileW(Wide(path).c_str()) != 0; }
    bool RemoveFolder(const std::string &path) override { return RemoveDirectoryW(Wide(path).c_str()) != 0; }

    bool IsFolder(const std::string &path) override
    {
        const DWORD a = GetFileAttributesW(Wide(path).c_str());
        return a != INVALID_FILE_ATTRIBUTES && (a & FILE_ATTRIBUTE_DIRECTORY);
    }

    bool IsFile(const std::string &path) override
    {
        const DWORD a = GetFileAttributesW(Wide(path).c_str());
        return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
    }

    bool IsAbsolutePath(const std::string &path) override
    {
        if (path.size() >= 3 && ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z')) &&
            path[1] == ':' && (path[2] == '\\' || path[2] == '/'))
            return true;
        return path.size() >= 3 && path[0] == '\\' && path[1] == '\\';
    }

    bool CanonicalPath(const std::string &path, std::string &canonical) override
    {
        HANDLE h = CreateFileW(Wide(path).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                               nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
        if (h == INVALID_HANDLE_VALUE)
            return false;
        wchar_t buffer[32768];
        const DWORD n = GetFinalPathNameByHandleW(h, buffer, 32768, FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        CloseHandle(h);
        if (n == 0 || n >= 32768)
            return false;
        std::wstring text(buffer, n);
        if (text.rfind(L"\\\\?\\UNC\\", 0) == 0)
            text = L"\\\\" + text.substr(8);
        else if (text.rfind(L"\\\\?\\", 0) == 0)
            text = text.substr(4);
        canonical = Utf8(text);
        return !canonical.empty();
    }

    int32_t OpenForWriting(const std::string &path) override
    {
        int fd = -1;
        if (_wsopen_s(&fd, Wide(path).c_str(), _O_WRONLY | _O_CREAT | _O_TRUNC | _O_BINARY | _O_NOINHERIT,
                      _SH_DENYNO, _S_IREAD | _S_IWRITE) != 0)
            return -1;
        return fd;
    }

    int32_t OpenForReading(const std::string &path) override
    {
        int fd = -1;
        if (_wsopen_s(&fd, Wide(path).c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT, _SH_DENYNO, 0) != 0)
            return -1;
        return fd;
    }

    bool Close(int32_t file) override { return _close(file) == 0; }

    int64_t Write(int32_t file, const void *data, int64_t bytes) override
    {
        const char *p = static_cast<const char *>(data);
        int64_t done = 0;
        while (done < bytes) {
            const int64_t chunk = bytes - done > (1 << 30) ? (1 << 30) : bytes - done;
            const int n = _write(file, p + done, (unsigned int)chunk);
            if (n <= 0)
                return done > 0 ? done : -1;
            done += n;
        }
        return done;
    }

    int64_t Read(int32_t file, void *data, int64_t bytes) override
    {
        char *p = static_cast<char *>(data);
        int64_t done = 0;
        while (done < bytes) {
            const int64_t chunk = bytes - done > (1 << 30) ? (1 << 30) : bytes - done;
            const int n = _read(file, p + done, (unsigned int)chunk);
            if (n < 0)
                return done > 0 ? done : -1;
            if (n == 0)
                break;
            done += n;
        }
        return done;
    }

    int64_t Length(int32_t file) override { return _filelengthi64(file); }
    int64_t Position(int32_t file) override { return _telli64(file); }

    std::unique_ptr<FilterProcess> StartProcess(const std::string &executable, const std::string &argument) override
    {
        // The program is named separately; the command line quotes both paths
        // (neither can hold a quotation mark) and no handle is inherited.
        const std::wstring program = Wide(executable);
        std::wstring commandLine = L"\"" + program + L"\" \"" + Wide(argument) + L"\"";
        STARTUPINFOW startup = {};
        startup.cb = sizeof startup;
        PROCESS_INFORMATION info = {};
        if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE,
                            NORMAL_PRIORITY_CLASS, nullptr, nullptr, &startup, &info))
            return nullptr;
        CloseHandle(info.hThread);
        return std::make_unique<Win32Process>(info.hProcess);
    }

    std::unique_ptr<MessageSource> OpenMessageSource(const HostPlatformData *platform) override
    {
        if (!platform)
            return nullptr;
        auto source = std::make_unique<Win32MessageSource>(reinterpret_cast<HWND>(platform->hwnd));
        if (!source->Start())
            return nullptr;
        return source;
    }

    HostHandle NewMemoryHandle(int32_t size) override
    {
        if (size <= 0)
            return nullptr;
        return reinterpret_cast<HostHandle>(GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, (SIZE_T)size));
    }
    void *LockMemoryHandle(HostHandle handle) override
    {
        return handle ? GlobalLock(reinterpret_cast<HGLOBAL>(handle)) : nullptr;
    }
    void UnlockMemoryHandle(HostHandle handle) override
    {
        if (handle)
            GlobalUnlock(reinterpret_cast<HGLOBAL>(handle));
    }
    void DisposeMemoryHandle(HostHandle handle) override
    {
        if (handle)
            GlobalFree(reinterpret_cast<HGLOBAL>(handle));
    }

    void ShowAboutBox(const HostPlatformData *platform, const std::string &text) override
    {
        std::wstring wide;
        // The static control breaks lines at carriage return and line feed.
        for (wchar_t c : Wide(text)) {
            if (c == L'\n')
                wide += L'\r';
            wide += c;
        }
        DialogBoxParamW(g_hInstance, MAKEINTRESOURCEW(16000), reinterpret_cast<HWND>(platform->hwnd),
                        AboutProc, reinterpret_cast<LPARAM>(&wide));
    }

    void ShowStringAlert(int stringId, const char *replacement) override
    {
        wchar_t buffer[512] = {};
        const int n = LoadStringW(g_hInstance, (UINT)stringId, buffer, 512);
        if (n <= 0)
            return;
        std::wstring text(buffer, (size_t)n);
        const size_t at = text.find(L"^1");
        if (at != std::wstring::npos)
            text.replace(at, 2, Wide(replacement ? replacement : ""));
        MessageBoxW(nullptr, text.c_str(), L"Tavinor", MB_OK | MB_ICONEXCLAMATION);
    }

private:
    static void PlaceOverOwner(HWND dialog)
    {
        HWND owner = GetParent(dialog);
        if (!owner)
            owner = GetDesktopWindow();
        RECT dialogRect, ownerRect;
        GetWindowRect(dialog, &dialogRect);
        GetClientRect(owner, &ownerRect);
        POINT origin = {ownerRect.left, ownerRect.top};
        ClientToScreen(owner, &origin);
        const int width = dialogRect.right - dialogRect.left;
        const int height = dialogRect.bottom - dialogRect.top;
        const int freeWidth = (ownerRect.right - ownerRect.left) - width;
        const int freeHeight = (ownerRect.bottom - ownerRect.top) - height;
        const int button = GetSystemMetrics(SM_CXSIZE);
        const bool systemMenu = (GetWindowLongW(dialog, GWL_STYLE) & WS_SYSMENU) != 0;
        int x = origin.x + freeWidth / 2 - (systemMenu ? button : button - button / 3);
        int y = origin.y + freeHeight / 3;
        const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
        const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
        if (x + width > screenWidth)
            x = screenWidth - width;
        if (y + height > screenHeight)
            y = screenHeight - height;
        SetWindowPos(dialog, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

    static INT_PTR CALLBACK AboutProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
    {
        switch (message) {
        case WM_INITDIALOG:
            SetDlgItemTextW(dialog, 3, reinterpret_cast<const std::wstring *>(lParam)->c_str());
            PlaceOverOwner(dialog);
            return TRUE;
        case WM_COMMAND:
            if (LOWORD(wParam) == 1 || LOWORD(wParam) == 2) {
                EndDialog(dialog, 0);
                return TRUE;
            }
            return FALSE;
        default:
            return FALSE;
        }
    }
};

} // namespace

FilterSystem &PlatformSystem()
{
    static Win32FilterSystem system;
    return system;
}

} // namespace TavinorFilter
