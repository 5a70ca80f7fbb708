#include "platform/widgets/webpage.h"

#ifdef Q_OS_WASM
#include <QtGui/private/qwasmlocalfileaccess_p.h>

#include <emscripten.h>

#include <memory>
#include <string>
#endif

#ifdef Q_OS_WASM
// The page's own function (packaging/web/index.html), where it has one.
// clang-format off
EM_JS(void, zarmek_tell_page_program_ended, (), {
    if (typeof window.zarmekEnded === "function")
        window.zarmekEnded();
});
// clang-format on
#endif

namespace webpage {

#ifdef Q_OS_WASM

bool isPage()
{
    return true;
}

void tellProgramEnded()
{
    zarmek_tell_page_program_ended();
}

void openPlayersFile(const QString &filter, qint64 maxBytes, Opened opened)
{
    // The toolkit's file access asks the size first and reads only into a
    // buffer given for it, so a file beyond the limit is refused unread, as
    // on the desktop, and the memory taken stays bounded. (The file
    // dialog's getOpenFileContent() reads any file whole.)
    struct Picked
    {
        QString name;
        QByteArray bytes;
    };
    auto picked = std::make_shared<Picked>();
    QWasmLocalFileAccess::openFile(
        filter.toStdString(), [](bool) {},
        [picked, maxBytes, opened](uint64_t size, const std::string &name) -> char * {
            picked->name = QString::fromStdString(name);
            if (size > static_cast<uint64_t>(maxBytes)) {
                opened(picked->name, std::nullopt);
                return nullptr;
            }
            picked->bytes.resize(static_cast<qsizetype>(size));
            return picked->bytes.data();
        },
        [picked, opened] { opened(picked->name, picked->bytes); });
}

#else

bool isPage()
{
    return false;
}

void tellProgramEnded()
{}

void openPlayersFile(const QString &, qint64, Opened)
{}

#endif

} // namespace webpage
