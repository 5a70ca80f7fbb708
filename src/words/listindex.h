#pragma once

#include "words/listfolder.h"

#include <QByteArrayView>

#include <vector>

// The index of the lists a web server offers beside the game's own: in a
// browser, the lists a teacher puts in a folder next to the page and names
// there, one a line.
//
// The list names an index offers, in its order, each once: the lines
// decoded as a list file's are (UTF-16 after its mark, else UTF-8 or
// Windows-1252 line by line), blanks around a name dropped. Only a bare
// file name ending in ".TXT" in any case is a list name: a line that could
// lead anywhere but into the index's own folder (a "/" or "\", "..", a
// scheme or drive such as "https:" or "C:") is skipped, as are hidden
// names, empty lines and lines starting with "#", which say what the index
// is for. Each name's bytes are its UTF-8, by which it is asked for.
std::vector<ListFileName> listNamesOfIndex(QByteArrayView index);
