#pragma once

#include <functional>

// Runs check as an ordinary user: directly when the tests are not run as
// root, otherwise in a child process that has given up root (root may read
// any file, so a refused open can only be seen this way). True when check
// returned true.
bool asOrdinaryUser(const std::function<bool()> &check);
