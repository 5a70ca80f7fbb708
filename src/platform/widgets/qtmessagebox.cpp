#include "platform/widgets/qtmessagebox.h"

#include "platform/core/letterspacing.h"
#include "platform/core/linebreaks.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>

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
// the answer each stands for. words: what a screen reader says after the
// text.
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
    if (!words.isEmpty()) {
        // A screen reader reads the box's text from its label.
        for (QLabel *label : box.findChildren<QLabel *>()) {
            if (label->text() == text)
                label->setAccessibleName(text + u' ' + words);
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

} // namespace

QtMessageBox::QtMessageBox(std::function<QWidget *()> parent, std::optional<QFont> font)
    : m_parent(std::move(parent)), m_font(std::move(font))
{}

QString QtMessageBox::displayText(const QString &prompt)
{
    QString text = prompt;
    if (text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    return withLineFeeds(text);
}

MessageBoxResult QtMessageBox::show(const QString &prompt, MessageBoxFlags flags,
                                    const QString &title)
{
    QMessageBox box(m_parent ? m_parent() : nullptr);
    const std::vector<Choice> choices =
        setUpBox(box, displayText(prompt), flags, title, m_font, std::exchange(m_nextWords, {}));
    const RepeatedKeyFilter filter(box);
    box.exec();
    return answerOf(box, choices);
}

#ifdef Q_OS_WASM
void QtMessageBox::open(const QString &prompt, MessageBoxFlags flags, const QString &title,
                        Answer then)
{
    // A browser runs the page's script and the program in one thread: a box
    // that waited for its answer inside a handler would stop the page, and
    // with it the box. This one is shown, modal to every window as a
    // waiting box is, and the answer goes on from the event loop.
    auto *box = new QMessageBox(m_parent ? m_parent() : nullptr);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    const std::vector<Choice> choices =
        setUpBox(*box, displayText(prompt), flags, title, m_font, std::exchange(m_nextWords, {}));
    new RepeatedKeyFilter(*box, box);
    QObject::connect(box, &QDialog::finished, box,
                     [box, choices, then = std::move(then)] { then(answerOf(*box, choices)); });
    box->show();
}
#endif
