// Must not compile: the game lies below the window.
#include "ui/mainwindow.h"
