// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include <QApplication>
#include <QTemporaryDir>
#include <cstring>
#include <gtest/gtest.h>
#include <memory>

namespace {
bool IsDeathTestChild(int argc, char** argv) {
    for (int index = 1; index < argc; ++index)
        if (std::strncmp(argv[index], "--gtest_internal_run_death_test", 31) == 0)
            return true;
    return false;
}
} // namespace

int main(int argc, char** argv) {
    // Windows open on the offscreen platform, and no test process starts a D-Bus daemon of its own.
    qputenv("QT_QPA_PLATFORM",
            qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/sweeplet-tests");
    // A death test's child, started again with its parent's environment, shares its parent's
    // runtime folder: it ends without unwinding, and would leave a folder of its own behind.
    std::unique_ptr<QTemporaryDir> runtime;
    if (!IsDeathTestChild(argc, argv)) {
        runtime = std::make_unique<QTemporaryDir>();
        qputenv("XDG_RUNTIME_DIR", runtime->path().toLocal8Bit());
    }
    testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
