// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/random.h"
#include "platform/toolkit.h"

#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ct
{

// A dialog the program showed, as the headless toolkit records it.
struct DialogRecord {
    enum class Kind { Input, Message };
    Kind kind = Kind::Message;
    std::string prompt; // input: the prompt; message: the text
    std::string title;
    std::string reply;
};

// The toolkit of the tests, the replay tool and the benchmarks: no display, fixed metrics,
// input boxes answered from a queue, picture sizes from the JPEG header.
class HeadlessToolkit : public Toolkit
{
public:
    explicit HeadlessToolkit(std::filesystem::path dataDir = {});

    Size textSize(const Font &font, std::string_view text) override;
    std::optional<Size> loadPicture(std::string_view installPath) override;
    Size screenSize() override { return {28800, 16200}; }
    std::string inputBox(std::string_view prompt, std::string_view title) override;
    void messageBox(std::string_view text) override;
    double random() override { return m_random.next(); }

    // The next input box returns this text (empty: the user pressed Cancel).
    void queueAnswer(std::string answer) { m_answers.push_back(std::move(answer)); }
    // Every dialog shown since the last call, in order.
    std::vector<DialogRecord> takeDialogs();

    const std::filesystem::path &dataDir() const { return m_dataDir; }

private:
    std::filesystem::path m_dataDir;
    std::deque<std::string> m_answers;
    std::vector<DialogRecord> m_dialogs;
    RandomSequence m_random;
};

// The pixel size in a JPEG's header, read with libjpeg-turbo; nothing for a file that is not a
// readable JPEG.
std::optional<Size> jpegPixelSize(const unsigned char *data, std::size_t size);

} // namespace ct
