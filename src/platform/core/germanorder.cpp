#include "platform/core/germanorder.h"

#include <QChar>
#include <QCollator>
#include <QLocale>
#include <QString>

#include <vector>

namespace {

// What a character counts as in the first comparison, in this order.
enum class Kind { Other, Digit, Letter };

struct Weight
{
    Kind kind;
    char32_t value; // a letter in its small, unaccented form
    bool accented;  // for the second comparison only
};

// The first comparison of two characters: negative, zero or positive.
int compareFirst(const Weight &a, const Weight &b)
{
    if (a.kind != b.kind)
        return a.kind < b.kind ? -1 : 1;
    if (a.value != b.value)
        return a.value < b.value ? -1 : 1;
    return 0;
}

bool isMark(char32_t c)
{
    switch (QChar::category(c)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing: return true;
    default: return false;
    }
}

// Each character's weight: decomposed, its accents make it accented and
// count for nothing else; ß is two s, the second one as if accented, so
// that ss comes first.
std::vector<Weight> weightsOf(QStringView text)
{
    std::vector<Weight> weights;
    for (const char32_t c : text.toString().normalized(QString::NormalizationForm_D).toUcs4()) {
        if (isMark(c)) {
            if (!weights.empty())
                weights.back().accented = true;
            continue;
        }
        if (c == U'ß' || c == U'ẞ') {
            weights.push_back({Kind::Letter, U's', false});
            weights.push_back({Kind::Letter, U's', true});
        } else if (QChar::isLetter(c)) {
            weights.push_back({Kind::Letter, QChar::toCaseFolded(c), false});
        } else if (QChar::isDigit(c)) {
            weights.push_back({Kind::Digit, c, false});
        } else {
            weights.push_back({Kind::Other, c, false});
        }
    }
    return weights;
}

} // namespace

int compareInGermanOrder(QStringView a, QStringView b)
{
    const std::vector<Weight> first = weightsOf(a);
    const std::vector<Weight> second = weightsOf(b);
    // The letters, digits and the rest first; a text that is the start of
    // the other comes first.
    for (std::size_t i = 0; i < first.size() && i < second.size(); ++i) {
        if (const int order = compareFirst(first[i], second[i]); order != 0)
            return order;
    }
    if (first.size() != second.size())
        return first.size() < second.size() ? -1 : 1;
    // Then the accents, from the start: the plain letter first.
    for (std::size_t i = 0; i < first.size(); ++i) {
        if (first[i].accented != second[i].accented)
            return first[i].accented ? 1 : -1;
    }
    return 0;
}

GermanOrder::GermanOrder()
{
#ifndef Q_OS_WASM
    m_collator = std::make_unique<QCollator>(QLocale(QLocale::German, QLocale::Germany));
    m_collator->setCaseSensitivity(Qt::CaseInsensitive);
#endif
}

GermanOrder::~GermanOrder() = default;

int GermanOrder::compare(QStringView a, QStringView b) const
{
    if (m_collator) {
        const int order = m_collator->compare(a, b);
        return order < 0 ? -1 : (order > 0 ? 1 : 0);
    }
    return compareInGermanOrder(a, b);
}
