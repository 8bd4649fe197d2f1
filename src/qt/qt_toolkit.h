// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/random.h"
#include "platform/toolkit.h"

#include <QFontMetricsF>
#include <QImage>
#include <QString>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class QFont;

namespace ct
{

int toPixels(int twips);

// The Qt font for a font the program names. The program's families are Windows fonts; where such
// a family is not installed, DejaVu Sans (the free continuation of Bitstream Vera Sans) takes its
// place, so the look never depends on which other fonts happen to be installed.
QFont qtFont(const Font &font);

// The pixels of a picture the Qt toolkit read, kept by the picture box that shows them.
class QtPicture : public PictureImage
{
public:
    explicit QtPicture(QImage picture) : image(std::move(picture)) { }
    const QImage image;
};

// The picture a picture box shows; null when it shows none.
QImage qtImage(const Picture &picture);

// A picture file's bytes decoded as a picture box shows them (Qt's image reader, from memory); a
// null image, and why, when they are not a picture it can show. Pixels that would take more than
// the limit (or more than Qt's reader allocates) are refused as too large before any decoding.
struct DecodedBytes {
    QImage image;
    std::string_view problem;
    bool decoded = false; // the reader went through the pixels; not for a picture refused by its header
};
DecodedBytes decodePicture(const std::string &bytes, std::size_t pixelBytesLimit = SIZE_MAX);

// Answers the program's questions with real fonts, files and modal dialogs.
class QtToolkit : public Toolkit
{
public:
    explicit QtToolkit(std::filesystem::path dataDir);
    ~QtToolkit() override;

    Size textSize(const Font &font, std::string_view text) override;
    std::optional<Size> loadPicture(std::string_view installPath) override;
    Size screenSize() override;
    std::string inputBox(std::string_view prompt, std::string_view title) override;
    void messageBox(std::string_view text) override;
    double random() override { return m_random.next(); }

    // The picture with its pixels; when it cannot be shown, why not, in a line for the card
    // ("Picture not shown: ... (not a file)").
    Picture readPicture(std::string_view installPath) override;
    // Decodes, while the program waits, the picture NEXT WORD shows after this one: the one
    // numbered one higher in the same folder ("RDemo\7.JPG": "RDemo\8.JPG"), each once a run,
    // unless its pixels would not fit in the bound of the kept pictures.
    // A card still reads its file when it loads it, and decodes it again if the bytes changed.
    void prepareFollowing(std::string_view installPath);
    const std::filesystem::path &dataDir() const { return m_dataDir; }
    // How many pictures were decoded so far, ahead or on a load; a picture decoded ahead and
    // shown after counts once.
    std::size_t decodeCount() const { return m_decodeCount; }

    // Larger pictures are refused before decoding, so a damaged header cannot claim the memory.
    static constexpr int MaxPicturePixels = 8000;
    // The captions kept per font; the vocabulary has far fewer, and a text typed in the run
    // cannot make the list grow without end.
    static constexpr std::size_t MaxKeptSizes = 512;
    // The decoded pictures kept: the shipped ones all fit, within a bound on their pixels. The
    // newest is kept whatever its size, so a large picture is decoded once for its card; one too
    // large for the bound is not decoded ahead.
    static constexpr std::size_t MaxKeptPictures = 32;
    static constexpr std::size_t MaxKeptPictureBytes = 4 * 1024 * 1024;

private:
    std::shared_ptr<const QtPicture> decodedBefore(const std::string &bytes);
    void keepDecoded(const std::string &bytes, std::shared_ptr<const QtPicture> picture);
    // Says why a picture is not shown, and tells standard error once per file.
    static std::string pathsLookedIn(std::string_view installPath);
    Picture refuse(const std::string &file, std::string_view reason);

    std::filesystem::path m_dataDir;
    std::set<std::string> m_warned;
    RandomSequence m_random;
    // Each font's metrics, and the sizes of the captions measured with it: a label sized to its
    // caption asks again each time its caption or font is set, several times a click, and
    // shaping the same text again gives the same size.
    struct MeasuredFont {
        Font font;
        QFontMetricsF metrics;
        std::map<std::string, Size, std::less<>> sizes;
    };
    std::vector<MeasuredFont> m_fonts;
    // The pictures decoded lately, by the bytes they were decoded from. The file is still read
    // on every load, so a change on disk shows at once; only the same bytes are not decoded again
    // (a card loads its picture twice, the cards come back to the same dozen pictures, and the
    // next picture is decoded ahead).
    struct DecodedPicture {
        std::string bytes;
        std::shared_ptr<const QtPicture> picture;
    };
    std::vector<DecodedPicture> m_decoded; // the most recent last
    std::size_t m_decodedBytes = 0;
    std::set<std::string, std::less<>> m_prepared; // the pictures decoded ahead
    std::size_t m_decodeCount = 0;
};

} // namespace ct
