#pragma once

#include <string>

class Game;

// What must hold between any two events of the game: the board, the miss
// count and the drawing, the form of the masked word, the drawn word's mark.
// Returns the first violation found, or an empty text.
std::string gameInvariantViolation(const Game &game);
