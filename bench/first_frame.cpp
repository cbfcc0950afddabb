// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

// Measures how long a program takes to show its first frame, and how much memory it held by then.
//
//     first_frame [--timeout SECONDS] [--name TITLE] [--verbose] PROGRAM [ARGUMENT...]
//
// It starts PROGRAM on the X server of $DISPLAY, waits for the first drawing into PROGRAM's
// top-level window, ends PROGRAM and prints one line:
//
//     MILLISECONDS PEAK_KIB
//
// MILLISECONDS runs from the moment the child is let go into exec to the moment the server
// reports the first damage on the window; PEAK_KIB is the child's peak resident set (ru_maxrss
// from wait4). The window is the first mapped child of the root whose _NET_WM_PID is the child's
// process id, or, with --name, whose WM_NAME is TITLE.
//
// The damage is watched on the root window, created before the child starts: damage on a window
// reports drawing into that window and into every window inside it, so the first drawing can
// never come before the watch, whether the program draws into its top-level window or into a
// child of it. Each damaged rectangle is then matched against the program's mapped top-level
// window; drawing elsewhere, such as the server repainting the root where an earlier program's
// window was, does not count. A window mapped with background None, as Qt's are, is not painted
// by the server itself, so the first damage on it is the program's own drawing. (A damage object
// made on the program's window once it is mapped would not do: the server reports the whole
// window as damaged the moment such an object is made, before anything has been drawn.)
//
// The child is forked before the connection to the server is opened, so that its peak resident
// set, which counts the process it was forked from, starts as small as this program can make it.
// Meant for a private X server such as Xvfb, where nothing else draws.

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// When the child was let go, in the milliseconds of Now().
double started = 0;

double Now() {
    const auto sinceBoot = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration<double, std::milli>(sinceBoot).count();
}

[[noreturn]] void Usage() {
    std::fprintf(stderr, "usage: first_frame [--timeout SECONDS] [--name TITLE] [--verbose] "
                         "PROGRAM [ARGUMENT...]\n");
    std::exit(2);
}

struct Options {
    double timeoutMs = 30000;
    const char* name = nullptr;
    bool verbose = false;
    char** program = nullptr;
};

Options ReadOptions(int argc, char** argv) {
    Options options;
    int at = 1;
    for (; at < argc && argv[at][0] == '-'; ++at) {
        if (std::strcmp(argv[at], "--") == 0) {
            ++at;
            break;
        }
        if (std::strcmp(argv[at], "--timeout") == 0 && at + 1 < argc)
            options.timeoutMs = std::atof(argv[++at]) * 1e3;
        else if (std::strcmp(argv[at], "--name") == 0 && at + 1 < argc)
            options.name = argv[++at];
        else if (std::strcmp(argv[at], "--verbose") == 0)
            options.verbose = true;
        else
            Usage();
    }
    if (at >= argc || options.timeoutMs <= 0)
        Usage();
    options.program = argv + at;
    return options;
}

// The child waits on the pipe until the watch is in place, then becomes the program.
pid_t ForkWaitingChild(char** program, int& go) {
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        std::perror("first_frame: pipe");
        std::exit(1);
    }
    const pid_t child = fork();
    if (child < 0) {
        std::perror("first_frame: fork");
        std::exit(1);
    }
    if (child == 0) {
        close(pipeEnds[1]);
        char byte = 0;
        ssize_t got;
        do
            got = read(pipeEnds[0], &byte, 1);
        while (got < 0 && errno == EINTR);
        if (got != 1)
            _exit(126);
        // Standard output carries the figures alone; whatever the program writes goes to stderr.
        dup2(STDERR_FILENO, STDOUT_FILENO);
        execvp(program[0], program);
        std::fprintf(stderr, "first_frame: cannot run %s: %s\n", program[0], std::strerror(errno));
        _exit(127);
    }
    close(pipeEnds[0]);
    go = pipeEnds[1];
    return child;
}

// A top-level window of the program: where it stands on the screen.
struct Target {
    Window window = None;
    int x = 0, y = 0, width = 0, height = 0;
};

class Watch {
public:
    Watch(Display* display, const Options& options, pid_t child)
        : display_(display), root_(DefaultRootWindow(display)), options_(options), child_(child),
          pidAtom_(XInternAtom(display, "_NET_WM_PID", False)) {}

