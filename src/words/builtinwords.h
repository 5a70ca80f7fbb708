#pragma once

#include <QStringList>

// The ten words used when the start-up list cannot be read, in the order
// in which they are added.
const QStringList &builtInWords();
