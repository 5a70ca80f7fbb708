#include "platform/widgets/qtmessagebox.h"

#include "platform/core/letterspacing.h"
#include "platform/core/linebreaks.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>
#include <QTimer>

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// A key still held from the command that opened a box repeats its press:
// the box takes no repeated press, so it stays until a key is pressed anew.
class RepeatedKeyFilter final : public QObject
{
public:
    explicit RepeatedKeyFilter(QWidget &box, QObject *parent = nullptr)
        : QObject(parent), m_box(box)
    {
        qApp->installEventFilter(this);
    }
    ~RepeatedKeyFilter() override { qApp->removeEventFilter(this); }

protected:
    // Installed on the application because presses go to the focused button, not to the box
    // itself. Returning true drops the event; receivers that are no widgets, or lie outside the
    // box, get theirs as usual.
    bool eventFilter(QObject *receiver, QEvent *event) override
    {
        if (event->type() != QEvent::KeyPress || !static_cast<QKeyEvent *>(event)->isAutoRepeat())
            return false;
        const auto *widget = qobject_cast<QWidget *>(receiver);
        return widget && (widget == &m_box || m_box.isAncestorOf(widget));
    }

private:
    QWidget &m_box;
};

struct Choice
{
    QPushButton *button;
    MessageBoxResult result;
};

// Gives the box its title, text, icon and buttons; returns the buttons with
// the answer each stands for. words: what a screen reader says for the
// text, where that is not the text as shown.
std::vector<Choice> setUpBox(QMessageBox &box, const QString &text, MessageBoxFlags flags,
                             const QString &title, const std::optional<QFont> &font,
                             const QString &words)
{
    if (font)
        box.setFont(*font);
    box.setWindowTitle(title);
    // A title spaced out for show is read as the word it is.
    if (const QString spoken = withoutLetterSpacing(title); spoken != title)
        box.setAccessibleName(spoken);
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    if (!words.isEmpty() && words != text) {
        // A screen reader reads the box's text from its label.
        for (QLabel *label : box.findChildren<QLabel *>()) {
            if (label->text() == text)
                label->setAccessibleName(words);
        }
    }
    box.setIcon(flags.testFlag(MessageBoxStyle::QuestionIcon) ? QMessageBox::Question
                                                              : QMessageBox::NoIcon);

    std::vector<Choice> choices;
    if (asksYesOrNo(flags)) {
        choices.push_back(
            {box.addButton(QStringLiteral("&Ja"), QMessageBox::YesRole), MessageBoxResult::Yes});
        choices.push_back(
            {box.addButton(QStringLiteral("&Nein"), QMessageBox::NoRole), MessageBoxResult::No});
    } else {
        choices.push_back(
            {box.addButton(QStringLiteral("OK"), QMessageBox::AcceptRole), MessageBoxResult::Ok});
    }
    // Escape answers as the last button does: No, or the box's only OK.
    box.setEscapeButton(choices.back().button);
    const std::size_t defaultIndex = flags.testFlag(MessageBoxStyle::SecondButtonDefault) ? 1 : 0;
    if (defaultIndex < choices.size()) {
        box.setDefaultButton(choices[defaultIndex].button);
        choices[defaultIndex].button->setFocus();
    }
    return choices;
}

MessageBoxResult answerOf(const QMessageBox &box, const std::vector<Choice> &choices)
{
    for (const Choice &choice : choices) {
        if (box.clickedButton() == choice.button)
            return choice.result;
    }
    return choices.back().result; // closed from the title bar: as Escape
}

// A box that goes where its placer puts it, once its size is known: the
// toolkit sizes a box for its text as it shows it, and would then centre it
// on its window.
class PlacedMessageBox final : public QMessageBox
{
public:
    PlacedMessageBox(QWidget *parent, QtMessageBox::Placer place)
        : QMessageBox(parent), m_place(std::move(place))
    {}

protected:
    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event);
        if (event->spontaneous() || !m_place)
            return;
        if (const std::optional<QPoint> outerTopLeft = m_place(size()))
            move(*outerTopLeft);
    }

private:
    QtMessageBox::Placer m_place;
};

} // namespace

