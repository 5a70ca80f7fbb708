// The list-file reader on arbitrary bytes, fed in pieces whose sizes the
// input chooses. Every word is one line without its line end, in NFC, with
// a board letter and without a control character, no more words and no
// longer words than the limits allow, and the pieces never change the
// result.
#include "platform/germantext.h"
#include "words/listfilereader.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::size_t piece = 1 + data[0] % 64;
    const char *bytes = reinterpret_cast<const char *>(data + 1);
    const auto length = static_cast<qsizetype>(size - 1);

    ListFileParser whole;
    whole.feed(bytes, length);
    const ListFileContent expected = whole.finish();

    ListFileParser pieces;
    for (qsizetype at = 0; at < length; at += static_cast<qsizetype>(piece)) {
        if (!pieces.feed(bytes + at,
                         std::min<qsizetype>(static_cast<qsizetype>(piece), length - at)))
            break;
    }
    const ListFileContent content = pieces.finish();

    if (content.words != expected.words || content.overlongLines != expected.overlongLines
        || content.wordlessLines != expected.wordlessLines
        || content.moreThanMaxWords != expected.moreThanMaxWords)
        std::abort();
    if (content.words.size() > static_cast<std::size_t>(ListFile::maxWords))
        std::abort();
    for (const QString &word : content.words) {
        if (word.isEmpty() || word.contains(u'\r') || word.contains(u'\n')
            || word != word.normalized(QString::NormalizationForm_C))
            std::abort();
        const std::vector<QStringView> characters = german::characters(word);
        if (characters.size() > static_cast<std::size_t>(ListFile::maxWordCharacters)
            || std::none_of(characters.begin(), characters.end(),
                            [](QStringView c) { return german::isBoardLetter(c); })
            || std::any_of(word.begin(), word.end(), [](QChar c) {
                   return (c.unicode() < 0x20 && c != u'\t') || c.unicode() == 0x7F;
               }))
            std::abort();
    }
    return 0;
}
