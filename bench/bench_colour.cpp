// Finding whether a job's pages use colour: its cost on text and vector jobs
// of 5, 120 and 1000 pages, with colour on page 1, on the last page only, or
// nowhere, against the processor only interpreting the same document
// (-sDEVICE=nullpage: what any detection by the processor costs at least),
// measured in the same run. And what it adds to taking a job in on the
// window's thread, where it must not delay the wizard: the job's read with
// the detection started, against the same job whose colour the user chose
// (nothing to find out).
#include <zcodec/handoff.h>
#include <zentcore/colourdetection.h>
#include <zentcore/jobfiles.h>
#include <zplatform/childprocess.h>
#include <zentcore/settings.h>
#include <zplatform/registry.h>
#include <zplatform/system.h>

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <tuple>

namespace {

constexpr const char* kProcessor = "/usr/bin/gs";

enum Kind { kText, kVector };
enum Where { kNowhere, kFirstPage, kLastPage };

// A page of running text (60 lines) or of 300 curves and a filled box, in
// black or grey; the page given gets its marks in colour.
std::string document(Kind kind, int pages, Where where) {
    const int colourPage = where == kFirstPage ? 1 : where == kLastPage ? pages : 0;
    std::string ps = "%!PS-Adobe-3.0\n%%Pages: " + std::to_string(pages) +
                     "\n%%EndComments\n/F /Times-Roman findfont 10 scalefont def\n";
    unsigned x = 12345;
    auto next = [&x](unsigned bound) {
        x = x * 1103515245u + 12345u;
        return (x >> 8) % bound;
    };
    static const char* const words[] = {"lorem", "ipsum", "dolor", "sit", "amet", "consectetur", "adipiscing",
                                        "elit", "sed", "do", "eiusmod", "tempor", "incididunt", "labore"};
    for (int p = 1; p <= pages; ++p) {
        ps += "%%Page: " + std::to_string(p) + " " + std::to_string(p) + "\n";
        const bool colour = p == colourPage;
        if (kind == kText) {
            ps += colour ? "F setfont 0.8 0 0 setrgbcolor\n" : "F setfont 0 setgray\n";
            for (int line = 0; line < 60; ++line) {
                std::string text;
                for (int w = 0; w < 14; ++w) text += std::string(w ? " " : "") + words[next(14)];
                ps += "72 " + std::to_string(760 - line * 11) + " moveto (" + text + ") show\n";
            }
        } else {
            ps += colour ? "0 0 1 setrgbcolor\n" : "0.5 0.5 0.5 setrgbcolor\n";
            for (int c = 0; c < 300; ++c) {
                ps += "newpath";
                for (int i = 0; i < 8; ++i) ps += " " + std::to_string(20 + next(570));
                ps += " 6 -2 roll moveto curveto stroke\n";
            }
            ps += "0.2 setgray 100 100 " + std::to_string(10 + next(290)) + " " + std::to_string(10 + next(290)) +
                  " rectfill\n";
        }
        ps += "showpage\n";
    }
    return ps + "%%EOF\n";
}

// A private directory for the run, with its own machine settings, removed
// at the end.
class BenchDir {
public:
    BenchDir() {
        std::string base = platform::tempDirectory() + "/zentrope-bench-colour-XXXXXX";
        if (!::mkdtemp(base.data())) throw std::runtime_error("mkdtemp failed");
        root_ = base;
        ::setenv("ZENTROPE_MACHINE_REGISTRY", (root_ + "/machine.reg").c_str(), 1);
        std::filesystem::create_directories(jobs());
        auto key = platform::RegKey::openOrCreate(platform::Hive::LocalMachine, zentcore::kClientKey);
        if (!key || !key->writeString("FirstTempDir", jobs())) throw std::runtime_error("cannot set FirstTempDir");
    }
    ~BenchDir() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    std::string file(const std::string& name) const { return root_ + "/" + name; }
    std::string jobs() const { return root_ + "/jobs"; }

private:
    std::string root_;
};

BenchDir& benchDir() {
    static BenchDir dir;
    return dir;
}

// The documents, written once per process.
const std::string& documentFile(Kind kind, int pages, Where where) {
    static std::map<std::tuple<int, int, int>, std::string> files;
    auto& file = files[{kind, pages, where}];
    if (file.empty()) {
        file = benchDir().file(std::string(kind == kText ? "text" : "vector") + std::to_string(pages) + "_" +
                               std::to_string(where) + ".ps");
        std::ofstream(file) << document(kind, pages, where);
    }
    return file;
}

bool processorThere(benchmark::State& state) {
    if (::access(kProcessor, X_OK) == 0) return true;
    state.SkipWithError("no processor at /usr/bin/gs");
    return false;
}

void labelDocument(benchmark::State& state, Kind kind, int pages, Where where) {
    static const char* const whereText[] = {"grey", "colour on page 1", "colour on the last page"};
    state.SetLabel(std::string(kind == kText ? "text" : "vector") + ", " + std::to_string(pages) + " pages, " +
                   whereText[where]);
}

void BM_Detection(benchmark::State& state) {
    const auto kind = Kind(state.range(0));
    const int pages = int(state.range(1));
    const auto where = Where(state.range(2));
    if (!processorThere(state)) return;
    zentcore::ColourDetectionRequest request;
    request.processor = kProcessor;
    request.input = documentFile(kind, pages, where);
    request.pages = pages;
    const auto expected = where == kNowhere ? zentcore::PageColours::Grey : zentcore::PageColours::Colour;
    for (auto _ : state)
        if (zentcore::DetectPageColours(request) != expected) state.SkipWithError("wrong answer");
    labelDocument(state, kind, pages, where);
}

// Baseline: the processor interpreting the whole document without a page
// image (what the detection of a grey document costs at the least).
void BM_ProcessorInterpretsAlone(benchmark::State& state) {
    const auto kind = Kind(state.range(0));
    const int pages = int(state.range(1));
    if (!processorThere(state)) return;
    const std::string& input = documentFile(kind, pages, kNowhere);
    for (auto _ : state) {
        platform::ChildProcess gs;
        if (gs.start({kProcessor, "-q", "-dSAFER", "-dNOPAUSE", "-dBATCH", "-sDEVICE=nullpage", "-f", input}) != 0 ||
            gs.wait() != 0 || gs.exitCode() != 0)
            state.SkipWithError("the processor failed");
    }
    labelDocument(state, kind, pages, kNowhere);
}

void documentArgs(benchmark::internal::Benchmark* b, bool everyPlace) {
    for (int kind : {kText, kVector})
        for (int pages : {5, 120, 1000})
            for (int where : {kNowhere, kFirstPage, kLastPage})
                if (everyPlace || where == kNowhere) b->Args({kind, pages, where});
}

BENCHMARK(BM_Detection)
    ->Apply([](auto* b) { documentArgs(b, true); })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_ProcessorInterpretsAlone)
    ->Apply([](auto* b) { documentArgs(b, false); })
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// Taking a job in on the window's thread, as the notification of a new job
// does (ReadJobDescription with its background work started), for a
// 1000-page job; range(0) 1: its colour is to be found out, 0: the user
// chose it. Only the read is timed; the record (and its threads) goes
// untimed.
void BM_TakeJobIn(benchmark::State& state) {
    const bool detect = state.range(0) != 0;
    const std::string jobs = benchDir().jobs();
    encdec::ZTP_JOBDATA data;
    data.Pages = 1000;
    data.Color = 1;
    encdec::JobChoices choices;
    choices.colourChosen = !detect;
    std::string note, base;
    if (!encdec::SubmitFileToDirectory(documentFile(kText, 1000, kLastPage), data, jobs, note, base, choices)) {
        state.SkipWithError("no hand-off");
        return;
    }
    for (auto _ : state) {
        auto job = std::make_unique<zentcore::TQueuedJob>();
        job->BaseName = base;
        if (!zentcore::ReadJobDescription(*job, jobs, -1, true) || (job->ColourThread != nullptr) != detect)
            state.SkipWithError("not taken in as it should be");
        state.PauseTiming();
        job.reset();
        std::remove((jobs + "/" + base + ".gz").c_str());
        state.ResumeTiming();
    }
    state.SetLabel(detect ? "colour to be found out" : "colour chosen by the user (baseline)");
    zentcore::TQueuedJob done;
    done.BaseName = base;
    zentcore::DeleteJobFiles(done, jobs);
}
BENCHMARK(BM_TakeJobIn)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond)->UseRealTime()->Iterations(200);

}  // namespace

BENCHMARK_MAIN();
