// SPDX-FileCopyrightText: 2026 sweeplet developers
// SPDX-License-Identifier: MIT

// The window's start-up and its commands, each against the same work done with raw Qt calls, on
// the offscreen platform.
//
// load:   building the window: the definition read, its pictures decoded and its controls
//         made, against making the thirteen widgets by hand and decoding the three pictures
//         with QImage::fromData.
// parse:  reading the definition out of the resource, the share of load that raw Qt has none of.
// decode: the three distinct pictures decoded from the definition's blocks, against
//         QImage::fromData on the files.
// clean:  one cleaning run (both rooms hold rubbish, the vacuum is in the right room) and the
//         window's repaint, against moving a widget, hiding two, setting the text and repainting.
// click:  a mouse click on "clean", delivered through the event system, and the repaint,
//         against a click on a raw QPushButton whose connected lambda does the raw work.
//
// The two ways of a pair take turns within each iteration, so that both meet the same state of
// a busy machine; the Time column of a pair is the two together, and its counters give the mean
// of each (sweeplet_us, raw_qt_us) and their ratio. The table at the end gives the medians over
// the repetitions. Only the marked part of each iteration is timed; setting the world back up
// and tearing a window down are not.

#include "RawWindow.h"
#include "vcl/FormDefinition.h"
#include "vcl/Pictures.h"
#include "window/TForm1.h"
#include "world/WorldState.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QResource>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

QByteArray Asset(const char* name) {
    QFile file(QStringLiteral(SWEEPLET_ASSETS "/") + QLatin1StringView(name));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read the asset %s", name);
    return file.readAll();
}

std::string_view Definition() {
    const QResource resource(QStringLiteral(":/window/Form1.dfm"));
    return {reinterpret_cast<const char*>(resource.data()), size_t(resource.size())};
}

// The picture files, read once: the program, too, has its pictures in memory when it starts.
struct Assets {
    QByteArray room = Asset("room.jpg");
    QByteArray vacuum = Asset("vacuum.bmp");
    QByteArray rubbish = Asset("rubbish.bmp");
};

const Assets& Files() {
    static const Assets assets;
    return assets;
}

// The program's window made by hand, with the program's pictures, caption, font and places.
struct RawWindow {
    explicit RawWindow(const Assets& files) {
        const QImage room = QImage::fromData(files.room);
        const QImage vacuumPicture = QImage::fromData(files.vacuum);
        const QImage rubbishPicture = QImage::fromData(files.rubbish);
        QFont font;
        font.setFamilies({QStringLiteral("MS Sans Serif")});
        font.setStyleHint(QFont::SansSerif);
        font.setPixelSize(11);
        window.setFont(font);
        controls = RawQt::PlaceControls(window, room, vacuumPicture, rubbishPicture);
    }

    // Rubbish in both rooms, the vacuum in the right one, nothing written.
    void SetUp() {
        controls.vacuum->move(World::RightRoom, controls.vacuum->y());
        controls.leftRubbish->show();
        controls.rightRubbish->show();
        controls.log->setText(QString());
    }

    // What the cleaning run does to the controls from that state.
    void Clean() {
        controls.rightRubbish->hide();
        controls.vacuum->move(World::LeftRoom, controls.vacuum->y());
        controls.leftRubbish->hide();
        controls.log->setText(QStringLiteral("Clean-Left-Clean-"));
    }

    QWidget window;
    RawQt::Controls controls{};
};

void SetUp(TForm1& form) {
    World::SetVacuumPosition(form, World::RightRoom);
    World::SetLeftRubbish(form, true);
    World::SetRightRubbish(form, true);
    form.Edit1->SetText(QString());
}

template <class Window> void Show(Window& window) {
    window.show();
    if (!QTest::qWaitForWindowExposed(&window))
        qFatal("the window was not exposed");
}

// Times the program's way and raw Qt's way of the same work in turns, one of each per iteration
// and each first every other time, so that both meet the same state of the machine. Reports the
// mean of each, in microseconds, and their ratio.
class Turns {
public:
    explicit Turns(benchmark::State& state) : state_(state) {}

