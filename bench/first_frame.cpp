// SPDX-License-Identifier: GPL-3.0-or-later
// first_frame PROGRAM [ARG...]: starts PROGRAM on the X display and prints, on one line, the
// milliseconds from exec to its first frame and its peak resident memory in KiB once it has
// gone idle. Meant for an X server with nothing else drawing on it (Xvfb, no window manager).
// The frame is seen from the server's own report: a DAMAGE object on the root window, which
// covers every window on it, sends one event when anything is first drawn after the start. Qt's windows have no
// background, so mapping one draws nothing and the first drawing is the program's frame. Nothing
// is asked of the server while waiting, so the probe does not compete with the program for it.

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <poll.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

long peakResidentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
}

// The processor time the process has used so far, in clock ticks (user and system).
long long cpuTicks(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const auto afterName = text.rfind(')'); // the name may hold spaces
    if (afterName == std::string::npos)
        return -1;
    std::istringstream fields(text.substr(afterName + 2));
    std::string field;
    for (int i = 3; i < 14; ++i) // fields 3 (the state) to 13, before utime and stime
        fields >> field;
    long long user = 0, system = 0;
    fields >> user >> system;
    return user + system;
}

// Idle: its processor time, counted in ticks of 10 ms, has not moved for 100 ms. Gives up after
// three seconds.
void waitUntilIdle(pid_t pid)
{
    const auto giveUp = Clock::now() + std::chrono::seconds(3);
    long long last = cpuTicks(pid);
    int still = 0;
    while (still < 5 && Clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        const long long now = cpuTicks(pid);
        still = now == last ? still + 1 : 0;
        last = now;
    }
}

// Waits for the first damage event, up to ten seconds after start; returns false without one.
bool waitForFirstDrawing(xcb_connection_t *connection, std::uint8_t damageNotify,
                         Clock::time_point start)
{
    pollfd watched{xcb_get_file_descriptor(connection), POLLIN, 0};
    const auto giveUp = start + std::chrono::seconds(10);
    for (;;) {
        while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
            const bool drawn = (event->response_type & 0x7f) == damageNotify;
            std::free(event);
            if (drawn)
                return true;
        }
        if (xcb_connection_has_error(connection))
            return false;
        const auto left =
            std::chrono::duration_cast<std::chrono::milliseconds>(giveUp - Clock::now()).count();
        if (left <= 0 || poll(&watched, 1, int(left)) <= 0)
            return false;
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: first_frame PROGRAM [ARG...]\n");
        return 2;
    }
    // A server still closing the connections of the last program may refuse one for a moment.
    xcb_connection_t *connection = nullptr;
    int error = 0;
    for (int attempt = 0; attempt < 50; ++attempt) {
        connection = xcb_connect(nullptr, nullptr);
        error = xcb_connection_has_error(connection);
        if (!error)
            break;
        xcb_disconnect(connection);
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (error) {
        std::fprintf(stderr, "first_frame: no X display (error %d)\n", error);
        return 2;
    }
    const xcb_query_extension_reply_t *damage = xcb_get_extension_data(connection, &xcb_damage_id);
    if (!damage || !damage->present) {
        std::fprintf(stderr, "first_frame: the X server has no DAMAGE extension\n");
        return 2;
    }
    // The protocol wants the version asked before any other request of the extension.
    std::free(xcb_damage_query_version_reply(
        connection, xcb_damage_query_version(connection, XCB_DAMAGE_MAJOR_VERSION,
                                             XCB_DAMAGE_MINOR_VERSION),
        nullptr));
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const xcb_damage_damage_t watch = xcb_generate_id(connection);
    // The request is checked, so that the damage object surely exists before the program starts.
    if (xcb_generic_error_t *failed = xcb_request_check(
            connection, xcb_damage_create_checked(connection, watch, screen->root,
                                                  XCB_DAMAGE_REPORT_LEVEL_NON_EMPTY))) {
        std::fprintf(stderr, "first_frame: DAMAGE refused the root window (error %d)\n",
                     failed->error_code);
        std::free(failed);
        return 2;
    }
    // A new damage object reports the whole window as damaged at once: that report is taken off,
    // and the damage cleared, so that the next report is the first drawing.
    if (xcb_generic_error_t *failed = xcb_request_check(
            connection, xcb_damage_subtract_checked(connection, watch, XCB_NONE, XCB_NONE))) {
        std::fprintf(stderr, "first_frame: DAMAGE could not be cleared (error %d)\n",
                     failed->error_code);
        std::free(failed);
        return 2;
    }
    while (xcb_generic_event_t *event = xcb_poll_for_event(connection))
        std::free(event);

    const auto start = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    const bool drawn =
        waitForFirstDrawing(connection, std::uint8_t(damage->first_event + XCB_DAMAGE_NOTIFY), start);
    const double milliseconds =
        std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (drawn)
        waitUntilIdle(child);
    const long peak = peakResidentKiB(child);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    xcb_damage_destroy(connection, watch);
    xcb_disconnect(connection);
    if (!drawn) {
        std::fprintf(stderr, "first_frame: nothing was drawn within ten seconds\n");
        return 1;
    }
    std::printf("%.1f %ld\n", milliseconds, peak);
    return 0;
}
