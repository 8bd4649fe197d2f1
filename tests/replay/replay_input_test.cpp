// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Scripts that are not lines of text, and runs without a data folder: the driver ends with one of
// its two statuses and a message, and reads nothing it was not pointed at.

#include "replay.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>
#include <string>

namespace
{

namespace fs = std::filesystem;

// An endless line: the same byte for ever, as /dev/zero gives. It ends after a bound far above
// the driver's line limit, so a driver that reads on fails this test instead of hanging it.
class EndlessLine : public std::streambuf
{
public:
    static constexpr std::size_t Bound = 64 << 20;

    std::size_t given() const { return m_given; }

protected:
    int_type underflow() override
    {
        if (m_given >= Bound)
            return traits_type::eof();
        m_given += sizeof m_chunk;
        setg(m_chunk, m_chunk, m_chunk + sizeof m_chunk);
        return traits_type::to_int_type(m_chunk[0]);
    }

private:
    char m_chunk[4096] = {};
    std::size_t m_given = 0;
};

TEST(ReplayInput, endless_line_stops_at_the_limit)
{
    EndlessLine endless;
    std::istream in(&endless);
    std::ostringstream out;
    std::ostringstream err;
    EXPECT_EQ(ct::runReplay(in, out, err, CT_DATA_DIR), ct::ReplayScriptError);
    EXPECT_EQ(err.str().rfind("line 1: longer than 1048576 bytes: ", 0), 0u) << err.str().substr(0, 200);
    EXPECT_LT(endless.given(), std::size_t {2} << 20) << "read on past the limit";
}

TEST(ReplayInput, folder_as_script_is_a_script_error)
{
    std::ifstream in(fs::temp_directory_path(), std::ios::binary);
    std::ostringstream out;
    std::ostringstream err;
    int status = -1;
    EXPECT_NO_THROW(status = ct::runReplay(in, out, err, CT_DATA_DIR));
    EXPECT_EQ(status, ct::ReplayScriptError);
    EXPECT_EQ(err.str().rfind("line 1: cannot read the script: ", 0), 0u) << err.str();
    EXPECT_EQ(out.str(), "");
}

// Run from inside a data folder, a driver without one must not find the pictures there.
TEST(ReplayInput, no_data_folder_reads_no_picture)
{
    const fs::path before = fs::current_path();
    fs::current_path(CT_DATA_DIR);
    const std::string script = "speak English\nlearn Russian\nok\nclick cmdNextL\ndump\n";
    nlohmann::json picture[2];
    const fs::path dataDirs[2] = {fs::path(), fs::path(CT_DATA_DIR)};
    for (int i = 0; i < 2; ++i) {
        std::istringstream in(script);
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(ct::runReplay(in, out, err, dataDirs[i]), ct::ReplayOk) << err.str();
        picture[i] = nlohmann::json::parse(out.str())["frmDUseFlash"]["controls"]["Picture1"];
    }
    fs::current_path(before);
    EXPECT_EQ(picture[0]["loaded"], false) << "without a data folder";
    EXPECT_EQ(picture[1]["loaded"], true) << "with the data folder";
    EXPECT_EQ(picture[0]["file"], picture[1]["file"]);
}

} // namespace
