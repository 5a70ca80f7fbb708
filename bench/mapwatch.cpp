// mapwatch [--probe X,Y,W,H] PROGRAM [ARGS...]: starts the program and
// watches its first top-level window on the X display. Prints four figures:
//   - milliseconds from exec to the window's first MapNotify;
//   - milliseconds from exec to its first complete paint: the moment the
//     probe rectangle (window coordinates; the whole window without
//     --probe) took on the pixels it still holds half a second after the map;
//   - the program's peak resident memory in kilobytes at that half second;
//   - 1 when the whole window, at the moment of that paint, already showed
//     its final pixels, 0 when something outside the probe changed later.
// The program is ended afterwards.
//
// The probe is read by polling small GetImage requests, so the watcher
// costs the X server the same for every program it watches; a rectangle
// of a few rows keeps that cost well under the resolution of the figures.
#include <xcb/xcb.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <csignal>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kSettleTime = std::chrono::milliseconds(500);
constexpr auto kMapTimeout = std::chrono::seconds(20);
constexpr long kPollPauseNanoseconds = 50 * 1000;

struct Rect
{
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

long peakResidentKilobytes(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtol(line.c_str() + 6, nullptr, 10);
    }
    return -1;
}

// FNV-1a over the pixels of a rectangle of the window; nothing when the
// window cannot be read (not viewable yet, or gone).
std::optional<std::uint64_t> pixelHash(xcb_connection_t *connection, xcb_window_t window,
                                       const Rect &area)
{
    const xcb_get_image_cookie_t cookie =
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, window, static_cast<int16_t>(area.x),
                      static_cast<int16_t>(area.y), static_cast<uint16_t>(area.width),
                      static_cast<uint16_t>(area.height), ~0u);
    xcb_generic_error_t *error = nullptr;
    xcb_get_image_reply_t *reply = xcb_get_image_reply(connection, cookie, &error);
    std::free(error);
    if (!reply)
        return std::nullopt;
    const uint8_t *data = xcb_get_image_data(reply);
    const int length = xcb_get_image_data_length(reply);
    std::uint64_t hash = 14695981039346656037ull;
    for (int i = 0; i < length; ++i) {
        // The pad byte of 24-bit pixels carries nothing.
        if (i % 4 == 3)
            continue;
        hash = (hash ^ data[i]) * 1099511628211ull;
    }
    std::free(reply);
    return hash;
}

std::optional<Rect> windowSize(xcb_connection_t *connection, xcb_window_t window)
{
    xcb_get_geometry_reply_t *geometry =
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr);
    if (!geometry)
        return std::nullopt;
    const Rect whole{0, 0, geometry->width, geometry->height};
    std::free(geometry);
    return whole;
}

double millisecondsSince(Clock::time_point start, Clock::time_point moment)
{
    return std::chrono::duration<double, std::milli>(moment - start).count();
}

struct Change
{
    Clock::time_point when;
    std::uint64_t probe;
    std::optional<std::uint64_t> whole;
};

} // namespace

int main(int argc, char *argv[])
{
    int first = 1;
    std::optional<Rect> probe;
    if (argc > 2 && std::strcmp(argv[1], "--probe") == 0) {
        Rect r;
        if (std::sscanf(argv[2], "%d,%d,%d,%d", &r.x, &r.y, &r.width, &r.height) != 4
            || r.width <= 0 || r.height <= 0) {
            std::fprintf(stderr, "mapwatch: --probe takes X,Y,WIDTH,HEIGHT\n");
            return 2;
        }
        probe = r;
        first = 3;
    }
    if (argc <= first) {
        std::fprintf(stderr, "usage: mapwatch [--probe X,Y,W,H] PROGRAM [ARGS...]\n");
        return 2;
    }
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "mapwatch: no X display\n");
        return 1;
    }
    xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[first], argv + first);
        _exit(127);
    }
    const auto endProgram = [child] {
        kill(child, SIGTERM);
        waitpid(child, nullptr, 0);
    };

    // The first window that maps; polled, so a program that never maps
    // one cannot hang the measurement.
    xcb_window_t window = XCB_NONE;
    while (window == XCB_NONE) {
        xcb_generic_event_t *event = xcb_poll_for_event(connection);
        if (!event) {
            if (waitpid(child, nullptr, WNOHANG) == child) {
                std::fprintf(stderr, "mapwatch: %s ended before it mapped a window\n", argv[first]);
                return 1;
            }
            if (xcb_connection_has_error(connection) || Clock::now() - start > kMapTimeout) {
                std::fprintf(stderr, "mapwatch: no window was mapped\n");
                endProgram();
                return 1;
            }
            const timespec pause{0, kPollPauseNanoseconds};
            nanosleep(&pause, nullptr);
            continue;
        }
        if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY)
            window = reinterpret_cast<xcb_map_notify_event_t *>(event)->window;
        std::free(event);
    }
    const auto mapped = Clock::now();

    const std::optional<Rect> whole = windowSize(connection, window);
    if (!whole) {
        std::fprintf(stderr, "mapwatch: the window went away\n");
        endProgram();
        return 1;
    }
    const Rect area = probe.value_or(*whole);

    // Every change of the probe until the settle time, each with the whole
    // window as it was right after it.
    std::vector<Change> changes;
    while (Clock::now() - mapped < kSettleTime) {
        const std::optional<std::uint64_t> hash = pixelHash(connection, window, area);
        const auto now = Clock::now();
        if (hash && (changes.empty() || changes.back().probe != *hash))
            changes.push_back({now, *hash, pixelHash(connection, window, *whole)});
        const timespec pause{0, kPollPauseNanoseconds};
        nanosleep(&pause, nullptr);
    }
    const long kilobytes = peakResidentKilobytes(child);
    const std::optional<std::uint64_t> finalProbe = pixelHash(connection, window, area);
    const std::optional<std::uint64_t> finalWhole = pixelHash(connection, window, *whole);
    endProgram();
    xcb_disconnect(connection);

    // The last change is the one that brought the final pixels, unless the
    // probe changed again between the last poll and the final read.
    const Change *painted = !changes.empty() && finalProbe && changes.back().probe == *finalProbe
        ? &changes.back()
        : nullptr;
    if (!painted) {
        std::fprintf(stderr, "mapwatch: the window's final pixels were never seen\n");
        return 1;
    }
    const bool complete = finalWhole && painted->whole == finalWhole;
    std::printf("%.2f %.2f %ld %d\n", millisecondsSince(start, mapped),
                millisecondsSince(start, painted->when), kilobytes, complete ? 1 : 0);
    return 0;
}
