// Must not compile: the word list knows no widgets.
#include <QWidget>
