// SPDX-License-Identifier: GPL-3.0-or-later
// first_frame PROGRAM: starts PROGRAM on the X display and prints, on one line, the milliseconds
// from exec to the first change on the screen, and the program's peak resident memory in KiB a
// second later. Meant for an X server with nothing else drawing on it (Xvfb, no window manager):
// Qt's windows have no background, so the first change is the program's first frame.

#include <xcb/xcb.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

std::vector<std::uint8_t> grab(xcb_connection_t *connection, const xcb_screen_t *screen)
{
    const auto cookie = xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, screen->root, 0, 0,
                                      screen->width_in_pixels, screen->height_in_pixels, ~0U);
    xcb_get_image_reply_t *reply = xcb_get_image_reply(connection, cookie, nullptr);
    if (!reply)
        return {};
    const std::uint8_t *data = xcb_get_image_data(reply);
    std::vector<std::uint8_t> pixels(data, data + xcb_get_image_data_length(reply));
    std::free(reply);
    return pixels;
}

long peakResidentKiB(pid_t pid)
{
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::stol(line.substr(6));
    return -1;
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
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const std::vector<std::uint8_t> before = grab(connection, screen);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    double milliseconds = -1;
    while (std::chrono::steady_clock::now() - start < std::chrono::seconds(10)) {
        if (grab(connection, screen) != before) {
            milliseconds =
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count();
            break;
        }
    }
    std::this_thread::sleep_for(std::chrono::seconds(1));
    const long peak = peakResidentKiB(child);
    kill(child, SIGTERM);
    waitpid(child, nullptr, 0);
    xcb_disconnect(connection);
    if (milliseconds < 0) {
        std::fprintf(stderr, "first_frame: nothing appeared\n");
        return 1;
    }
    std::printf("%.1f %ld\n", milliseconds, peak);
    return 0;
}
