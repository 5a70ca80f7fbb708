#pragma once

#include <QString>

// The game's texts break their lines with CR LF (labels) or a lone CR
// (message boxes); the toolkit lays out only LF as a line break and shows a
// lone CR as a space. Each CR LF and each lone CR becomes one LF.
QString withLineFeeds(const QString &text);
