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

// A modal message box: while it is open the game's windows take no input.
// A carriage return in the prompt breaks the line.
class MessageBoxService
{
public:
    using Answer = std::function<void(MessageBoxResult)>;

    virtual ~MessageBoxService() = default;

    // Opens the box and returns; then gets the player's answer once the box
    // is closed, always after open has returned, from the event loop. The
    // same on every platform: a browser runs the page's script and the
    // program in one thread, so a box may not wait for its answer there, and
    // one way for all keeps every platform on the path that is tested.
    virtual void open(const QString &prompt, MessageBoxFlags flags, const QString &title,
                      Answer then) = 0;
};
