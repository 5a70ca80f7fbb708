#include "platform/widgets/pagereader.h"

#include "platform/widgets/webpage.h"

#include <QCoreApplication>
#include <QEvent>
#include <QStringList>
#include <QWidget>

#include <memory>
#include <utility>

#ifdef Q_OS_WASM
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#endif

namespace {

bool isDialog(const QAccessibleInterface *window)
{
    return window
        && (window->role() == QAccessible::Dialog || window->role() == QAccessible::AlertMessage);
}

// A part of the window that is not shown is not read: a label hidden
// explicitly, or an element the window says is invisible.
bool isShown(const QAccessibleInterface *part)
{
    if (const auto *widget = qobject_cast<const QWidget *>(part->object());
        widget && part->role() != QAccessible::ListItem && part->role() != QAccessible::Cell)
        return !widget->isHidden();
    return !part->state().invisible;
}

// The window an element belongs to: the window of the nearest widget that
// holds it (an entry of a list is no widget of its own).
QObject *windowOf(QAccessibleInterface *element)
{
    for (QAccessibleInterface *part = element; part; part = part->parent()) {
        if (auto *widget = qobject_cast<QWidget *>(part->object()))
            return widget->window();
    }
    return nullptr;
}

// A list, or a board of letters read as one, whose entries take the focus.
bool isContainer(const QAccessibleInterface *part)
{
    switch (part->role()) {
    case QAccessible::List:
    case QAccessible::Table:
    case QAccessible::Tree: return true;
    default: return false;
    }
}

// A text read as a sentence of its own, on one line.
QString sentence(const QString &text)
{
    QString said = text.simplified();
    if (!said.isEmpty() && !QStringLiteral(".!?:\u2026").contains(said.back()))
        said += u'.';
    return said;
}

// The texts and buttons of a window, in the order a reader meets them.
void collect(QAccessibleInterface *part, QStringList &texts,
             std::vector<QAccessibleInterface *> &buttons)
{
    for (int i = 0; i < part->childCount(); ++i) {
        QAccessibleInterface *child = part->child(i);
        if (!child || !isShown(child))
            continue;
        const QString name = child->text(QAccessible::Name);
        if (child->role() == QAccessible::StaticText && !name.trimmed().isEmpty())
            texts << sentence(name);
        else if (child->role() == QAccessible::PushButton && !name.isEmpty())
            buttons.push_back(child);
        collect(child, texts, buttons);
    }
}

std::unique_ptr<PageReader> &pageReader()
{
    static std::unique_ptr<PageReader> reader;
    return reader;
}

void toPageReader(QAccessibleEvent *event)
{
    if (pageReader())
        pageReader()->take(event);
}

} // namespace

PageReader::PageReader(Words words, std::function<void(const QString &)> tell)
    : m_words(std::move(words)), m_tell(std::move(tell))
{}

void PageReader::startOnPage(Words words)
{
    if (!webpage::isPage() || pageReader())
        return;
    pageReader() = std::make_unique<PageReader>(
        std::move(words), [](const QString &text) { webpage::tellScreenReader(text); });
    QAccessible::installUpdateHandler(&toPageReader);
#ifdef Q_OS_WASM
    // The web platform has no bridge of its own that would turn the
    // toolkit's accessibility on; without it the windows tell nothing.
    if (QPlatformIntegration *platform = QGuiApplicationPrivate::platformIntegration()) {
        if (QPlatformAccessibility *accessibility = platform->accessibility())
            accessibility->setActive(true);
    }
#endif
}

