#include "platform/widgets/webpage.h"

#ifdef Q_OS_WASM
#include <QCoreApplication>

#include <emscripten.h>

#include <map>
#include <utility>
#endif

#ifdef Q_OS_WASM
// The page's side: the browser's fetch, its file picker and the page's
// elements for a screen reader. A file's bytes come back in three steps, as
// the program's memory is the program's to hand out: the page asks for a
// buffer for the name and one for the bytes (zarmek_page_buffer), fills
// them, and says how it went (zarmek_page_answer). Nothing here evaluates
// text as code, so the page keeps to a strict content-security policy.
// clang-format off
EM_JS(void, zarmek_tell_page_program_ended, (), {
    if (typeof window.zarmekEnded === "function")
        window.zarmekEnded();
});

// Status numbers as FileBytes::Status counts them; -1: nothing to answer.
EM_JS(void, zarmek_page_fetch, (int id, const char *path, double maxBytes, double patienceMs), {
    const answer = function (status, bytes) {
        if (bytes) {
            const at = _zarmek_page_buffer(id, 1, bytes.length);
            if (at)
                HEAPU8.set(bytes, at);
        }
        _zarmek_page_answer(id, status);
    };
    let url;
    try {
        url = new URL(UTF8ToString(path), document.baseURI);
    } catch (e) {
        answer(3);
        return;
    }
    if (url.origin !== location.origin) {
        answer(3);
        return;
    }
    // Given up when the server sends nothing for a while: a stalled server
    // must not hold the game.
    const controller = new AbortController();
    let patience = 0;
    let silent = false;
    const wait = function () {
        clearTimeout(patience);
        patience = setTimeout(function () {
            silent = true;
            controller.abort();
        }, patienceMs);
    };
    wait();
    let answered = false;
    const once = function (status, bytes) {
        clearTimeout(patience);
        if (!answered) {
            answered = true;
            answer(status, bytes);
        }
    };
    fetch(url.href, { mode: "same-origin", credentials: "same-origin", cache: "no-cache",
                      signal: controller.signal })
        .then(function (response) {
            if (response.status === 404 || response.status === 410) {
                once(1);
                return;
            }
            if (!response.ok || !response.body) {
                once(3);
                return;
            }
            const length = Number(response.headers.get("Content-Length"));
            if (!response.headers.get("Content-Encoding") && length > maxBytes) {
                once(2);
                controller.abort();
                return;
            }
            const reader = response.body.getReader();
            const parts = [];
            let size = 0;
            const next = function () {
                return reader.read().then(function (part) {
                    wait();
                    if (part.done) {
                        const whole = new Uint8Array(size);
                        let at = 0;
                        for (const piece of parts) {
                            whole.set(piece, at);
                            at += piece.length;
                        }
                        once(0, whole);
                        return;
                    }
                    size += part.value.length;
                    if (size > maxBytes) {
                        once(2);
                        controller.abort();
                        return;
                    }
                    parts.push(part.value);
                    return next();
                });
            };
            return next();
        })
        .catch(function () { once(silent ? 4 : 3); });
});

EM_JS(void, zarmek_page_pick, (int id, const char *accept, double maxBytes), {
    const answer = function (status, name, bytes) {
        const parts = [name, bytes];
        for (let which = 0; which < parts.length; ++which) {
            if (!parts[which])
                continue;
            const at = _zarmek_page_buffer(id, which, parts[which].length);
            if (at)
                HEAPU8.set(parts[which], at);
        }
        _zarmek_page_answer(id, status);
    };
    const input = document.createElement("input");
    input.type = "file";
    input.accept = UTF8ToString(accept);
    input.style.display = "none";
    // Out of the page but held while the picker is open, however long the
    // player takes: a collected input would never tell what was picked.
    Module.zarmekPicker = input;
    input.addEventListener("cancel", function () {
        Module.zarmekPicker = null;
        answer(-1);
    });
    input.addEventListener("change", function () {
        Module.zarmekPicker = null;
        const file = input.files && input.files[0];
        if (!file) {
            answer(-1);
            return;
        }
        const name = new TextEncoder().encode(file.name);
        if (file.size > maxBytes) {
            answer(2, name);
            return;
        }
        // A file changed or deleted since it was picked fails to read (the
        // browser compares it with what it was then), or reads short.
        const picked = file.size;
        file.arrayBuffer().then(function (bytes) {
            if (bytes.byteLength === picked)
                answer(0, name, new Uint8Array(bytes));
            else
                answer(3, name);
        }, function () { answer(3, name); });
    });
    document.body.appendChild(input);
    input.click();
    input.remove();
});