// A key whose press led to a box (a guess, a button, the answer to the box
// before) is still down as the box would open. A screen reader is told of
// each key as the toolkit takes it, and told of the key's release while the
// new box is already up, it takes that box for the window it knew before
// and leaves it unread (Orca does). So the box shows once that release has
// been taken, a moment at most; meanwhile no other input is taken, as the
// box would take none.
class QtMessageBox::HeldKeys final : public QObject
{
public:
    HeldKeys()
    {
        m_longestWait.setSingleShot(true);
        connect(&m_longestWait, &QTimer::timeout, this, &HeldKeys::showWaitingBox);
        qApp->installEventFilter(this);
    }
    ~HeldKeys() override { qApp->removeEventFilter(this); }

    // Shows box now, or once the keys held now are released.
    void showOnceReleased(QWidget *box)
    {
        if (m_held.empty()) {
            box->show();
            return;
        }
        constexpr int kLongestWaitMs = 600;
        m_waiting = box;
        m_longestWait.start(kLongestWaitMs);
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        const bool waiting = !m_waiting.isNull();
        switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const auto *key = static_cast<QKeyEvent *>(event);
            if (key->isAutoRepeat())
                return waiting;
            if (event->type() == QEvent::KeyRelease) {
                const bool wasHeld = std::erase(m_held, key->key()) > 0;
                // Taken by everyone as usual, the screen reader included;
                // the box shows once that is done.
                if (wasHeld && m_held.empty() && waiting)
                    QMetaObject::invokeMethod(this, &HeldKeys::showWaitingBox,
                                              Qt::QueuedConnection);
                return false;
            }
            if (waiting)
                return true;
            if (std::find(m_held.begin(), m_held.end(), key->key()) == m_held.end())
                m_held.push_back(key->key());
            return false;
        }
        case QEvent::MouseButtonPress:
            // A click is no key held: a key whose release went astray (to a
            // window that closed on its press) holds up no box after it.
            if (!waiting)
                m_held.clear();
            return waiting;
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::ShortcutOverride: return waiting;
        default: return false;
        }
    }

private:
    void showWaitingBox()
    {
        m_longestWait.stop();
        m_held.clear();
        if (QWidget *box = std::exchange(m_waiting, nullptr))
            box->show();
    }

    std::vector<int> m_held;
    QPointer<QWidget> m_waiting;
    QTimer m_longestWait;
};

QtMessageBox::QtMessageBox(std::function<QWidget *()> parent, std::optional<QFont> font,
                           Placer place)
    : m_parent(std::move(parent)),
      m_font(std::move(font)),
      m_place(std::move(place)),
      m_heldKeys(std::make_unique<HeldKeys>())
{}

QString QtMessageBox::wordsFor(const QString &prompt)
{
    QString words = m_spoken ? m_spoken(prompt) : displayText(prompt);
    if (const QString next = std::exchange(m_nextWords, {}); !next.isEmpty())
        words += u' ' + next;
    return words;
}

QtMessageBox::~QtMessageBox() = default;

QString QtMessageBox::displayText(const QString &prompt)
{
    QString text = prompt;
    if (text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    return withLineFeeds(text);
}

void QtMessageBox::open(const QString &prompt, MessageBoxFlags flags, const QString &title,
                        Answer then)
{
    // Modal to every window, the information window too, as a box that
    // waited for its answer would be; the answer goes on from the event
    // loop once the box is closed.
    QWidget *parent = m_parent ? m_parent() : nullptr;
    auto *box = new PlacedMessageBox(parent, m_place);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Closing a box opened before the window is first shown (at start-up)
    // is no closing of the game's last window.
    box->setAttribute(Qt::WA_QuitOnClose, false);
    box->setWindowModality(Qt::ApplicationModal);
    const std::vector<Choice> choices =
        setUpBox(*box, displayText(prompt), flags, title, m_font, wordsFor(prompt));
    new RepeatedKeyFilter(*box, box);
    QObject::connect(box, &QDialog::finished, box,
                     [box, parent = QPointer<QWidget>(parent), choices, then = std::move(then)] {
                         // The window the box belonged to takes the keys
                         // again, on every system (a browser gives them
                         // back to no window by itself); a box that the
                         // answer opens takes them as it shows.
                         if (parent && parent->isVisible())
                             parent->activateWindow();
                         then(answerOf(*box, choices));
                     });
    m_heldKeys->showOnceReleased(box);
}
