// Must not compile: the game knows no widgets, not even the platform's.
#include "platform/widgets/qtmessagebox.h"