// The live region: a log that a screen reader reads each added line of,
// politely, after what it is saying. Seen by no one: the game draws the
// whole page.
EM_JS(void, zarmek_page_prepare_reader, (const char *surfaceName), {
    if (!document.getElementById("zarmek-news")) {
        const region = document.createElement("div");
        region.id = "zarmek-news";
        region.setAttribute("role", "log");
        region.setAttribute("aria-live", "polite");
        const hidden = { position: "absolute", left: "0", top: "0", width: "1px", height: "1px",
                         margin: "-1px", padding: "0", border: "0", overflow: "hidden",
                         clipPath: "inset(50%)", whiteSpace: "nowrap", pointerEvents: "none" };
        Object.assign(region.style, hidden);
        document.body.appendChild(region);
    }
    // The surface the game is drawn on takes the keys: as an application,
    // a screen reader passes them through rather than reading the page.
    const surfaces = (Module.qtCanvasElements || []).concat(Module.canvas ? [Module.canvas] : []);
    for (const surface of surfaces.length ? surfaces : document.querySelectorAll("canvas")) {
        surface.setAttribute("role", "application");
        surface.setAttribute("aria-label", UTF8ToString(surfaceName));
    }
});

EM_JS(void, zarmek_page_tell, (const char *text), {
    const region = document.getElementById("zarmek-news");
    if (!region)
        return;
    const line = document.createElement("p");
    line.textContent = UTF8ToString(text);
    region.appendChild(line);
    // A screen reader reads what is added; what it has read can go.
    while (region.childElementCount > 8)
        region.firstElementChild.remove();
});
// clang-format on

namespace {

// What the page is asked for and has not yet answered, by number.
struct Pending
{
    webpage::Opened answered;
    QByteArray name;
    webpage::FileBytes file;
};
std::map<int, Pending> &pending()
{
    static std::map<int, Pending> requests;
    return requests;
}

int request(webpage::Opened answered)
{
    static int last = 0;
    pending().emplace(++last, Pending{std::move(answered), {}, {}});
    return last;
}

} // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE char *zarmek_page_buffer(int id, int which, int size)
{
    const auto found = pending().find(id);
    if (found == pending().end() || size < 0)
        return nullptr;
    QByteArray &buffer = which == 0 ? found->second.name : found->second.file.bytes;
    buffer.resize(size);
    return buffer.data();
}

EMSCRIPTEN_KEEPALIVE void zarmek_page_answer(int id, int status)
{
    const auto found = pending().find(id);
    if (found == pending().end())
        return;
    Pending answer = std::move(found->second);
    pending().erase(found);
    if (status < 0)
        return;
    answer.file.status = static_cast<webpage::FileBytes::Status>(status);
    if (answer.file.status != webpage::FileBytes::Status::Read)
        answer.file.bytes.clear();
    // Goes on from the toolkit's event loop, not inside the page's callback.
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [answer = std::move(answer)] { answer.answered(answer.name, answer.file); },
        Qt::QueuedConnection);
}

} // extern "C"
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

void fetchPageFile(const QByteArray &relativePath, qint64 maxBytes,
                   std::chrono::milliseconds patience, Fetched fetched)
{
    const int id = request([fetched = std::move(fetched)](
                               const QByteArray &, const FileBytes &file) { fetched(file); });
    zarmek_page_fetch(id, relativePath.constData(), static_cast<double>(maxBytes),
                      static_cast<double>(patience.count()));
}

void openPlayersFile(const QString &accept, qint64 maxBytes, Opened opened)
{
    const int id = request(std::move(opened));
    zarmek_page_pick(id, accept.toUtf8().constData(), static_cast<double>(maxBytes));
}

void prepareForScreenReader(const QString &surfaceName)
{
    zarmek_page_prepare_reader(surfaceName.toUtf8().constData());
}

void tellScreenReader(const QString &text)
{
    zarmek_page_tell(text.toUtf8().constData());
}

#else

bool isPage()
{
    return false;
}

void tellProgramEnded()
{}

void fetchPageFile(const QByteArray &, qint64, std::chrono::milliseconds, Fetched)
{}

void openPlayersFile(const QString &, qint64, Opened)
{}

void prepareForScreenReader(const QString &)
{}

void tellScreenReader(const QString &)
{}

#endif

} // namespace webpage
