// Job compressions take turns (background_turns.h): a scan of 999 jobs must
// not run 999 gzip -9 at once.
#include "jobfiles_compression.h"

#include "background_turns.h"

namespace zentcore::detail {

namespace {

class GatedCompression final : public encdec::EncCmpThread {
public:
    GatedCompression(const std::string& in, const std::string& out, std::int64_t inBytes)
        : EncCmpThread(true, encdec::ttCompress, in, out) {
        SetJobFileRules(inBytes);
        resume();
    }

    ~GatedCompression() override {
        terminate();
        WakeFromTurn(BackgroundWork::Packing, *this);
        waitFor();
    }

protected:
    void execute() override {
        // Stopped before its turn: the conversion sees the flag at once,
        // records why it did not finish and writes nothing.
        if (!RunInTurn(BackgroundWork::Packing, *this, [this] { EncCmpThread::execute(); })) EncCmpThread::execute();
    }
};

}  // namespace

std::unique_ptr<encdec::EncCmpThread> StartJobCompression(const std::string& dataFile, const std::string& packedFile,
                                                          std::int64_t dataBytes) {
    auto thread = std::make_unique<GatedCompression>(dataFile, packedFile, dataBytes);
    // A thread the system could not start is recorded, not thrown.
    if (thread->fatalException()) return nullptr;
    return thread;
}

}  // namespace zentcore::detail