    template <class Ours, class Raw> void Iterate(Ours&& ours, Raw&& raw) {
        const double first = (turn_ % 2 == 0) ? Time(ours, ours_) : Time(raw, raw_);
        const double second = (turn_ % 2 == 0) ? Time(raw, raw_) : Time(ours, ours_);
        ++turn_;
        state_.SetIterationTime(first + second);
    }

    ~Turns() {
        if (turn_ == 0 || raw_ <= 0)
            return;
        state_.counters["sweeplet_us"] = ours_ / double(turn_) * 1e6;
        state_.counters["raw_qt_us"] = raw_ / double(turn_) * 1e6;
        state_.counters["ratio"] = ours_ / raw_;
    }

private:
    template <class Work> static double Time(Work& work, double& total) {
        const auto from = Clock::now();
        work();
        const double seconds = Seconds(from, Clock::now());
        total += seconds;
        return seconds;
    }

    benchmark::State& state_;
    long turn_ = 0;
    double ours_ = 0;
    double raw_ = 0;
};

// The window is torn down outside the timed part.
void Load(benchmark::State& state) {
    const Assets& files = Files();
    std::unique_ptr<TForm1> form;
    std::unique_ptr<RawWindow> raw;
    Turns turns(state);
    for (auto _ : state) {
        form.reset();
        raw.reset();
        turns.Iterate([&] { form = std::make_unique<TForm1>(); },
                      [&] { raw = std::make_unique<RawWindow>(files); });
    }
}

// The picture blocks of the definition, one for each distinct picture, as the reader decodes them.
std::vector<QByteArray> PictureBlocks() {
    std::vector<QByteArray> blocks;
    for (const ObjectDefinition& child : ParseFormDefinition(Definition()).children)
        for (const PropertyDefinition& property : child.properties)
            if (const auto* bytes = std::get_if<Bytes>(&property.value)) {
                const QByteArray block(reinterpret_cast<const char*>(bytes->data()),
                                       qsizetype(bytes->size()));
                if (std::find(blocks.begin(), blocks.end(), block) == blocks.end())
                    blocks.push_back(block);
            }
    return blocks;
}

void Decode(benchmark::State& state) {
    const Assets& files = Files();
    const std::vector<QByteArray> blocks = PictureBlocks();
    if (blocks.size() != 3)
        state.SkipWithError("the definition does not hold three distinct pictures");
    Turns turns(state);
    for (auto _ : state)
        turns.Iterate(
            [&] {
                for (const QByteArray& block : blocks)
                    benchmark::DoNotOptimize(DecodePictureData(block, nullptr).constBits());
            },
            [&] {
                for (const QByteArray* file : {&files.room, &files.vacuum, &files.rubbish})
                    benchmark::DoNotOptimize(QImage::fromData(*file).constBits());
            });
}

// The program's share of load that raw Qt has no part of: the resource read and its text parsed.
void Parse(benchmark::State& state) {
    for (auto _ : state) {
        const auto from = Clock::now();
        ObjectDefinition definition = ParseFormDefinition(Definition());
        const auto to = Clock::now();
        benchmark::DoNotOptimize(definition.children.data());
        state.SetIterationTime(Seconds(from, to));
    }
}

// Both windows shown at once; the set-up and its repaint are not timed.
struct ShownWindows {
    ShownWindows() : raw(Files()) {
        Show(form);
        Show(raw.window);
    }

    void SetUp() {
        ::SetUp(form);
        form.repaint();
        raw.SetUp();
        raw.window.repaint();
    }

    TForm1 form;
    RawWindow raw;
};

void Clean(benchmark::State& state) {
    ShownWindows windows;
    Turns turns(state);
    for (auto _ : state) {
        windows.SetUp();
        turns.Iterate(
            [&] {
                windows.form.Button1Click(nullptr);
                windows.form.repaint();
            },
            [&] {
                windows.raw.Clean();
                windows.raw.window.repaint();
            });
    }
    if (windows.form.Edit1->Text() != QStringLiteral("Clean-Left-Clean-"))
        state.SkipWithError("the cleaning run did not write Clean-Left-Clean-");
}

