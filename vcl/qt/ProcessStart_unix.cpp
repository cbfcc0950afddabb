// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

#include "vcl/ProcessStart.h"

#include <cerrno>
#include <fcntl.h>

void OpenClosedStandardStreams() {
    for (int stream = 0; stream <= 2; ++stream)
        if (fcntl(stream, F_GETFD) == -1 && errno == EBADF)
            open("/dev/null", stream == 0 ? O_RDONLY : O_WRONLY);
}

// Qt finds its platforms as plugins when it starts, and says itself which it could not load.
QStringList MissingPlatforms(const QString&) {
    return {};
}
