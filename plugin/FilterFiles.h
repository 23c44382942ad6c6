// The plug-in's two small text files: the writer of the hand-off file and
// the reader of plugin.ini.
#ifndef TAVINOR_FILTER_FILES_H
#define TAVINOR_FILTER_FILES_H

#include <cstdint>
#include <string>

namespace TavinorFilter {

// Collects the hand-off file's lines and writes them in one piece. Element
// values are XML-escaped; every line ends with carriage return and line feed.
class CXmlWriter {
public:
    CXmlWriter();
    ~CXmlWriter();
    CXmlWriter(const CXmlWriter &) = delete;
    CXmlWriter &operator=(const CXmlWriter &) = delete;

    bool Open(const char *path);
    void OpenElement(const char *name, bool lineEnd);
    void CloseElement(const char *name);
    void WriteElement(const char *name, const std::string &value);
    void WriteIntElement(const char *name, unsigned value);
    // Writes the collected text; false unless all of it was written.
    bool Flush();
    // Closes the file; false when the system reports an error.
    bool Close();
    const std::string &Text() const { return m_strBuffer; }

private:
    void Reset();

    int32_t m_iFile;
    std::string m_strBuffer;
};

std::string EscapeXml(const std::string &text);

struct SIniEntry {
    int32_t nKind; // 0 none, 1 section, 2 key
    int32_t nNameOffset;
    int32_t nValueOffset;
};

// Reads a settings file of at most 1022 bytes whose lines end with carriage
// return and line feed, keeping at most 16 section and key lines. No
// comments, quoting or escapes; values are taken literally.
class CIniReader {
public:
    enum : int { kMaxEntries = 16, kMaxFileBytes = 1022 };

    CIniReader();
    ~CIniReader();
    CIniReader(const CIniReader &) = delete;
    CIniReader &operator=(const CIniReader &) = delete;

    bool Load(const char *path);
    // The key's value after the section (the search goes on past later
    // sections); null when the matching entry is a section; otherwise def.
    const char *GetValue(const char *section, const char *key, const char *def) const;
    void Clear();
    uint32_t EntryCount() const { return m_nEntries; }

private:
    void Parse();
    int32_t Trim(int32_t begin, int32_t end);

    int32_t m_iFile;
    int32_t m_nLength;
    uint32_t m_nEntries;
    SIniEntry m_Entries[kMaxEntries];
    char m_Buffer[1024];
};

} // namespace TavinorFilter

#endif