void Click(benchmark::State& state) {
    ShownWindows windows;
    RawWindow& raw = windows.raw;
    QObject::connect(raw.controls.clean, &QPushButton::clicked, &raw.window,
                     [&raw] { raw.Clean(); });
    Turns turns(state);
    for (auto _ : state) {
        windows.SetUp();
        turns.Iterate(
            [&] {
                QTest::mouseClick(windows.form.Button1, Qt::LeftButton);
                windows.form.repaint();
            },
            [&] {
                QTest::mouseClick(raw.controls.clean, Qt::LeftButton);
                raw.window.repaint();
            });
    }
    if (windows.form.Edit1->Text() != QStringLiteral("Clean-Left-Clean-") ||
        raw.controls.log->text() != QStringLiteral("Clean-Left-Clean-"))
        state.SkipWithError("a click did not run its cleaning");
}

// Prints as the console reporter does and keeps each benchmark's figures: the medians over its
// repetitions, or those of its one run.
class Reporter : public benchmark::ConsoleReporter {
public:
    using ConsoleReporter::ConsoleReporter;

    struct Figures {
        double microseconds = -1;
        double sweeplet = -1;
        double rawQt = -1;
        double ratio = -1;
    };

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            const std::string& name = run.run_name.function_name;
            if (!median && (run.run_type != Run::RT_Iteration || figures_.count(name)))
                continue;
            Figures& figures = figures_[name];
            figures.microseconds = run.GetAdjustedRealTime() *
                                   benchmark::GetTimeUnitMultiplier(benchmark::kMicrosecond) /
                                   benchmark::GetTimeUnitMultiplier(run.time_unit);
            const auto counter = [&run](const char* key) {
                const auto found = run.counters.find(key);
                return found == run.counters.end() ? -1.0 : double(found->second);
            };
            figures.sweeplet = counter("sweeplet_us");
            figures.rawQt = counter("raw_qt_us");
            figures.ratio = counter("ratio");
        }
    }

    Figures Of(const std::string& name) const {
        const auto found = figures_.find(name);
        return found == figures_.end() ? Figures{} : found->second;
    }

private:
    std::map<std::string, Figures> figures_;
};

} // namespace

int main(int argc, char** argv) {
    // The offscreen platform, and no D-Bus daemon started or waited for.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/sweeplet-bench");
    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());

    benchmark::Initialize(&argc, argv);
    QApplication application(argc, argv);

    const std::pair<const char*, void (*)(benchmark::State&)> benchmarks[] = {
        {"load", Load}, {"parse", Parse}, {"decode", Decode}, {"clean", Clean}, {"click", Click},
    };
    for (const auto& [name, function] : benchmarks)
        benchmark::RegisterBenchmark(name, function)
            ->UseManualTime()
            ->Unit(benchmark::kMicrosecond);

    Reporter reporter(isatty(STDOUT_FILENO) ? Reporter::OO_ColorTabular : Reporter::OO_Tabular);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    const std::pair<const char*, const char*> pairs[] = {
        {"load", "building the window"},
        {"decode", "decoding the three pictures"},
        {"clean", "cleaning run and repaint"},
        {"click", "click on clean and repaint"},
    };
    std::printf("\n%-30s %14s %14s %8s\n", "medians", "sweeplet (us)", "raw Qt (us)", "ratio");
    for (const auto& [name, what] : pairs) {
        const Reporter::Figures figures = reporter.Of(name);
        if (figures.ratio > 0)
            std::printf("%-30s %14.1f %14.1f %7.2fx\n", what, figures.sweeplet, figures.rawQt,
                        figures.ratio);
    }
    const Reporter::Figures parse = reporter.Of("parse");
    if (parse.microseconds >= 0)
        std::printf("%-30s %14.1f\n", "of which reading the definition", parse.microseconds);

    // What the figures are held to; a figure outside its bound is reported, never failed on.
    const auto verdict = [](bool holds) { return holds ? "holds" : "does not hold"; };
    const Reporter::Figures load = reporter.Of("load");
    const Reporter::Figures click = reporter.Of("click");
    std::printf("\n");
    if (load.sweeplet >= 0)
        std::printf("target: window built, definition read and pictures decoded, under 1 ms: "
                    "%.0f us, %s\n",
                    load.sweeplet, verdict(load.sweeplet < 1000));
    if (click.ratio > 0)
        std::printf("target: click on clean with its repaint at most 1.10x raw Qt: %.2fx, %s\n",
                    click.ratio, verdict(click.ratio <= 1.10));
    return 0;
}
