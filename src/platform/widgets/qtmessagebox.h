#pragma once

#include "platform/core/messageboxservice.h"

#include <QFont>
#include <QPoint>
#include <QSize>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

// Message boxes as the toolkit's modal dialogs, with German buttons
// whatever the system's language. Each is shown, modal to every window, and
// its answer goes on from the event loop.
class QtMessageBox final : public MessageBoxService
{
public:
    // Where a box of the given outer size goes on the screen, its outer
    // top-left corner; none leaves it to the toolkit (centred on its
    // window).
    using Placer = std::function<std::optional<QPoint>(QSize outerSize)>;

    // parent: the window a box belongs to (nullptr while none is shown);
    // font: the face a box is set in, where it is not the toolkit's;
    // place: where a box stands.
    explicit QtMessageBox(std::function<QWidget *()> parent,
                          std::optional<QFont> font = std::nullopt, Placer place = {});
    ~QtMessageBox() override;

    void open(const QString &prompt, MessageBoxFlags flags, const QString &title,
              Answer then) override;

    // Turns a prompt into the words a screen reader says for every box,
    // where they are not the text as shown; without it, the shown text.
    void setSpokenPrompt(std::function<QString(const QString &prompt)> spoken)
    {
        m_spoken = std::move(spoken);
    }

    // Words a screen reader says after the prompt of the next box, for what
    // the player cannot see behind it (the word sought, after a loss); the
    // box itself shows only its prompt.
    void sayWithNextBox(const QString &words) { m_nextWords = words; }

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
    Placer m_place;
    std::function<QString(const QString &prompt)> m_spoken;
    QString m_nextWords;
    std::unique_ptr<HeldKeys> m_heldKeys;
};