    // Handles one event; true once the program's window has been drawn into.
    bool Handle(const XEvent& event, int damageEvent) {
        if (event.type == damageEvent + XDamageNotify) {
            const auto& damage = reinterpret_cast<const XDamageNotifyEvent&>(event);
            if (options_.verbose)
                std::fprintf(stderr, "%9.3f ms: damage %dx%d+%d+%d\n", Now() - started,
                             damage.area.width, damage.area.height, damage.area.x, damage.area.y);
            return target_.window != None && Overlaps(damage.area);
        }
        if (event.type == MapNotify && event.xmap.event == root_ && target_.window == None) {
            if (IsTheProgram(event.xmap.window))
                Track(event.xmap.window);
        } else if (event.type == ConfigureNotify && event.xconfigure.window == target_.window) {
            target_.x = event.xconfigure.x;
            target_.y = event.xconfigure.y;
            target_.width = event.xconfigure.width;
            target_.height = event.xconfigure.height;
        } else if (event.type == UnmapNotify && event.xunmap.window == target_.window) {
            target_ = {};
        }
        return false;
    }

private:
    bool IsTheProgram(Window window) {
        if (options_.name) {
            char* name = nullptr;
            const bool same = XFetchName(display_, window, &name) && name &&
                              std::strcmp(name, options_.name) == 0;
            if (name)
                XFree(name);
            return same;
        }
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        bool same = false;
        if (XGetWindowProperty(display_, window, pidAtom_, 0, 1, False, XA_CARDINAL, &type, &format,
                               &count, &after, &data) == Success &&
            data && format == 32 && count == 1)
            same = pid_t(*reinterpret_cast<unsigned long*>(data)) == child_;
        if (data)
            XFree(data);
        return same;
    }

    void Track(Window window) {
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(display_, window, &attributes))
            return;
        target_ = {window, attributes.x, attributes.y, attributes.width, attributes.height};
        if (options_.verbose)
            std::fprintf(stderr, "%9.3f ms: window 0x%lx mapped at %dx%d+%d+%d\n", Now() - started,
                         window, target_.width, target_.height, target_.x, target_.y);
    }

    bool Overlaps(const XRectangle& area) const {
        return area.x < target_.x + target_.width && target_.x < area.x + area.width &&
               area.y < target_.y + target_.height && target_.y < area.y + area.height;
    }

    Display* display_;
    Window root_;
    const Options& options_;
    pid_t child_;
    Atom pidAtom_;
    Target target_;
};

// Ends the child and returns its peak resident set in KiB.
long EndChild(pid_t child) {
    kill(child, SIGKILL);
    int status = 0;
    rusage usage{};
    while (wait4(child, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    return usage.ru_maxrss;
}

} // namespace

int main(int argc, char** argv) {
    const Options options = ReadOptions(argc, argv);
    int go = -1;
    const pid_t child = ForkWaitingChild(options.program, go);

    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "first_frame: cannot open the display %s\n", XDisplayName(nullptr));
        EndChild(child);
        return 1;
    }
    int damageEvent = 0, damageError = 0;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError)) {
        std::fprintf(stderr, "first_frame: the X server has no DAMAGE extension\n");
        EndChild(child);
        return 1;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    const Damage damage = XDamageCreate(display, root, XDamageReportRawRectangles);
    XSync(display, False);
    // Whatever was drawn before the child starts is not the child's.
    XEvent event;
    while (XPending(display))
        XNextEvent(display, &event);

    Watch watch(display, options, child);
    started = Now();
    if (write(go, "g", 1) != 1) {
        std::perror("first_frame: cannot start the child");
        EndChild(child);
        return 1;
    }
    close(go);

    double frame = -1;
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while (frame < 0) {
        while (XPending(display)) {
            XNextEvent(display, &event);
            if (watch.Handle(event, damageEvent)) {
                frame = Now();
                break;
            }
        }
        if (frame >= 0)
            break;
        int status = 0;
        rusage usage{};
        if (wait4(child, &status, WNOHANG, &usage) == child) {
            std::fprintf(stderr, "first_frame: %s ended before its first frame (status %d)\n",
                         options.program[0], status);
            return 1;
        }
        const double left = started + options.timeoutMs - Now();
        if (left <= 0) {
            std::fprintf(stderr, "first_frame: no frame from %s within %.0f s\n",
                         options.program[0], options.timeoutMs / 1e3);
            EndChild(child);
            return 1;
        }
        poll(&connection, 1, left < 20 ? int(left) + 1 : 20);
    }

    const long peak = EndChild(child);
    XDamageDestroy(display, damage);
    XCloseDisplay(display);
    std::printf("%.3f %ld\n", frame - started, peak);
    return 0;
}
