#pragma once

#include <QString>

// Message box flags and results in the classic numbering that the game's
// texts are written against.
namespace MessageBoxFlags {
constexpr int Ok = 0; // one OK button, no icon
constexpr int YesNo = 4;
constexpr int QuestionIcon = 32;
constexpr int SecondButtonDefault = 256;
constexpr int QuitQuestion = YesNo + QuestionIcon + SecondButtonDefault; // 292
} // namespace MessageBoxFlags

namespace MessageBoxResult {
constexpr int Ok = 1;
constexpr int Yes = 6;
constexpr int No = 7;
} // namespace MessageBoxResult

// A modal message box: the caller waits until the player has closed it. A
// carriage return in the prompt breaks the line.
class MessageBoxService
{
public:
    virtual ~MessageBoxService() = default;
    virtual int show(const QString &prompt, int flags, const QString &title) = 0;
};
