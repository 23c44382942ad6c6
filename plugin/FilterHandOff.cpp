// Data.lif: the hand-off file that tells the application which image to
// work on, where to put the result and that it runs as a filter.
#include "FilterFiles.h"
#include "FilterPlugin.h"
#include "FilterSystem.h"

#include <cstdio>

namespace TavinorFilter {

std::string EscapeXml(const std::string &text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\'': out += "&apos;"; break;
        default: out += c; break;
        }
    }
    return out;
}

CXmlWriter::CXmlWriter() : m_iFile(-1) {}

CXmlWriter::~CXmlWriter()
{
    Close();
}

void CXmlWriter::Reset()
{
    m_iFile = -1;
    m_strBuffer.clear();
}

bool CXmlWriter::Open(const char *path)
{
    Require(path != nullptr);
    Close();
    m_iFile = System().OpenForWriting(path);
    if (m_iFile < 0) {
        Reset();
        return false;
    }
    m_strBuffer = "<?xml version=\"1.0\"?>\r\n";
    return true;
}

void CXmlWriter::OpenElement(const char *name, bool lineEnd)
{
    Require(name != nullptr);
    m_strBuffer += "<";
    m_strBuffer += name;
    m_strBuffer += ">";
    if (lineEnd)
        m_strBuffer += "\r\n";
}

void CXmlWriter::CloseElement(const char *name)
{
    Require(name != nullptr);
    m_strBuffer += "</";
    m_strBuffer += name;
    m_strBuffer += ">\r\n";
}

void CXmlWriter::WriteElement(const char *name, const std::string &value)
{
    OpenElement(name, false);
    m_strBuffer += EscapeXml(value);
    CloseElement(name);
}

void CXmlWriter::WriteIntElement(const char *name, unsigned value)
{
    char text[11] = {};
    std::snprintf(text, sizeof text, "%u", value);
    WriteElement(name, text);
}

bool CXmlWriter::Flush()
{
    if (m_iFile < 0)
        return false;
    const int64_t written = System().Write(m_iFile, m_strBuffer.data(), (int64_t)m_strBuffer.size());
    return written == (int64_t)m_strBuffer.size();
}

bool CXmlWriter::Close()
{
    bool ok = true;
    if (m_iFile >= 0)
        ok = System().Close(m_iFile);
    Reset();
    return ok;
}

int16_t WriteLifFile()
{
    SPluginGlobals &g = RequireGlobals();
    std::string folder;
    if (!MakePluginTempFolder(folder, false))
        return kErrGeneral;
    std::string exportName;
    std::string resultName;
    if (!BuildExportFileName(exportName) || !BuildResultFileName(resultName))
        return kErrGeneral;
    const std::string path = JoinPath(folder, "Data.lif");
    if (!StorePath(g.szLifPath, path))
        return kErrGeneral;
    CXmlWriter writer;
    if (!writer.Open(path.c_str()))
        return kErrGeneral;

    const char *type = g.nPluginType == 1 ? "FILTER" : (g.nPluginType == 0 ? "EXPORT" : "UNKNOWN");
    writer.OpenElement("General", true);
    writer.WriteElement("SourceApplication", "Photoshop");
    writer.WriteElement("PluginType", type);
    writer.WriteIntElement("ImageCount", 1);
    writer.WriteElement("ImportPath", folder);
    writer.WriteElement("SourcePath", "NA");
    writer.OpenElement("ImageList", true);
    writer.WriteElement("Image0000", exportName);
    writer.CloseElement("ImageList");
    writer.WriteElement("ExportPath", folder);
    writer.WriteElement("ExportImage", resultName);
    writer.CloseElement("General");

    // A hand-off file that did not reach the disk whole starts nothing.
    const bool flushed = writer.Flush();
    const bool closed = writer.Close();
    return flushed && closed ? kNoErr : kErrGeneral;
}

} // namespace TavinorFilter
