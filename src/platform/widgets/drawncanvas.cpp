#include "platform/widgets/drawncanvas.h"

#include "platform/widgets/accessiblefactory.h"

#include "platform/core/linebreaks.h"
#include "platform/core/text.h"
#include "platform/widgets/widgetpartaccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <utility>

namespace {

void paintLabel(QPainter &painter, const DrawnCanvas::Label &label)
{
    painter.fillRect(label.box, label.background);
    if (label.text.isEmpty())
        return;
    painter.save();
    painter.setClipRect(label.box);
    painter.setFont(label.font);
    painter.setPen(label.textColour);
    // What does not fit the box is cut off.
    if (label.isolatesCharacters) {
        painter.drawText(label.box,
                         static_cast<int>(label.alignment) | label.wrap | Qt::TextForceLeftToRight,
                         withIsolatedCharacters(label.text));
    } else if (label.showsAWord) {
        painter.drawText(label.box, static_cast<int>(label.alignment) | label.wrap,
                         withoutDirectionControls(label.text));
    } else {
        painter.drawText(label.box, static_cast<int>(label.alignment) | label.wrap,
                         withLineFeeds(label.text));
    }
    painter.restore();
}

bool isDirectionControl(QChar c)
{
    return text::isDirectionControl(c.unicode());
}

void paintShape(QPainter &painter, const DrawnCanvas::Shape &shape)
{
    painter.save();
    painter.setPen(shape.outline ? QPen(*shape.outline, 1) : QPen(Qt::NoPen));
    painter.setBrush(shape.interior ? QBrush(*shape.interior) : QBrush(Qt::NoBrush));
    if (shape.kind == DrawnCanvas::Shape::Kind::Rectangle) {
        painter.setRenderHint(QPainter::Antialiasing, false);
        if (shape.interior)
            painter.fillRect(shape.box, *shape.interior);
        if (shape.outline) {
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(QRectF(shape.box).adjusted(0.5, 0.5, -0.5, -0.5));
        }
    } else {
        // The circle has the diameter of the shorter side, centred in its box.
        const qreal d = qMin(shape.box.width(), shape.box.height());
        const QRectF circle(shape.box.x() + (shape.box.width() - d) / 2.0,
                            shape.box.y() + (shape.box.height() - d) / 2.0, d, d);
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.drawEllipse(circle.adjusted(0.5, 0.5, -0.5, -0.5));
    }
    painter.restore();
}

void paintLine(QPainter &painter, const DrawnCanvas::Line &line)
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(QPen(line.colour, line.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawLine(line.from, line.to);
    painter.restore();
}

QRect lineBounds(const DrawnCanvas::Line &line)
{
    const qreal half = line.width / 2.0 + 1;
    return QRectF(line.from, line.to)
        .normalized()
        .adjusted(-half, -half, half, half)
        .toAlignedRect();
}

// A label or picture of the canvas, as assistive technology sees it.
class DrawnElementAccessible final : public WidgetPartAccessible
{
public:
    DrawnElementAccessible(DrawnCanvas *canvas, int id)
        : WidgetPartAccessible(canvas), m_canvas(canvas), m_id(id)
    {}

    QString text(QAccessible::Text t) const override
    {
        return isValid() && t == QAccessible::Name ? m_canvas->accessibleText(m_id) : QString();
    }
    QAccessible::Role role() const override
    {
        return isValid() && m_canvas->isLabel(m_id) ? QAccessible::StaticText
                                                    : QAccessible::Graphic;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.invisible = !m_canvas->isElementVisible(m_id) || !m_canvas->isVisible()
            || m_canvas->accessibleText(m_id).isEmpty();
        s.readOnly = true;
        return s;
    }

protected:
    QRect localRect() const override { return m_canvas->bounds(m_id); }

private:
    DrawnCanvas *m_canvas; // valid while the base says so
    int m_id;
};

// The canvas's children are all its labels and pictures, first to last,
// whether shown or not: a fixed set of children keeps every index a screen
// reader has learnt valid, and a hidden one says so in its state.
class DrawnCanvasAccessible final : public QAccessibleWidget
{
public:
    explicit DrawnCanvasAccessible(DrawnCanvas *canvas)
        : QAccessibleWidget(canvas, QAccessible::Pane)
    {}
    ~DrawnCanvasAccessible() override
    {
        for (const QAccessible::Id id : m_ids)
            QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override
    {
        return static_cast<int>(elements().size()) + QAccessibleWidget::childCount();
    }
    QAccessibleInterface *child(int index) const override
    {
        const std::vector<int> ids = elements();
        if (index < 0)
            return nullptr;
        if (index < static_cast<int>(ids.size()))
            return elementInterface(ids[index]);
        return QAccessibleWidget::child(index - static_cast<int>(ids.size()));
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const std::vector<int> ids = elements();
        for (std::size_t i = 0; i < ids.size(); ++i) {
            if (elementInterface(ids[i]) == child)
                return static_cast<int>(i);
        }
        const int widgetIndex = QAccessibleWidget::indexOfChild(child);
        return widgetIndex < 0 ? -1 : widgetIndex + static_cast<int>(ids.size());
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // What lies in front at the point: a child widget before any drawn
        // element, a later element before an earlier one; hidden and empty
        // ones are not there.
        for (int i = QAccessibleWidget::childCount() - 1; i >= 0; --i) {
            QAccessibleInterface *widget = QAccessibleWidget::child(i);
            if (widget && !widget->state().invisible && widget->rect().contains(x, y))
                return widget;
        }
        // A text before a picture: a picture paints nothing of its own, so
        // the labels drawn within its area are what lies there.
        const QPoint point = canvas()->mapFromGlobal(QPoint(x, y));
        for (const bool labels : {true, false}) {
            for (int id = canvas()->count() - 1; id >= 0; --id) {
                if (canvas()->isLabel(id) != labels || !canvas()->bounds(id).contains(point))
                    continue;
                QAccessibleInterface *found = namedBy(id);
                if (found && !found->state().invisible)
                    return found;
            }
        }
        return nullptr;
    }

    QAccessibleInterface *elementInterface(int id) const
    {
        auto found = m_ids.find(id);
        if (found == m_ids.end()) {
            auto *iface = new DrawnElementAccessible(canvas(), id);
            found = m_ids.insert(id, QAccessible::registerAccessibleInterface(iface));
        }
        return QAccessible::accessibleInterface(found.value());
    }

private:
    DrawnCanvas *canvas() const { return static_cast<DrawnCanvas *>(widget()); }

    // What a screen reader finds of the element: itself, or what it is the
    // caption of; nothing for a shape or a line.
    QAccessibleInterface *namedBy(int id) const
    {
        if (canvas()->isAccessible(id))
            return elementInterface(id);
        const DrawnCanvas::Named named = canvas()->captionOf(id);
        if (named.widget)
            return QAccessible::queryAccessibleInterface(named.widget);
        if (named.element >= 0 && canvas()->isAccessible(named.element))
            return elementInterface(named.element);
        return nullptr;
    }

    // In reading order, line by line from the top, each line from the left,
    // as the player reads them; the order in which they are drawn says
    // which lies in front, not which comes first.
    std::vector<int> elements() const
    {
        std::vector<int> ids;
        for (int id = 0; id < canvas()->count(); ++id) {
            if (canvas()->isAccessible(id))
                ids.push_back(id);
        }
        std::stable_sort(ids.begin(), ids.end(), [this](int a, int b) {
            const QRect first = canvas()->bounds(a);
            const QRect second = canvas()->bounds(b);
            return std::pair(first.top(), first.left()) < std::pair(second.top(), second.left());
        });
        return ids;
    }

    mutable QHash<int, QAccessible::Id> m_ids;
};

} // namespace

QString withIsolatedCharacters(const QString &text)
{
    constexpr QChar kFirstStrongIsolate = u'\u2068';
    constexpr QChar kPopDirectionalIsolate = u'\u2069';
    const QString word = withoutDirectionControls(text);
    if (!text::holdsRightToLeftLetter(word)) {
        // Nothing to isolate: the word is drawn as it stands, and the
        // face, which has no glyph for the isolates, needs no other face
        // looked up for them (that look-up is a good part of the first
        // paint's cost).
        return word;
    }
    QString laidOut;
    for (const QStringView character : text::characters(word)) {
        if (character == u" ") {
            laidOut += character;
            continue;
        }
        laidOut += kFirstStrongIsolate;
        laidOut += character;
        laidOut += kPopDirectionalIsolate;
    }
    return laidOut;
}

QString withoutDirectionControls(const QString &text)
{
    QString shown = text;
    shown.removeIf(isDirectionControl);
    return shown;
}

DrawnCanvas::DrawnCanvas(QWidget *parent) : QWidget(parent)
{
    installAccessibleFactory<DrawnCanvas, DrawnCanvasAccessible>();
    setFocusPolicy(Qt::NoFocus);
}

int DrawnCanvas::add(Element element, const QString &name)
{
    m_elements.push_back(Entry{std::move(element), true, false, {}, {}, name});
    update();
    return count() - 1;
}

void DrawnCanvas::setElementVisible(int id, bool visible)
{
    Entry &entry = m_elements.at(id);
    if (entry.visible == visible)
        return;
    const QString spoken = heardText(id);
    entry.visible = visible;
    update(bounds(id));
    notifyAccessibility(id, spoken, !visible);
}

void DrawnCanvas::setLabelText(int id, const QString &text)
{
    auto &label = std::get<Label>(m_elements.at(id).element);
    if (label.text == text)
        return; // setting the text a label already shows causes no paint
    const QString spoken = heardText(id);
    label.text = text;
    update(label.box);
    notifyAccessibility(id, spoken, isElementVisible(id));
}

QString DrawnCanvas::labelText(int id) const
{
    return std::get<Label>(m_elements.at(id).element).text;
}

void DrawnCanvas::setLabelFont(int id, const QFont &font)
{
    auto &label = std::get<Label>(m_elements.at(id).element);
    if (label.font == font)
        return;
    label.font = font;
    update(label.box);
}

void DrawnCanvas::setAccessibleText(int id, const QString &text)
{
    const QString spoken = heardText(id);
    m_elements.at(id).accessibleText = text;
    notifyAccessibility(id, spoken, isElementVisible(id));
}

DrawnCanvas::Named DrawnCanvas::captionOf(int id) const
{
    const Entry &entry = m_elements.at(id);
    if (const auto *widget = std::get_if<QPointer<QWidget>>(&entry.captionOf))
        return {widget->data(), -1};
    if (const auto *element = std::get_if<int>(&entry.captionOf))
        return {nullptr, *element};
    return {};
}

bool DrawnCanvas::isAccessible(int id) const
{
    const Entry &entry = m_elements.at(id);
    return std::holds_alternative<std::monostate>(entry.captionOf)
        && (std::holds_alternative<Label>(entry.element)
            || std::holds_alternative<Picture>(entry.element));
}

void DrawnCanvas::notifyAccessibility(int id, const QString &spokenBefore, bool shownBefore)
{
    if (!isAccessible(id) || !QAccessible::isActive())
        return;
    auto *canvas =
        dynamic_cast<DrawnCanvasAccessible *>(QAccessible::queryAccessibleInterface(this));
    if (!canvas)
        return;
    QAccessibleInterface *element = canvas->elementInterface(id);
    const QString spoken = accessibleText(id);
    if (spoken != spokenBefore) {
        QAccessibleEvent event(element, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&event);
    }
    const bool shown = isElementVisible(id) && !spoken.isEmpty();
    if (shown != (shownBefore && !spokenBefore.isEmpty())) {
        QAccessible::State changed;
        changed.invisible = true;
        QAccessibleStateChangeEvent event(element, changed);
        QAccessible::updateAccessibility(&event);
    }
}

QString DrawnCanvas::heardText(int id) const
{
    // Worked out only for a screen reader that listens: without one, no
    // change is told, so what was said before does not matter.
    return QAccessible::isActive() ? accessibleText(id) : QString();
}

QString DrawnCanvas::accessibleText(int id) const
{
    const Entry &entry = m_elements.at(id);
    if (!entry.accessibleText.isEmpty())
        return entry.accessibleText;
    if (const auto *label = std::get_if<Label>(&entry.element))
        return withLineFeeds(label->text);
    return {};
}

QRect DrawnCanvas::bounds(int id) const
{
    const Element &element = m_elements.at(id).element;
    if (const auto *label = std::get_if<Label>(&element))
        return label->box;
    if (const auto *shape = std::get_if<Shape>(&element))
        return shape->box;
    if (const auto *picture = std::get_if<Picture>(&element))
        return picture->box;
    return lineBounds(std::get<Line>(element));
}

void DrawnCanvas::paintEvent(QPaintEvent *)
{
    emit aboutToPaint();
    QPainter painter(this);
    for (const Entry &entry : m_elements) {
        if (!entry.visible)
            continue;
        std::visit(
            [&painter](const auto &e) {
                using T = std::decay_t<decltype(e)>;
                if constexpr (std::is_same_v<T, Label>)
                    paintLabel(painter, e);
                else if constexpr (std::is_same_v<T, Shape>)
                    paintShape(painter, e);
                else if constexpr (std::is_same_v<T, Line>)
                    paintLine(painter, e);
            },
            entry.element);
    }
}

int DrawnCanvas::clickableAt(QPoint position) const
{
    for (int id = count() - 1; id >= 0; --id) {
        const Entry &entry = m_elements[id];
        if (std::holds_alternative<Picture>(entry.element))
            continue; // paints nothing, so takes no click
        if (entry.visible && bounds(id).contains(position))
            return entry.clickable ? id : -1; // the topmost element takes the click
    }
    return -1;
}

void DrawnCanvas::mousePressEvent(QMouseEvent *event)
{
    m_pressed = event->button() == Qt::LeftButton ? clickableAt(event->position().toPoint()) : -1;
    QWidget::mousePressEvent(event);
}

void DrawnCanvas::mouseReleaseEvent(QMouseEvent *event)
{
    const int pressed = m_pressed;
    m_pressed = -1;
    if (event->button() == Qt::LeftButton && pressed >= 0
        && clickableAt(event->position().toPoint()) == pressed)
        emit elementClicked(pressed);
    QWidget::mouseReleaseEvent(event);
}
