// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window program's share of one event, offscreen: a NEXT WORD click through the front end,
// which runs the handler with real fonts and JPEG decoding and then copies every model onto its
// widget; the same with the window painted afterwards; and one shipped picture decoded alone.

#include "qt/front_end.h"
#include "qt/qt_toolkit.h"
#include "qt/rich_text_view.h"
#include "support/long_pages.h"

#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <QString>
#include <QTextEdit>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace
{

struct Pair {
    std::string_view learn;
    std::string_view speak;
};

constexpr std::array<Pair, 3> Languages = {{
    {"German", "English"},
    {"Russian", "English"},
    {"Cherokee", "Cherokee"},
}};

// The run up to the card window, as a user gets there: languages typed, OK clicked.
struct Run {
    explicit Run(const Pair &pair) : toolkit(CT_DATA_DIR), frontEnd(toolkit)
    {
        frontEnd.start();
        frontEnd.form1().cboDUlang.text = std::string(pair.speak);
        frontEnd.form1().cboD2Lang.text = std::string(pair.learn);
        frontEnd.dispatch([this] { frontEnd.form1().cmdDRip_Click(); });
        QApplication::processEvents();
    }
    ct::frmDUseFlash &card() { return *frontEnd.form1().card; }
    QWidget *cardWindow()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->windowTitle() == QStringLiteral("Vocarta Demo!"))
                return w;
        return nullptr;
    }

    ct::QtToolkit toolkit;
    ct::FrontEnd frontEnd;
};

void nextWord(Run &run)
{
    ct::frmDUseFlash &card = run.card();
    run.frontEnd.dispatch([&card] {
        card.mouseDown(card.cmdNextL, 1);
        card.mouseUp(card.cmdNextL, 1);
        card.click(card.cmdNextL);
    });
}

// Handler plus copying the models onto the widgets: what happens before the screen updates.
void NextWordSync(benchmark::State &state, Pair pair)
{
    Run run(pair);
    if (!run.card().cmdNextL.enabled) {
        state.SkipWithError("NEXT WORD is disabled");
        return;
    }
    for (auto _ : state)
        nextWord(run);
}

// The same, and then the card window is painted into its backing store.
void NextWordPainted(benchmark::State &state, Pair pair)
{
    Run run(pair);
    QWidget *window = run.cardWindow();
    if (!window) {
        state.SkipWithError("no card window");
        return;
    }
    for (auto _ : state) {
        nextWord(run);
        window->repaint();
    }
}

// Decoding one shipped picture from disk, as the picture box does on every load.
void DecodePicture(benchmark::State &state, std::string file)
{
    const QString path = QString::fromStdString(std::string(CT_DATA_DIR) + "/" + file);
    for (auto _ : state) {
        QImageReader reader(path);
        QImage image = reader.read();
        if (image.isNull()) {
            state.SkipWithError("the picture cannot be read");
            break;
        }
        benchmark::DoNotOptimize(image.constBits());
    }
}

// A help page of 64,000 one-letter runs whose bold goes on and off with every letter, in
// paragraphs of the given number of letters: within every cap of the reader, but each run is a
// format of its own for the viewer.
std::filesystem::path runsPage(int paragraphLetters)
{
    std::string rtf = "{\\rtf1\\ansi ";
    for (int i = 0; i < 64000; ++i) {
        rtf += (i % 2 ? "\\b0 " : "\\b ") + std::string(1, static_cast<char>('a' + i % 26));
        if ((i + 1) % paragraphLetters == 0)
            rtf += "\\par ";
    }
    rtf += "\\par}";
    const std::filesystem::path file = std::filesystem::temp_directory_path()
        / ("cardtrainer-bench-runs-" + std::to_string(paragraphLetters) + "-" + std::to_string(QCoreApplication::applicationPid()) + ".rtf");
    std::ofstream(file, std::ios::binary) << rtf;
    return file;
}

// A help page whose letters alternate between Latin and another script, written to a file.
std::filesystem::path scriptsPage(std::string_view name, int otherScript)
{
    const std::string rtf = ct::test::alternatingScriptsPage(otherScript);
    const std::filesystem::path file = std::filesystem::temp_directory_path()
        / ("cardtrainer-bench-" + std::string(name) + "-" + std::to_string(QCoreApplication::applicationPid()) + ".rtf");
    std::ofstream(file, std::ios::binary) << rtf;
    return file;
}

