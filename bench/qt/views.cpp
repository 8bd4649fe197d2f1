// SPDX-FileCopyrightText: 2026 cardtrainer developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window program's share of one event, offscreen: a NEXT WORD click through the front end,
// which runs the handler with real fonts and JPEG decoding and then copies every model onto its
// widget; the same with the window painted afterwards; and one shipped picture decoded alone.

#include "qt/front_end.h"
#include "qt/qt_toolkit.h"

#include <QApplication>
#include <QImage>
#include <QImageReader>
#include <QString>
#include <QWidget>

#include <benchmark/benchmark.h>

#include <array>
#include <string>
#include <string_view>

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

std::string rowName(std::string_view handler, std::string_view language)
{
    return std::string(handler) + "/" + std::string(language);
}

void registerAll()
{
    for (const Pair &p : Languages) {
        benchmark::RegisterBenchmark(rowName("QtNextWord", p.learn).c_str(), NextWordSync, p)->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(rowName("QtNextWordPainted", p.learn).c_str(), NextWordPainted, p)->Unit(benchmark::kMicrosecond);
    }
    benchmark::RegisterBenchmark("QtDecodePicture/Russian", DecodePicture, std::string("QuillmarkDemo/VOCA!-Demo/RDemo/7.JPG"))->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark("QtDecodePicture/Cherokee", DecodePicture, std::string("QuillmarkDemo/VOCA!-Demo/CDemo/17.JPG"))
        ->Unit(benchmark::kMicrosecond);
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    registerAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
