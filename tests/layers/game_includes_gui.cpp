// Must not compile: the game knows nothing of drawing, not even colours.
#include <QColor>
