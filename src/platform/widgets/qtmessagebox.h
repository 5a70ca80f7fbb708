#pragma once

#include "platform/core/messageboxservice.h"

#include <QFont>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

// Message boxes as the toolkit's modal dialogs, with German buttons
// whatever the system's language.
class QtMessageBox final : public MessageBoxService
{
public:
    // Turns a prompt into the words a screen reader says for it.
    using SpokenPrompt = std::function<QString(const QString &prompt)>;

    // parent: the window a box belongs to (nullptr while none is shown);
    // font: the face a box is set in, where it is not the toolkit's;
    // spoken: the prompt in words, where they are not the shown text.
    explicit QtMessageBox(std::function<QWidget *()> parent,
                          std::optional<QFont> font = std::nullopt, SpokenPrompt spoken = {});
    ~QtMessageBox() override;

    MessageBoxResult show(const QString &prompt, MessageBoxFlags flags,
                          const QString &title) override;
#ifdef Q_OS_WASM
    // In a browser the box does not wait: then runs once it is closed.
    void open(const QString &prompt, MessageBoxFlags flags, const QString &title,
              Answer then) override;
#endif

    // Words a screen reader says after the prompt of the next box, for what
    // the player cannot see behind it (the word sought, after a loss); the
    // box itself shows only its prompt.
    void sayWithNextBox(const QString &words)
    {
        m_nextWords = words;
    }

    // The prompt as shown: a carriage return breaks the line; the one that
    // ends every prompt adds no empty line.
    static QString displayText(const QString &prompt);

private:
    class HeldKeys;

    // What a screen reader says for the box of prompt: the prompt in words,
    // then the words given for the next box.
    QString wordsFor(const QString &prompt);

    std::function<QWidget *()> m_parent;
    std::optional<QFont> m_font;
    SpokenPrompt m_spoken;
    QString m_nextWords;
    std::unique_ptr<HeldKeys> m_heldKeys;
};
