#pragma once

#include <QFlags>
#include <QString>

#include <functional>

// Message box styles and results in the classic numbering that the game's
// texts are written against: the low three bits choose the buttons, the
// others add an icon or move the default button.
enum class MessageBoxStyle : int {
    Ok = 0, // one OK button, no icon
    YesNo = 4,
    QuestionIcon = 32,
    SecondButtonDefault = 256,
};
Q_DECLARE_FLAGS(MessageBoxFlags, MessageBoxStyle)
Q_DECLARE_OPERATORS_FOR_FLAGS(MessageBoxFlags)

// The quit question: Yes and No, the question icon, No preselected (292).
constexpr MessageBoxFlags kQuitQuestionFlags =
    MessageBoxStyle::YesNo | MessageBoxStyle::QuestionIcon | MessageBoxStyle::SecondButtonDefault;

// True when the flags ask for the Yes and No buttons rather than OK.
constexpr bool asksYesOrNo(MessageBoxFlags flags)
{
    constexpr int kButtonBits = 7;
    return (flags.toInt() & kButtonBits) == static_cast<int>(MessageBoxStyle::YesNo);
}

enum class MessageBoxResult : int {
    Ok = 1,
    Yes = 6,
    No = 7,
};

// A modal message box. A carriage return in the prompt breaks the line.
class MessageBoxService
{
public:
    using Answer = std::function<void(MessageBoxResult)>;

    virtual ~MessageBoxService() = default;

    // Waits until the player has closed the box.
    virtual MessageBoxResult show(const QString &prompt, MessageBoxFlags flags,
                                  const QString &title) = 0;

    // Opens the box and hands the player's answer to then once the box is
    // closed: before open returns where a box may wait (the desktop), or
    // later, from the event loop, where nothing may wait (a browser, whose
    // page stops while the program does). Nothing else happens in between:
    // the box blocks the windows behind it.
    virtual void open(const QString &prompt, MessageBoxFlags flags, const QString &title,
                      Answer then)
    {
        then(show(prompt, flags, title));
    }
};
