// Stands in for the application in the plug-in's end-to-end tests. Started
// with the hand-off file as its one argument, it reads the exchange image the
// file names and writes a result as TAVINOR_STANDIN_MODE says:
//   invert      every sample inverted (the default)
//   invert-red  red inverted, green and blue 0
//   none        no result at all (the user left without sending one back)
//   short       the header and only half of the pixels
//   crlf        inverted, but header lines ended by carriage return and line feed
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

namespace {

std::string ReadAll(const std::string &path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string Decode(std::string text)
{
    const std::pair<const char *, char> entities[] = {
        {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}, {"&amp;", '&'}};
    std::string out;
    for (size_t i = 0; i < text.size();) {
        bool matched = false;
        for (const auto &[name, c] : entities) {
            if (text.compare(i, std::strlen(name), name) == 0) {
                out += c;
                i += std::strlen(name);
                matched = true;
                break;
            }
        }
        if (!matched)
            out += text[i++];
    }
    return out;
}

std::string Element(const std::string &xml, const std::string &name)
{
    const std::string open = "<" + name + ">";
    const size_t a = xml.find(open);
    const size_t b = xml.find("</" + name + ">");
    if (a == std::string::npos || b == std::string::npos)
        return std::string();
    return Decode(xml.substr(a + open.size(), b - a - open.size()));
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    const std::string lif = ReadAll(argv[1]);
    const std::string source = Element(lif, "ImportPath") + "/" + Element(lif, "Image0000");
    const std::string result = Element(lif, "ExportPath") + "/" + Element(lif, "ExportImage");
    const char *env = std::getenv("TAVINOR_STANDIN_MODE");
    const std::string mode = env ? env : "invert";
    if (mode == "none")
        return 0;

    const std::string image = ReadAll(source);
    // Four header tokens, each ended by one line feed.
    size_t pos = 0;
    std::string tokens[4];
    for (std::string &t : tokens) {
        const size_t end = image.find('\n', pos);
        if (end == std::string::npos)
            return 3;
        t = image.substr(pos, end - pos);
        pos = end + 1;
    }
    std::string pixels = image.substr(pos);
    const bool isFloat = tokens[0] == "PF";
    const size_t sampleBytes = isFloat ? 4 : 2;
    const size_t samples = pixels.size() / sampleBytes;
    for (size_t i = 0; i < samples; ++i) {
        char *p = pixels.data() + i * sampleBytes;
        const bool red = i % 3 == 0;
        if (isFloat) {
            float v;
            std::memcpy(&v, p, 4);
            v = (mode == "invert-red" && !red) ? 0.0f : 1.0f - v;
            std::memcpy(p, &v, 4);
        } else {
            unsigned v = ((unsigned char)p[0] << 8) | (unsigned char)p[1];
            v = (mode == "invert-red" && !red) ? 0u : 65535u - v;
            p[0] = (char)(v >> 8);
            p[1] = (char)(v & 0xff);
        }
    }
    const char *lineEnd = mode == "crlf" ? "\r\n" : "\n";
    std::string out;
    for (const std::string &t : tokens)
        out += t + lineEnd;
    out += mode == "short" ? pixels.substr(0, pixels.size() / 2) : pixels;
    std::ofstream(result, std::ios::binary | std::ios::trunc) << out;
    return 0;
}
