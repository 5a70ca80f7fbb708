#pragma once

#include <QStringView>

#include <memory>

class QCollator;

// German alphabetical order, as a German reader looks names up: Ä, Ö and Ü
// beside A, O and U, ß as ss, a letter with another accent beside the plain
// letter, capitals and small letters alike. Where two texts differ in their
// accents only, the one without comes first (Apfel, then Äpfel; Strasse,
// then Straße). Blanks and punctuation come before digits, digits before
// letters.
//
// The toolkit's collation (ICU on Linux, the system's on Windows) does this
// where it has one; the browser build has none (Qt's collation there knows
// only the C locale's order of code units), and the rules below do it.
class GermanOrder
{
public:
    GermanOrder();
    ~GermanOrder();
    GermanOrder(const GermanOrder &) = delete;
    GermanOrder &operator=(const GermanOrder &) = delete;

    // Negative, zero or positive as a comes before b, with it or after it.
    int compare(QStringView a, QStringView b) const;

private:
    std::unique_ptr<QCollator> m_collator; // none where the rules below are used
};

// The same order by the rules above, without a collation library.
int compareInGermanOrder(QStringView a, QStringView b);
