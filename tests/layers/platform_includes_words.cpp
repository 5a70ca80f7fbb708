// Must not compile: the platform services lie below the word list.
#include "words/wordlist.h"
