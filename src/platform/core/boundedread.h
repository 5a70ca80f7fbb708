#pragma once

#include "platform/core/fileaccess.h"

// The reading loop both systems share: read(buffer, size) gives a count of
// bytes, 0 at the end of the file, or a negative count on a failure. One
// byte beyond the limit at most is read: a file that grows past it while it
// is read is refused as one that was too large from the start.
namespace fileaccess {

template <typename Read>
FileBytes readAtMost(qint64 maxBytes, Read read)
{
    QByteArray bytes(static_cast<qsizetype>(maxBytes + 1), Qt::Uninitialized);
    qsizetype total = 0;
    for (;;) {
        const qint64 n = read(bytes.data() + total, bytes.size() - total);
        if (n < 0) {
            bytes.truncate(total);
            return {FileBytes::Outcome::ReadError, std::move(bytes)};
        }
        total += static_cast<qsizetype>(n);
        if (total > maxBytes)
            return {FileBytes::Outcome::TooLarge, {}};
        if (n == 0) {
            bytes.truncate(total);
            return {FileBytes::Outcome::Read, std::move(bytes)};
        }
    }
}

} // namespace fileaccess
