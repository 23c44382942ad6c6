// Writes the table of supported RAW cameras that the camera window shows.
//
// FreeImage develops RAW files through the system's LibRaw, so the cameras the
// program can honestly claim are LibRaw's own list. This program reads that
// list from the installed library at build time and writes it as a C++ table
// that is compiled into the program; LibRaw is never asked at run time.
//
// Each entry reads maker, blank, model. The list is taken in LibRaw's order
// with these edits and no others:
//  - the DNG format entry and the "STV680 VGA" sensor are left out (a format
//    and a bare sensor, no camera);
//  - remarks about firmware hacks and single-shot backs are dropped, and the
//    Leaf Credo 80 remark is shortened;
//  - a few joint entries naming several models are split into one entry per
//    model, only where the list spells them exactly as below;
//  - an entry that appears twice is kept once, at its first place.
// Every edit that changes something is printed, so that the build log shows
// what a new LibRaw brought. The program fails on an entry without a blank or
// on a maker name that begins another maker's name, because the window finds
// a maker's models by the maker's name at the start of the entry.
//
// Usage: tavinor_cameralist --out <file.cpp>
// The file is rewritten only when its content changes.
#include <libraw.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

const char *const kLeftOut[] = {"Adobe Digital Negative (DNG)", "STV680 VGA"};

// Remarks about firmware hacks and DNG-only models are left out as well: the
// list names what the program reads, not how a camera must be set up for it.
const char *const kDroppedRemarks[] = {" (CHDK hack)", " (\"DIAG RAW\" hack)", " (hacked)", " (single shot only)",
                                       " (secret menu hack)", " (secret menu or hack)", " (DNG only)"};

struct SRename {
    const char *from;
    const char *to;
};
const SRename kRenamed[] = {{"Leaf Credo 80 (low compression mode only)", "Leaf Credo 80 (low compression)"}};

// Joint entries and the entries that replace them, in place. A row of two
// joint entries applies only where they stand side by side in that order;
// the rows of one joint entry each follow it for the case where one stands alone.
struct SSplit {
    std::vector<std::string> joint;
    std::vector<std::string> models;
};
const SSplit kSplits[] = {
    {{"FujiFilm S5100/S5500", "FujiFilm S5200/S5600"},
     {"FujiFilm S5100", "FujiFilm S5200", "FujiFilm S5500", "FujiFilm S5600"}},
    {{"FujiFilm S9000/S9500", "FujiFilm S9100/S9600"},
     {"FujiFilm S9000", "FujiFilm S9100", "FujiFilm S9500", "FujiFilm S9600"}},
    {{"FujiFilm S5100/S5500"}, {"FujiFilm S5100", "FujiFilm S5500"}},
    {{"FujiFilm S5200/S5600"}, {"FujiFilm S5200", "FujiFilm S5600"}},
    {{"FujiFilm S9000/S9500"}, {"FujiFilm S9000", "FujiFilm S9500"}},
    {{"FujiFilm S9100/S9600"}, {"FujiFilm S9100", "FujiFilm S9600"}},
    {{"Casio EX-ZR4000/5000"}, {"Casio EX-ZR4000", "Casio EX-ZR5000"}},
    {{"FujiFilm HS10/HS11"}, {"FujiFilm HS10", "FujiFilm HS11"}},
    {{"Olympus C70Z,C7000Z"}, {"Olympus C70Z", "Olympus C7000Z"}},
    {{"Olympus X200,D560Z,C350Z"}, {"Olympus X200", "Olympus D560Z", "Olympus C350Z"}},
    {{"Panasonic DMC-FZ35/FZ38"}, {"Panasonic DMC-FZ35", "Panasonic DMC-FZ38"}},
    {{"Panasonic DMC-FZ300/330"}, {"Panasonic DMC-FZ300", "Panasonic DMC-FZ330"}},
    {{"Panasonic DMC-FZ2000/2500/FZH1"}, {"Panasonic DMC-FZ2000", "Panasonic DMC-FZ2500", "Panasonic DMC-FZH1"}},
    {{"Panasonic DMC-G7/G70"}, {"Panasonic DMC-G7", "Panasonic DMC-G70"}},
    {{"Panasonic DMC-G8/80/81/85"},
     {"Panasonic DMC-G8", "Panasonic DMC-G80", "Panasonic DMC-G81", "Panasonic DMC-G85"}},
    {{"Panasonic DMC-GX80/85"}, {"Panasonic DMC-GX80", "Panasonic DMC-GX85"}},
    {{"Panasonic DMC-LX9/10/15"}, {"Panasonic DMC-LX9", "Panasonic DMC-LX10", "Panasonic DMC-LX15"}},
    {{"Panasonic DMC-TZ60/61/SZ40"}, {"Panasonic DMC-TZ60", "Panasonic DMC-TZ61", "Panasonic DMC-SZ40"}},
    {{"Panasonic DMC-TZ70/71/ZS50"}, {"Panasonic DMC-TZ70", "Panasonic DMC-TZ71", "Panasonic DMC-ZS50"}},
    {{"Panasonic DMC-TZ80/81/85/ZS60"},
     {"Panasonic DMC-TZ80", "Panasonic DMC-TZ81", "Panasonic DMC-TZ85", "Panasonic DMC-ZS60"}},
    {{"Panasonic DMC-TZ100/101/ZS100"}, {"Panasonic DMC-TZ100", "Panasonic DMC-TZ101", "Panasonic DMC-ZS100"}},
};