void PageReader::take(QAccessibleEvent *event)
{
    QAccessibleInterface *part = event->accessibleInterface();
    if (!part || !part->isValid())
        return;
    switch (event->type()) {
    case QAccessible::ObjectShow:
        if (part->role() == QAccessible::Notification) {
            m_tell(part->text(QAccessible::Name));
            return;
        }
        [[fallthrough]];
    case QAccessible::Alert:
    case QAccessible::DialogStart:
        // A window that opens; for every other part shown, nothing.
        if (part->object() && part->object() == windowOf(part) && isDialog(part)
            && part->object() != m_window && part->object() != m_opening)
            tellWhenDrawn(static_cast<QWidget *>(part->object()));
        return;
    case QAccessible::ObjectHide:
    case QAccessible::DialogEnd:
        // Shown again, the window is read again.
        if (part->object() && part->object() == windowOf(part)) {
            m_focusIn.erase(part->object());
            if (m_window == part->object())
                m_window = nullptr;
            if (m_opening == part->object())
                m_opening = nullptr;
        }
        return;
    case QAccessible::Focus: tellFocus(part); return;
    default: return;
    }
}

void PageReader::tellWhenDrawn(QWidget *window)
{
    m_opening = window;
    m_window = window;
    QCoreApplication::instance()->installEventFilter(this);
}

bool PageReader::eventFilter(QObject *receiver, QEvent *event)
{
    // Told once the paint of any part of the window is over.
    auto *widget = qobject_cast<QWidget *>(receiver);
    if (event->type() == QEvent::Paint && widget && m_opening && widget->window() == m_opening) {
        QCoreApplication::instance()->removeEventFilter(this);
        QMetaObject::invokeMethod(
            this,
            [this, window = m_opening] {
                if (window && window == m_opening && window->isVisible())
                    tellWindow(QAccessible::queryAccessibleInterface(window));
                m_opening = nullptr;
            },
            Qt::QueuedConnection);
    }
    return false;
}

void PageReader::tellWindow(QAccessibleInterface *window)
{
    QStringList said{sentence(window->text(QAccessible::Name))};
    std::vector<QAccessibleInterface *> buttons;
    collect(window, said, buttons);
    // The chosen button is the one Return presses: the default one, else
    // the focused one.
    QAccessibleInterface *chosen = buttons.empty() ? nullptr : buttons.front();
    for (QAccessibleInterface *button : buttons) {
        if (button->state().defaultButton
            || (button->state().focused && !chosen->state().defaultButton))
            chosen = button;
    }
    if (buttons.size() == 1) {
        said << m_words.oneButton.arg(chosen->text(QAccessible::Name));
    } else if (buttons.size() > 1) {
        QStringList names;
        for (QAccessibleInterface *button : buttons)
            names << button->text(QAccessible::Name);
        said << m_words.buttons.arg(names.join(m_words.namesSeparator),
                                    chosen->text(QAccessible::Name));
    }
    said.removeAll(QString());
    m_window = window->object();
    // The chosen button takes the focus as the window opens: it has been
    // told.
    m_focusIn[m_window] = {0, chosen ? QAccessible::uniqueId(chosen) : 0};
    m_tell(said.join(u' '));
}

void PageReader::tellFocus(QAccessibleInterface *focused)
{
    // A list tells the entry that has the focus within it.
    if (isContainer(focused)) {
        if (QAccessibleInterface *entry = focused->focusChild())
            focused = entry;
    }
    QObject *window = windowOf(focused);
    if (!window)
        return;
    // A window still to be drawn is told with its chosen button then.
    if (window == m_opening)
        return;
    if (window != m_window) {
        QAccessibleInterface *windowPart = QAccessible::queryAccessibleInterface(window);
        if (isDialog(windowPart) && !m_focusIn.contains(window))
            tellWindow(windowPart);
        m_window = window;
    }
    QAccessibleInterface *container = focused->parent();
    if (container && (container->object() == window || !isContainer(container)))
        container = nullptr;
    const Focus now{container ? QAccessible::uniqueId(container) : 0,
                    QAccessible::uniqueId(focused)};
    Focus &before = m_focusIn[window];
    if (now.element == before.element)
        return;
    QStringList said;
    if (container && now.container != before.container)
        said << container->text(QAccessible::Name);
    said << focused->text(QAccessible::Name);
    before = now;
    said.removeAll(QString());
    if (!said.isEmpty())
        m_tell(said.join(QStringLiteral(", ")));
}
