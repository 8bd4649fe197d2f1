// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The JPEG size reader on any bytes: a size it gives is a real size, whatever the file holds.

#include "headless/headless_toolkit.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::optional<ct::Size> pixels = ct::jpegPixelSize(data, size);
    // A JPEG frame holds at most 65535 x 65535 pixels.
    if (pixels && (pixels->width <= 0 || pixels->height <= 0 || pixels->width > 65535 || pixels->height > 65535)) {
        std::fprintf(stderr, "fuzz_jpeg: size %d x %d\n", pixels->width, pixels->height);
        std::abort();
    }
    return 0;
}