bool endsWith(const std::string &text, const std::string &tail)
{
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

std::string lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// The C++ literal of an entry: quotes and backslashes escaped, anything
// outside printable ASCII as an octal escape.
std::string literal(const std::string &text)
{
    std::string out = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += char(c);
        } else if (c < 0x20 || c > 0x7e) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\%03o", c);
            out += buffer;
        } else {
            out += char(c);
        }
    }
    return out + "\"";
}

// The edited list; the log gets one line per change. Empty on a fault.
bool editList(const std::vector<std::string> &source, std::vector<std::string> &table, std::ostream &log)
{
    std::vector<std::string> edited;
    for (size_t i = 0; i < source.size(); ++i) {
        std::string entry = source[i];
        if (std::find_if(std::begin(kLeftOut), std::end(kLeftOut), [&](const char *s) { return entry == s; }) !=
            std::end(kLeftOut)) {
            log << "left out: " << entry << '\n';
            continue;
        }
        const SSplit *split = nullptr;
        for (const SSplit &candidate : kSplits) {
            const size_t n = candidate.joint.size();
            if (i + n > source.size())
                continue;
            if (std::equal(candidate.joint.begin(), candidate.joint.end(), source.begin() + long(i))) {
                split = &candidate;
                break;
            }
        }
        if (split) {
            for (size_t k = 0; k < split->joint.size(); ++k)
                log << "split: " << split->joint[k] << '\n';
            for (const std::string &model : split->models) {
                log << "   -> " << model << '\n';
                edited.push_back(model);
            }
            i += split->joint.size() - 1;
            continue;
        }
        for (const char *remark : kDroppedRemarks) {
            if (endsWith(entry, remark)) {
                const std::string before = entry;
                entry.erase(entry.size() - std::strlen(remark));
                log << "remark dropped: " << before << " -> " << entry << '\n';
                break;
            }
        }
        for (const SRename &rename : kRenamed) {
            if (entry == rename.from) {
                log << "renamed: " << entry << " -> " << rename.to << '\n';
                entry = rename.to;
            }
        }
        edited.push_back(entry);
    }

    std::set<std::string> seen;
    for (const std::string &entry : edited) {
        if (!seen.insert(entry).second) {
            log << "repeated, kept once: " << entry << '\n';
            continue;
        }
        table.push_back(entry);
    }

    // The makers as written; two that differ only in letter case count as a
    // maker that begins another, since the window joins them into one maker
    // but finds models with the case that counts.
    std::vector<std::string> makers;
    bool ok = true;
    for (const std::string &entry : table) {
        const size_t blank = entry.find(' ');
        if (blank == std::string::npos || blank == 0 || blank + 1 == entry.size()) {
            std::cerr << "tavinor_cameralist: entry without maker and model: \"" << entry << "\"\n";
            ok = false;
            continue;
        }
        const std::string maker = entry.substr(0, blank);
        if (std::find(makers.begin(), makers.end(), maker) == makers.end())
            makers.push_back(maker);
    }
    for (const std::string &a : makers)
        for (const std::string &b : makers)
            if (&a != &b && lower(b).compare(0, a.size(), lower(a)) == 0) {
                std::cerr << "tavinor_cameralist: maker \"" << a << "\" begins maker \"" << b << "\"\n";
                ok = false;
            }
    log << table.size() << " entries, " << makers.size() << " makers\n";
    return ok;
}

} // namespace

int main(int argc, char **argv)
{
    std::string out;
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--out") == 0)
            out = argv[i + 1];
    if (out.empty()) {
        std::cerr << "usage: tavinor_cameralist --out <file.cpp>\n";
        return 2;
    }

    const char **list = libraw_cameraList();
    const int count = libraw_cameraCount();
    std::vector<std::string> source;
    for (int i = 0; list && i < count && list[i]; ++i)
        source.emplace_back(list[i]);
    if (source.empty()) {
        std::cerr << "tavinor_cameralist: LibRaw lists no camera\n";
        return 1;
    }

    std::cout << "LibRaw " << libraw_version() << ": " << source.size() << " list entries\n";
    std::vector<std::string> table;
    if (!editList(source, table, std::cout))
        return 1;

    std::ostringstream text;
    text << "// Generated by tools/cameralist from LibRaw " << libraw_version() << "'s camera list. Do not edit.\n"
         << "#include \"ui/raw/cameratable.h\"\n\n"
         << "const char *const g_szSupportedCameras[] = {\n";
    for (const std::string &entry : table)
        text << "    " << literal(entry) << ",\n";
    text << "};\n\nconst int g_iSupportedCameraCount = " << table.size() << ";\n"
         << "const char *const g_szSupportedCameraSource = " << literal(std::string("LibRaw ") + libraw_version())
         << ";\n";

    std::ifstream existing(out, std::ios::binary);
    std::ostringstream old;
    old << existing.rdbuf();
    if (existing && old.str() == text.str())
        return 0;
    existing.close();
    const std::string temporary = out + ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << text.str();
        if (!file.flush()) {
            std::cerr << "tavinor_cameralist: cannot write " << temporary << '\n';
            return 1;
        }
    }
    if (std::rename(temporary.c_str(), out.c_str()) != 0) {
        std::cerr << "tavinor_cameralist: cannot write " << out << '\n';
        std::remove(temporary.c_str());
        return 1;
    }
    return 0;
}
