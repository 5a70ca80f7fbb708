#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>

// What the game takes from the web page around it, in the browser build.
// Elsewhere there is no page: the functions say so and do nothing.
namespace webpage {

// Whether the game plays in a web page.
bool isPage();

// The program has ended: the page replaces the game with a notice that
// says so and offers to start again.
void tellProgramEnded();

// A list file from the player's computer, through the browser's file
// picker (the page's own folder holds only the lists that come with the
// game). Once the player has picked a file, opened(name, bytes) runs; a
// file larger than maxBytes is not read, and comes with no bytes. If the
// player cancels, nothing runs.
using Opened = std::function<void(const QString &name, const std::optional<QByteArray> &bytes)>;
void openPlayersFile(const QString &filter, qint64 maxBytes, Opened opened);

} // namespace webpage
