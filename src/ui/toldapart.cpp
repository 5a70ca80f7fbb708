#include "ui/toldapart.h"

#include "platform/core/text.h"

#include <QStringView>

#include <algorithm>
#include <optional>
#include <vector>

namespace {

constexpr QChar kEllipsis = u'\u2026';

// The extension every name ends in, whatever its case (".TXT" for a folder
// of lists), or none.
QString sharedExtension(const QStringList &names)
{
    if (names.isEmpty())
        return {};
    const qsizetype dot = names.front().lastIndexOf(u'.');
    if (dot <= 0)
        return {};
    const QString extension = names.front().sliced(dot);
    for (const QString &name : names) {
        if (name.size() <= extension.size() || !name.endsWith(extension, Qt::CaseInsensitive))
            return {};
    }
    return extension;
}

using Characters = std::vector<QStringView>;

// How many characters at its start name shares with another of all.
std::size_t sharedStart(std::size_t name, const std::vector<Characters> &all)
{
    std::size_t longest = 0;
    for (std::size_t other = 0; other < all.size(); ++other) {
        if (other == name)
            continue;
        const Characters &a = all[name];
        const Characters &b = all[other];
        std::size_t n = 0;
        while (n < a.size() && n < b.size() && a[n] == b[n])
            ++n;
        longest = std::max(longest, n);
    }
    return longest;
}

QString joined(const Characters &characters, std::size_t from, std::size_t to)
{
    QString text;
    for (std::size_t i = from; i < to; ++i)
        text += characters[i];
    return text;
}

// A start and an end of a name, shown around an ellipsis.
struct Shortened
{
    std::size_t head = 0;
    std::size_t tail = 0;
};

QString shownForm(const Characters &c, Shortened s)
{
    return joined(c, 0, s.head) + kEllipsis + joined(c, c.size() - s.tail, c.size());
}

// Whether a name of other's characters could be the one shown as c
// shortened: it starts and ends as that form does.
bool couldBe(const Characters &c, Shortened s, const Characters &other)
{
    if (other.size() < s.head + s.tail)
        return false;
    return std::equal(c.begin(), c.begin() + static_cast<std::ptrdiff_t>(s.head), other.begin())
        && std::equal(c.end() - static_cast<std::ptrdiff_t>(s.tail), c.end(),
                      other.end() - static_cast<std::ptrdiff_t>(s.tail));
}

// The most of c's start and end around an ellipsis that fits room, the end
// holding at least its last `least` characters; none where not even that
// fits. The start grows first, as far as it fits (a name reads from its
// start), or the start and the end grow by a character each in turn (a
// middle dropped).
std::optional<Shortened> aroundEllipsis(const Characters &c, std::size_t least, bool startFirst,
                                        const std::function<qreal(const QString &)> &width,
                                        qreal room)
{
    Shortened s{0, least};
    const auto fitsWith = [&](Shortened grown) {
        return grown.head + grown.tail <= c.size() && width(shownForm(c, grown)) <= room;
    };
    if (!fitsWith(s))
        return std::nullopt;
    if (startFirst) {
        while (fitsWith({s.head + 1, s.tail}))
            ++s.head;
    }
    for (bool grew = true; grew;) {
        grew = false;
        if (fitsWith({s.head + 1, s.tail})) {
            ++s.head;
            grew = true;
        }
        if (fitsWith({s.head, s.tail + 1})) {
            ++s.tail;
            grew = true;
        }
    }
    return s;
}

} // namespace

QStringList namesToldApart(const QStringList &names,
                           const std::function<qreal(const QString &)> &width, qreal room)
{
    // Without the extension all share, unless it is what tells two names
    // apart ("a.TXT" beside "a.txt").
    const QString extension = sharedExtension(names);
    QStringList bases;
    for (const QString &name : names)
        bases << name.first(name.size() - extension.size());
    for (qsizetype i = 0; i < bases.size(); ++i) {
        if (bases.count(bases[i]) > 1)
            bases[i] = names[i];
    }
    std::vector<Characters> characters;
    for (const QString &base : bases)
        characters.push_back(text::characters(base));

    QStringList shown;
    for (qsizetype i = 0; i < names.size(); ++i) {
        if (width(names[i]) <= room) {
            shown << names[i];
            continue;
        }
        if (width(bases[i]) <= room) {
            shown << bases[i];
            continue;
        }
        // What the name shares at its start with another goes, as far as
        // it must: its end is kept from there on, and further back where
        // another name ends alike, until no other starts and ends as it is
        // shown. A name that shares no start, or whose own part does not
        // fit, loses its middle.
        const std::size_t at = static_cast<std::size_t>(i);
        const Characters &c = characters[at];
        const auto toldApart = [&](Shortened form) {
            for (std::size_t other = 0; other < characters.size(); ++other) {
                if (other != at && couldBe(c, form, characters[other]))
                    return false;
            }
            return true;
        };
        const std::size_t shared = std::min(sharedStart(at, characters), c.size());
        std::optional<Shortened> form;
        for (std::size_t least = c.size() - shared; shared > 0 && least < c.size() && !form;
             ++least) {
            const std::optional<Shortened> tried = aroundEllipsis(c, least, true, width, room);
            if (!tried)
                break;
            if (toldApart(*tried))
                form = tried;
        }
        if (!form)
            form = aroundEllipsis(c, std::min<std::size_t>(1, c.size()), false, width, room);
        shown << (form ? shownForm(c, *form) : QString(kEllipsis));
    }
    return shown;
}
