// Must not compile: the word list lies below the game.
#include "game/game.h"
