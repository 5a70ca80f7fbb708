// xpmtopixels OUTPUT INPUT.xpm...: turns the drawings into ready pixel data,
// a C++ source with one table entry per drawing (its file name, size, its
// colours as premultiplied 0xAARRGGBB values and one colour index byte per
// pixel), so the game shows them without decoding anything or looking for
// an image reader. A byte per pixel keeps the data as small as the
// drawings themselves, so it costs no more memory than they did. Reads the
// XPM form that tools/draw-pictures.py writes: one character per pixel,
// colours as #RRGGBB or None. Anything else is refused, so a drawing in
// another form fails the build instead of showing wrongly.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Picture
{
    std::string name;
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> colours;
    std::vector<int> pixels; // indexes into colours
};

[[noreturn]] void fail(const std::string &file, const std::string &why)
{
    std::fprintf(stderr, "xpmtopixels: %s: %s\n", file.c_str(), why.c_str());
    std::exit(1);
}

// The quoted strings of the file, in order; the C around them is ignored.
std::vector<std::string> quotedStrings(const std::string &file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        fail(file, "cannot be read");
    std::stringstream buffer;
    buffer << in.rdbuf();
    const std::string text = buffer.str();
    std::vector<std::string> strings;
    std::size_t at = 0;
    while ((at = text.find('"', at)) != std::string::npos) {
        const std::size_t end = text.find('"', at + 1);
        if (end == std::string::npos)
            fail(file, "a string is not closed");
        strings.push_back(text.substr(at + 1, end - at - 1));
        at = end + 1;
    }
    return strings;
}

std::uint32_t colourValue(const std::string &file, const std::string &value)
{
    if (value == "None")
        return 0; // transparent, and premultiplied that is all zero
    if (value.size() != 7 || value[0] != '#')
        fail(file, "colour '" + value + "' is neither None nor #RRGGBB");
    char *end = nullptr;
    const unsigned long rgb = std::strtoul(value.c_str() + 1, &end, 16);
    if (*end != '\0')
        fail(file, "colour '" + value + "' is not hexadecimal");
    return 0xFF000000u | static_cast<std::uint32_t>(rgb);
}

Picture readXpm(const std::string &file)
{
    const std::vector<std::string> strings = quotedStrings(file);
    if (strings.empty())
        fail(file, "holds no XPM header");
    Picture picture;
    picture.name = std::filesystem::path(file).filename().string();
    int colours = 0;
    int charsPerPixel = 0;
    std::istringstream header(strings[0]);
    if (!(header >> picture.width >> picture.height >> colours >> charsPerPixel)
        || picture.width <= 0 || picture.height <= 0 || colours <= 0)
        fail(file, "the header is not 'width height colours 1'");
    if (charsPerPixel != 1)
        fail(file, "only one character per pixel is read");
    if (strings.size() != static_cast<std::size_t>(1 + colours + picture.height))
        fail(file, "the number of colour and pixel lines does not match the header");

    if (colours > 256)
        fail(file, "more than 256 colours do not fit a byte per pixel");
    std::map<char, int> indexOf;
    for (int i = 1; i <= colours; ++i) {
        const std::string &line = strings[static_cast<std::size_t>(i)];
        std::istringstream rest(line.substr(1));
        std::string kind;
        std::string value;
        if (line.empty() || !(rest >> kind >> value) || kind != "c")
            fail(file, "colour line '" + line + "' is not 'X c VALUE'");
        indexOf[line[0]] = static_cast<int>(picture.colours.size());
        picture.colours.push_back(colourValue(file, value));
    }
    picture.pixels.reserve(static_cast<std::size_t>(picture.width * picture.height));
    for (int y = 0; y < picture.height; ++y) {
        const std::string &row = strings[static_cast<std::size_t>(1 + colours + y)];
        if (row.size() != static_cast<std::size_t>(picture.width))
            fail(file, "pixel row " + std::to_string(y) + " is not as wide as the header says");
        for (const char symbol : row) {
            const auto found = indexOf.find(symbol);
            if (found == indexOf.end())
                fail(file, std::string("pixel symbol '") + symbol + "' has no colour");
            picture.pixels.push_back(found->second);
        }
    }
    return picture;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: xpmtopixels OUTPUT INPUT.xpm...\n");
        return 2;
    }
    std::vector<Picture> pictures;
    for (int i = 2; i < argc; ++i)
        pictures.push_back(readXpm(argv[i]));

    std::ostringstream out;
    out << "// Written by xpmtopixels from the XPM drawings at build time.\n"
           "#include \"ui/pictures/picturepixels.h\"\n\n"
           "namespace {\n";
    for (std::size_t p = 0; p < pictures.size(); ++p) {
        const Picture &picture = pictures[p];
        char value[16];
        out << "constexpr std::uint32_t kColours" << p << "[] = {";
        for (std::size_t i = 0; i < picture.colours.size(); ++i) {
            std::snprintf(value, sizeof value, "0x%08Xu", picture.colours[i]);
            out << (i == 0 ? "" : ", ") << value;
        }
        out << "};\nconstexpr std::uint8_t kPixels" << p << "[] = {";
        for (std::size_t i = 0; i < picture.pixels.size(); ++i)
            out << (i % 16 == 0 ? "\n    " : " ") << picture.pixels[i] << ",";
        out << "\n};\n";
    }
    out << "constexpr PicturePixels kAll[] = {\n";
    for (std::size_t p = 0; p < pictures.size(); ++p) {
        out << "    {\"" << pictures[p].name << "\", " << pictures[p].width << ", "
            << pictures[p].height << ", kColours" << p << ", " << pictures[p].colours.size()
            << ", kPixels" << p << "},\n";
    }
    out << "};\n"
           "} // namespace\n\n"
           "const std::span<const PicturePixels> kPicturePixels(kAll);\n";

    std::ofstream file(argv[1], std::ios::binary);
    file << out.str();
    if (!file)
        fail(argv[1], "cannot be written");
    return 0;
}
