// Whether a document's pages use colour, found by the PostScript processor:
// it renders the pages at a low resolution into a pipe, and they are looked
// at as they come, pixel by pixel, until the first page in colour (the
// processor is ended there) or the document's end.
//
// A pixel counts as colour when its red, green and blue differ: grey given
// as RGB (0.5 0.5 0.5 setrgbcolor), which the processor's ink-coverage
// devices report as cyan, magenta and yellow ink, stays grey.
#pragma once

#include <zentcore/render.h>
#include <zplatform/thread.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

namespace zentcore {

enum class PageColours {
    Grey,      // every page rendered, none in colour
    Colour,    // a page in colour
    Unknown,   // no answer: no processor, an error in the document, a limit or the time was reached
};

struct ColourDetectionRequest {
    std::string processor;   // the processor's path
    std::string input;       // the PostScript file
    int pages = 0;           // the job's pages: no page past them is looked at (all of kMaxRenderPages for 0)
    ProcessorLimits limits;  // memory and processor time, as for any rendering
    // Wall-clock bound of the whole run; the processor is ended there.
    std::chrono::milliseconds timeLimit{std::chrono::seconds(kDefaultProcessorSeconds)};
};

// Resolution of the pages looked at: a five-point letter or a hairline in
// colour still leaves coloured pixels, and an A4 page is 55,000 pixels.
inline constexpr int kColourDetectionDpi = 24;

// Runs the processor (on the calling thread) under the request's limits with
// -dSAFER, a temporary directory in which nothing can be made and its own
// output alone on the pipe (what the document prints goes elsewhere), so a
// document can neither write files nor feed the answer. stop is looked at
// before the processor starts and every few milliseconds while it runs; when
// it holds, the processor is ended and the answer is Unknown.
PageColours DetectPageColours(const ColourDetectionRequest& request, const std::function<bool()>& stop = {});

// The processor a background detection runs: PSProcessor where it names a
// file, else the one the locator proposes where it is there; nullopt
// otherwise (nobody is asked: no window waits for it).
std::optional<std::string> DetectionProcessor();

// DetectPageColours on a thread of its own, for a job's data file: it starts
// at once, waits its turn with the job's other background work (packing) and
// runs the processor at a background priority. Destroying it ends the
// processor.
class ColourDetection : public platform::Thread {
public:
    ColourDetection(std::string dataFile, int pages);
    ~ColourDetection() override;

    // The answer once the thread has ended; Unknown before.
    PageColours result() const { return result_.load(); }
    bool finished() const { return finished_.load(); }
    // How many exist in the process, waiting, running or ended.
    static int existing();

protected:
    void execute() override;

private:
    const std::string dataFile_;
    const int pages_;
    std::atomic<PageColours> result_{PageColours::Unknown};
    std::atomic<bool> finished_{false};
};

}  // namespace zentcore
