#pragma once

#include "game/game.h"
#include "game/gametexts.h"
#include "platform/core/messageboxservice.h"
#include "support/fakemessagebox.h"
#include "support/qtprinting.h"
#include "support/scriptedrandom.h"
#include "support/tempfolder.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

// A game over a real ZARMEK.TXT in a temporary folder, with recorded
// message boxes and a repeatable random source.
class GameTest : public ::testing::Test
{
protected:
    // Writes the list (CR LF line ends) and runs the start-up.
    void start(const QStringList &words)
    {
        folder.write(QStringLiteral("ZARMEK.TXT"), words.join(QStringLiteral("\r\n")).toUtf8());
        startWithFolderAsItIs();
    }

    void startWithFolderAsItIs()
    {
        game = std::make_unique<Game>(
            GameServices{messages, random, folder.dir(), [this] { ++endRequests; }});
        game->startUp();
        messages.shown.clear();
    }

    // Guesses each letter of letters (board letters, capitals or ß).
    void guess(const QString &letters)
    {
        for (const QChar letter : letters) {
            const int index = Game::boardIndexOf(letter);
            ASSERT_GE(index, 0) << letter;
            game->guessLetter(index);
        }
    }

    // The masked word's form, for a word of one code unit per character:
    // counting from 1, position 2i - 1 holds a blank and position 2i the
    // mark "_" while the i-th character is hidden, or that character itself.
    static void expectMaskedFormOf(const QString &word, const QString &masked)
    {
        ASSERT_EQ(masked.size(), 2 * word.size()) << masked;
        for (qsizetype i = 0; i < word.size(); ++i) {
            EXPECT_EQ(masked[2 * i], u' ') << masked << " at " << 2 * i + 1;
            EXPECT_TRUE(masked[2 * i + 1] == u'_' || masked[2 * i + 1] == word[i])
                << masked << " at " << 2 * i + 2;
        }
    }

    static FakeMessageBox::Shown box(const QString &prompt, const QString &title, int flags = 0)
    {
        return {prompt, flags, title};
    }

    TempFolder folder;
    FakeMessageBox messages;
    ScriptedRandom random;
    std::unique_ptr<Game> game;
    int endRequests = 0;
};