// HELP's share once the page is chosen: the page read into the viewer (RichTextBox1's size) and
// the viewer painted.
// The help viewer at RichTextBox1's size, shown.
struct Viewer : QTextEdit {
    Viewer()
    {
        resize(697, 233);
        show();
        QApplication::processEvents();
    }
};

void OpenHelpPage(benchmark::State &state, std::filesystem::path file)
{
    Viewer viewer;
    for (auto _ : state) {
        ct::showRtfFile(viewer, file);
        viewer.repaint();
    }
}

// While the rest of a long page is added, the longest the window is held at once: one turn of
// the event loop, which adds a part of the page and lays it out, and the viewer painted.
void HelpPageRest(benchmark::State &state, std::filesystem::path file)
{
    Viewer viewer;
    for (auto _ : state) {
        ct::showRtfFile(viewer, file);
        viewer.repaint();
        std::chrono::duration<double> longest {0};
        while (!ct::helpPageWhole(viewer)) {
            const auto start = std::chrono::steady_clock::now();
            QApplication::processEvents();
            viewer.repaint();
            longest = std::max<std::chrono::duration<double>>(longest, std::chrono::steady_clock::now() - start);
        }
        state.SetIterationTime(longest.count());
    }
}

std::string rowName(std::string_view handler, std::string_view language)
{
    return std::string(handler) + "/" + std::string(language);
}

// Registers every benchmark; gives the files the runs pages were written to, removed at the end.
std::vector<std::filesystem::path> registerAll()
{
    for (const Pair &p : Languages) {
        benchmark::RegisterBenchmark(rowName("QtNextWord", p.learn).c_str(), NextWordSync, p)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(rowName("QtNextWordPainted", p.learn).c_str(), NextWordPainted, p)->Unit(benchmark::kMicrosecond);
    }
    const std::vector<std::filesystem::path> runs
        = {runsPage(64000), runsPage(32), scriptsPage("latin_cyrillic", 0x430), scriptsPage("latin_hebrew", 0x5D0), scriptsPage("latin_arabic", 0x627)};
    benchmark::RegisterBenchmark(
        "QtOpenHelpPage/Instructions", OpenHelpPage, std::filesystem::path(CT_DATA_DIR) / "QuillmarkDemo/HelpDemo/HelpFiles/Instructions/User.rtf")
        ->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("QtOpenHelpPage/64000_bold_runs", OpenHelpPage, runs[0])->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("QtOpenHelpPage/64000_bold_runs_in_2000_paragraphs", OpenHelpPage, runs[1])->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("QtOpenHelpPage/Latin_and_Cyrillic_alternating", OpenHelpPage, runs[2])->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("QtOpenHelpPage/Latin_and_Hebrew_alternating", OpenHelpPage, runs[3])->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("QtOpenHelpPage/Latin_and_Arabic_alternating", OpenHelpPage, runs[4])->Unit(benchmark::kMillisecond);
    for (const auto &[name, file] : {std::pair {"64000_bold_runs", runs[0]}, std::pair {"Latin_and_Cyrillic_alternating", runs[2]},
             std::pair {"Latin_and_Hebrew_alternating", runs[3]}, std::pair {"Latin_and_Arabic_alternating", runs[4]}})
        benchmark::RegisterBenchmark((std::string("QtHelpPageRest/") + name).c_str(), HelpPageRest, file)->UseManualTime()->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("QtDecodePicture/Russian", DecodePicture, std::string("QuillmarkDemo/VOCA!-Demo/RDemo/7.JPG"))->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("QtDecodePicture/Cherokee", DecodePicture, std::string("QuillmarkDemo/VOCA!-Demo/CDemo/17.JPG"))
        ->Unit(benchmark::kMicrosecond);
    return runs;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    const std::vector<std::filesystem::path> runs = registerAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    for (const std::filesystem::path &file : runs)
        std::filesystem::remove(file);
    return 0;
}
