#pragma once

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QPointer>
#include <QRect>
#include <QString>
#include <QWidget>

#include <optional>
#include <variant>
#include <vector>

// The text as a label that isolates its characters draws it: where it
// holds a letter written right to left, each character but a blank between
// FIRST STRONG ISOLATE and POP DIRECTIONAL ISOLATE, so that a letter of one
// writing direction never joins another across a blank into a run that
// reads the other way; any other text as it stands, since nothing in it can
// turn around. The text's own controls of writing direction are left out:
// invisible, they could only undo that.
QString withIsolatedCharacters(const QString &text);
// A word as a label that shows it draws it: without its controls of writing
// direction, so that it reads in the order its isolated characters show.
QString withoutDirectionControls(const QString &text);

// A surface of drawn elements: labels, rectangles, circles and lines. They
// are windowless: they take no focus and are painted in the order in which
// they were added, so each later element lies over the earlier ones, and
// every child widget lies over all of them.
class DrawnCanvas : public QWidget
{
    Q_OBJECT

public:
    struct Label
    {
        QRect box;
        QColor background;
        QColor textColour;
        QFont font;
        Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignTop;
        // Too long a text wraps at blanks, or with Qt::TextWrapAnywhere
        // wherever a line is full.
        Qt::TextFlag wrap = Qt::TextWordWrap;
        // Laid out left to right, one character after the other, each
        // isolated from its neighbours' writing direction (see
        // withIsolatedCharacters); else as the text itself says.
        bool isolatesCharacters = false;
        // The label shows a word as it is written, but for its controls of
        // writing direction (see withoutDirectionControls).
        bool showsAWord = false;
        QString text;
    };

    struct Shape
    {
        enum class Kind { Rectangle, Circle };
        Kind kind = Kind::Rectangle;
        QRect box;
        std::optional<QColor> interior; // hollow without one
        std::optional<QColor> outline;  // one pixel wide; none without one
    };

    struct Line
    {
        QPointF from;
        QPointF to;
        QColor colour;
        qreal width = 1;
    };

    // An area that assistive technology reads as one picture, such as a
    // figure drawn from shapes and lines; it paints nothing itself.
    struct Picture
    {
        QRect box;
    };

    using Element = std::variant<Label, Shape, Line, Picture>;

    explicit DrawnCanvas(QWidget *parent = nullptr);

    // Adds a visible element in front of all earlier ones, under its
    // name in the window's design; returns its id.
    int add(Element element, const QString &name = {});
    int count() const { return static_cast<int>(m_elements.size()); }

    void setElementVisible(int id, bool visible);
    bool isElementVisible(int id) const { return m_elements.at(id).visible; }

    void setLabelText(int id, const QString &text);
    QString labelText(int id) const;
    void setLabelFont(int id, const QFont &font);
    bool isLabel(int id) const { return std::holds_alternative<Label>(m_elements.at(id).element); }

    // What a screen reader says for a label (its text when none is set) or
    // for a picture. Labels, as static text, and pictures, as images, are
    // the canvas's accessible children, hidden or empty ones as invisible;
    // shapes and lines are decoration.
    void setAccessibleText(int id, const QString &text);
    QString accessibleText(int id) const;
    bool isAccessible(int id) const;
    // A label that a screen reader reads as part of what it names, such as
    // the caption of a button or of another label, is no accessible child
    // of its own; a point on it finds what it names.
    void setCaptionOf(int id, QWidget *named) { m_elements.at(id).captionOf = named; }
    void setCaptionOf(int id, int named) { m_elements.at(id).captionOf = named; }
    struct Named
    {
        QWidget *widget = nullptr;
        int element = -1;
    };
    // What a caption names; neither for any other element.
    Named captionOf(int id) const;
    // A label that takes clicks (elementClicked).
    void setClickable(int id, bool clickable) { m_elements.at(id).clickable = clickable; }

    QRect bounds(int id) const;

signals:
    // At the start of every paint, before anything is drawn.
    void aboutToPaint();
    // A click that began and ended on the same visible clickable element.
    void elementClicked(int id);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // The tests look elements up by their design names.
    friend struct DrawnCanvasTestAccess;

    struct Entry
    {
        Element element;
        bool visible = true;
        bool clickable = false;
        std::variant<std::monostate, QPointer<QWidget>, int> captionOf;
        QString accessibleText;
        QString name;
    };

    int clickableAt(QPoint position) const;
    // Tells assistive technology that an element's name or state changed.
    void notifyAccessibility(int id, const QString &spokenBefore, bool shownBefore);
    // What a screen reader hears of the element now, or nothing while none
    // listens.
    QString heardText(int id) const;

    std::vector<Entry> m_elements;
    int m_pressed = -1;
};
