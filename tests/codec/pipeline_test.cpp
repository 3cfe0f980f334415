/*
 * Exercises the packing thread (EncCmpThread) and the unpacking thread (DecUncmpThread) across
 * every transport type and every way of handing them input and output: files, memory streams,
 * mixes of the two, and the same stream or file used for both ends. Each conversion goes through
 * convert(), which lays the input down as in.bin in a work directory, builds the worker, waits for
 * it and collects its result into an Outcome. Cases are checked against the system gzip program
 * and the cipher step's own stream and buffer functions. After a conversion, no temporary file may
 * remain in TMPDIR and no ".part" file in the work directory.
 */
#include <zcodec/cipher.h>
#include <zcodec/gzipwriter.h>
#include <zcodec/pipeline.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sample_jobs.h"
#include "test_env.h"

namespace {

namespace fs = std::filesystem;
using namespace encdec;

MemoryStream memoryOf(const std::string& s) { return MemoryStream(std::vector<std::uint8_t>(s.begin(), s.end())); }

// Rewinds first, so the whole stream is returned whatever its position; the string is sized from
// the stream's size, so a stream longer than a conversion's result comes back whole.
std::string contentOf(Stream& s) {
    s.rewind();
    std::string out(std::size_t(s.size()), '\0');
    s.readExactly(out.data(), out.size());
    return out;
}

std::optional<std::string> decipher(const std::string& block) {
    MemoryStream in = memoryOf(block), out;
    // A failed decryption gives nullopt, so comparing it with the expected text fails visibly
    // instead of aborting the test.
    if (!DecUncmpThread::DecryptStream(&in, &out)) return std::nullopt;
    return contentOf(out);
}

std::string gunzipWithTheProgram(const std::string& gz) {
    // The system gzip is an independent check on the output. EXPECT rather than ASSERT lets the
    // caller still compare whatever came out.
    const auto r = testenv::run({"gzip", "-dc"}, gz);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return r.out;
}

std::string gzipWithTheProgram(const std::string& data) {
    const auto r = testenv::run({"gzip", "-9", "-c"}, data);
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return r.out;
}

std::vector<std::string> filesIn(const std::string& dir) {
    std::vector<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.push_back(e.path().filename().string());
    // Sorted so that listings compare independently of directory order.
    std::sort(names.begin(), names.end());
    return names;
}

// The extensions of the files created in a directory while it lives.
class CreatedFiles {
public:
    // IN_NONBLOCK makes read() in extensions() return -1 once the event queue is empty, which ends
    // its loop instead of blocking. The watch must exist before the conversion starts, or its
    // creations go unseen.
    explicit CreatedFiles(const std::string& dir) : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        if (fd_ < 0 || inotify_add_watch(fd_, dir.c_str(), IN_CREATE) < 0) ADD_FAILURE() << "inotify on " << dir;
    }
    ~CreatedFiles() { close(fd_); }
    std::vector<std::string> extensions() {
        // Aligned for inotify_event so the records can be read in place through the cast below.
        alignas(inotify_event) char buf[8192];
        ssize_t n;
        while ((n = read(fd_, buf, sizeof buf)) > 0) {
            for (char* p = buf; p < buf + n;) {
                auto* e = reinterpret_cast<inotify_event*>(p);
                const std::string name = e->len ? e->name : "";
                // With no dot, rfind gives npos and npos + 1 wraps to 0, so the whole name is
                // kept; an event without a name adds an empty string.
                seen_.push_back(name.substr(name.rfind('.') + 1));
                // Each record is a fixed header followed by e->len bytes of name, so this steps to
                // the next record in the buffer.
                p += sizeof(inotify_event) + e->len;
            }
        }
        // seen_ keeps growing across calls; sorting lets it be compared with an expected list in
        // any order.
        std::sort(seen_.begin(), seen_.end());
        return seen_;
    }

private:
    int fd_;
    std::vector<std::string> seen_;
};

// How input and output are handed to a conversion.
enum class Form { Files, Streams, FileToStream, StreamToFile, SameStream, SameFileStream, SameFile };

const char* formName(Form f) {
    switch (f) {
    case Form::Files: return "Files";
    case Form::Streams: return "Streams";
    case Form::FileToStream: return "FileToStream";
    case Form::StreamToFile: return "StreamToFile";
    case Form::SameStream: return "SameStream";
    case Form::SameFileStream: return "SameFileStream";
    case Form::SameFile: return "SameFile";
    }
    return "?";
}

// Round trips index this by a form's position, so the entries must stay in enumeration order.
constexpr std::array kForms = {Form::Files,      Form::Streams,        Form::FileToStream, Form::StreamToFile,
                               Form::SameStream, Form::SameFileStream, Form::SameFile};

// The outcome of one conversion: whether it succeeded, the output size it reported, its error
// text, and everything found at the output afterwards.
struct Outcome {
    bool ok = false;
    std::int64_t size = 0;
    std::string output;   // the whole output file or stream
    std::string error;
    // Only the first size bytes are the result; in the same-stream forms the stream can be longer
    // than that.
    std::string result() const { return output.substr(0, std::size_t(size)); }
};

// Runs one conversion in a work directory; the output file, if any, is
// "out.bin" and exists beforehand only when the test put it there.
template <class Worker>
Outcome convert(TransportType type, Form form, const std::string& input, const std::string& workDir) {
    // in.bin is always written, even for stream forms, because FileToStream, SameFile and
    // SameFileStream read it.
    const std::string in = workDir + "/in.bin", out = workDir + "/out.bin";
    testenv::writeFile(in, input);
    MemoryStream inMem = memoryOf(input), outMem;
    std::unique_ptr<Worker> w;
    std::unique_ptr<FileStream> shared;
    switch (form) {
    // A first argument of false lets the worker start at once; the job-file tests pass true and
    // must call resume().
    case Form::Files: w = std::make_unique<Worker>(false, type, in, out); break;
    case Form::Streams: w = std::make_unique<Worker>(false, type, &inMem, &outMem); break;
    case Form::FileToStream: w = std::make_unique<Worker>(false, type, in, &outMem); break;
    case Form::StreamToFile: w = std::make_unique<Worker>(false, type, &inMem, out); break;
    case Form::SameStream: w = std::make_unique<Worker>(false, type, &inMem, &inMem); break;
    case Form::SameFileStream:
        shared = std::make_unique<FileStream>(in, FileStream::Mode::ReadWrite);
        shared->seek(shared->size());   // the thread must rewind it
        w = std::make_unique<Worker>(false, type, shared.get(), shared.get());
        break;
    case Form::SameFile: w = std::make_unique<Worker>(false, type, in, in); break;
    }
    w->WaitFor();
    // Read only after WaitFor, when the thread has finished and its results are settled.
    Outcome o{w->IsSuccessful(), w->GetOutputSize(), {}, w->GetErrorText()};
    EXPECT_TRUE(w->IsFinished());
    // The error text must be empty exactly when the conversion succeeded.
    EXPECT_EQ(o.error.empty(), o.ok) << o.error;
    switch (form) {
    case Form::Files:
    case Form::StreamToFile:
        // A failed conversion may leave no output file, and output then stays empty.
        if (fs::exists(out)) o.output = testenv::readFile(out);
        break;
    case Form::Streams:
    case Form::FileToStream: o.output = contentOf(outMem); break;
    case Form::SameStream: o.output = contentOf(inMem); break;
    // contentOf rewinds the shared stream, which the thread left positioned at the end of its
    // writing.
    case Form::SameFileStream: o.output = contentOf(*shared); break;
    case Form::SameFile: o.output = testenv::readFile(in); break;
    }
    return o;
}

class PipelineTest : public ::testing::Test {
protected:
    PipelineTest() { fs::create_directories(work); }

    // Nothing of a conversion may stay behind: no temporary files, no
    // half-written outputs beside the real ones.
    void expectNoLeftovers() {
        // Any temporary file a conversion made in TMPDIR must be gone once it returns.
        EXPECT_THAT(filesIn(tmpDir), ::testing::IsEmpty());
        for (const auto& name : filesIn(work)) EXPECT_THAT(name, ::testing::Not(::testing::EndsWith(".part")));
    }
    void clearWork() {
        // Emptied between conversions, so out.bin exists only when a test planted it, as convert()
        // requires.
        fs::remove_all(work);
        fs::create_directories(work);
    }

    testenv::IsolatedMachine machine;
    std::string tmpDir = std::getenv("TMPDIR");
    std::string work = machine.dir().file("work");
};

// ---- Round trips over every type and form ---------------------------------

struct RoundTripCase {
    TransportType type;
    Form packForm;
};

// Lets gtest print a failing parameter readably.
void PrintTo(const RoundTripCase& c, std::ostream* os) {
    *os << "type " << int(c.type) << ", " << formName(c.packForm);
}

class RoundTrip : public PipelineTest, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(RoundTrip, PacksToTheWireFormAndUnpacksBack) {
    const auto [type, packForm] = GetParam();
    // Unpack with another form than the pack, so forms meet in mixed pairs.
    const Form unpackForm = kForms[(std::size_t(packForm) + 3) % kForms.size()];
    // Around the in-memory limit, and whole blocks of 2048 (an empty final block).
    for (std::size_t size : {0, 1, 2048 * 3, 300000, 300001, 2048 * 147}) {
        SCOPED_TRACE("size " + std::to_string(size));
        const std::string input = testenv::postScriptOfSize(size, unsigned(size));
        // Each size starts in an empty work directory, so nothing from the previous size is
        // mistaken for output.
        clearWork();
        const Outcome packed = convert<EncCmpThread>(type, packForm, input, work);
        ASSERT_TRUE(packed.ok) << packed.error;
        expectNoLeftovers();
        // Every other form must leave output exactly as long as the reported size.
        if (packForm == Form::SameStream || packForm == Form::SameFileStream)
            EXPECT_GE(std::int64_t(packed.output.size()), packed.size) << "the result leads the stream";
        else
            EXPECT_EQ(std::int64_t(packed.output.size()), packed.size);
        const std::string wire = packed.result();

        switch (type) {
        case ttNone:
        // These two types send the data as it is when packing.
        case ttDecompressOnly: EXPECT_EQ(wire, input) << "sent as it is"; break;
        case ttEncrypt:
        case ttEncryptDecompress:
            // Enciphering adds exactly 258 bytes to the body, and the block must begin with 1 and
            // end with 0.
            ASSERT_EQ(wire.size(), size + 258);
            EXPECT_EQ(wire.front(), 1);
            EXPECT_EQ(wire.back(), 0);
            EXPECT_EQ(decipher(wire), input);
            break;
        case ttCompress:
            ASSERT_GE(wire.size(), 18u);
            EXPECT_EQ(wire.substr(0, 2), "\x1f\x8b");
            EXPECT_EQ(wire[8], 2) << "the header marks the strongest compression";
            EXPECT_EQ(gunzipWithTheProgram(wire), input);
            break;
        case ttCompressEncrypt: {
            // A gzip file enciphered with a 256-byte key: 258 bytes more than type 2 makes.
            clearWork();
            const Outcome gz = convert<EncCmpThread>(ttCompress, Form::Streams, input, work);
            ASSERT_TRUE(gz.ok);
            EXPECT_EQ(wire.size(), gz.result().size() + 258);
            EXPECT_EQ(decipher(wire), gz.result());
            break;
        }
        }

        clearWork();
        // The wire data goes back through the same type, unpacked with the other form chosen
        // above.
        const Outcome unpacked = convert<DecUncmpThread>(type, unpackForm, wire, work);
        ASSERT_TRUE(unpacked.ok) << unpacked.error;
        // The reported size must be the original length, not the length of the wire data.
        EXPECT_EQ(unpacked.size, std::int64_t(size));
        EXPECT_TRUE(unpacked.result() == input) << "round trip through " << formName(unpackForm);
        expectNoLeftovers();
    }
}

std::vector<RoundTripCase> allRoundTrips() {
    std::vector<RoundTripCase> cases;
    // Types 0 to 5 over all seven forms: 42 cases.
    for (int t = 0; t <= 5; ++t)
        for (Form f : kForms) cases.push_back({TransportType(t), f});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(TypesAndForms, RoundTrip, ::testing::ValuesIn(allRoundTrips()), [](const auto& info) {
    // Gives names such as "Type3_SameFile".
    return "Type" + std::to_string(int(info.param.type)) + "_" + formName(info.param.packForm);
});

// ---- Particular behaviours ------------------------------------------------

TEST_F(PipelineTest, TypeZeroOnTheSameStreamOrFileLeavesItAlone) {
    // ttNone must neither change the shared stream or file nor report a size other than the
    // input's 5000 bytes.
    const std::string input = testenv::postScriptOfSize(5000);
    for (Form form : {Form::SameStream, Form::SameFileStream, Form::SameFile}) {
        SCOPED_TRACE(formName(form));
        for (bool unpack : {false, true}) {
            // No clearWork between runs: these forms only read and write in.bin, which convert()
            // rewrites each time.
            const Outcome o = unpack ? convert<DecUncmpThread>(ttNone, form, input, work)
                                     : convert<EncCmpThread>(ttNone, form, input, work);
            EXPECT_TRUE(o.ok);
            EXPECT_EQ(o.size, 5000);
            EXPECT_EQ(o.output, input);
        }
    }
    expectNoLeftovers();
}

TEST_F(PipelineTest, SameStreamKeepsItsLengthWhenTheResultIsShorter) {
    const std::string input = testenv::postScriptOfSize(1000);
    const Outcome enc = convert<EncCmpThread>(ttEncrypt, Form::Streams, input, work);
    ASSERT_TRUE(enc.ok);
    // The enciphered 1000 bytes arrive as 1258; decrypting into the same stream writes 1000 bytes
    // over its front and leaves the remaining 258 in place.
    const Outcome dec = convert<DecUncmpThread>(ttEncrypt, Form::SameStream, enc.output, work);
    ASSERT_TRUE(dec.ok);
    EXPECT_EQ(dec.size, 1000);
    EXPECT_EQ(dec.output.size(), 1258u) << "the stream is not shortened";
    EXPECT_EQ(dec.result(), input);
}

TEST_F(PipelineTest, NonGzipDataPassesThroughDecompression) {
    const std::string plain = testenv::postScriptOfSize(70000);
    for (TransportType type : {ttCompress, ttDecompressOnly}) {
        // Unpacking with a decompressing type passes input that is not gzip through untouched, at
        // its full 70000 bytes.
        const Outcome o = convert<DecUncmpThread>(type, Form::Streams, plain, work);
        ASSERT_TRUE(o.ok) << o.error;
        EXPECT_EQ(o.output, plain);
        EXPECT_EQ(o.size, 70000);
    }
    expectNoLeftovers();
}

TEST_F(PipelineTest, TypeFourUnpackDecompressesWithoutDeciphering) {
    const std::string input = testenv::postScriptOfSize(123456);
    // The input is gzipped by the system program, so unpacking must accept gzip output that the
    // pipeline did not produce.
    const Outcome o = convert<DecUncmpThread>(ttDecompressOnly, Form::Files, gzipWithTheProgram(input), work);
    ASSERT_TRUE(o.ok) << o.error;
    EXPECT_TRUE(o.output == input);
}

// Enciphering 300000 bytes stays in memory, and one byte more takes a temporary file ending "enc"
// or "dec". The gzip steps always use a temporary file ending "gz". Packing with ttDecompressOnly,
// or unpacking ttNone even at 400000 bytes, makes none.
TEST_F(PipelineTest, CipherTargetIsMemoryUpToTheLimitAndATempFileBeyond) {
    struct Case {
        bool unpack;
        TransportType type;
        std::size_t size;
        std::vector<std::string> created;
    } cases[] = {
        {false, ttEncrypt, 300000, {}},
        {false, ttEncrypt, 300001, {"enc"}},
        {true, ttEncrypt, 300000, {}},
        {true, ttEncrypt, 300001, {"dec"}},
        {false, ttCompress, 1000, {"gz"}},
        {false, ttCompressEncrypt, 1000, {"gz"}},
        {true, ttDecompressOnly, 1000, {"gz"}},
        {false, ttDecompressOnly, 1000, {}},
        {true, ttNone, 400000, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE((c.unpack ? "unpack type " : "pack type ") + std::to_string(int(c.type)) + " of " +
                     std::to_string(c.size));
        std::string input = testenv::postScriptOfSize(c.size);
        // Gives the unpack input the same first and last bytes that the round trip checks for a
        // block with a 256-byte key, so it is accepted as a block of the 300000/300001 sizes.
        if (c.unpack && c.type == ttEncrypt) input[0] = 1, input.back() = 0;   // a block with a 256-byte key
        CreatedFiles created(tmpDir);
        const Outcome o = c.unpack ? convert<DecUncmpThread>(c.type, Form::Streams, input, work)
                                   : convert<EncCmpThread>(c.type, Form::Streams, input, work);
        EXPECT_TRUE(o.ok) << o.error;
        // Created files are compared by extension only, because the names vary; expectNoLeftovers
        // then shows they were removed again.
        EXPECT_EQ(created.extensions(), c.created);
        expectNoLeftovers();
    }
}

TEST_F(PipelineTest, FileOutputInPlaceKeepsTheFilesMode) {
    const std::string input = testenv::postScriptOfSize(40000);
    const std::string in = work + "/in.bin";
    // In place: the file becomes its packed form and keeps its permissions.
    testenv::writeFile(in, input);
    ASSERT_EQ(chmod(in.c_str(), 0640), 0);
    {
        // Packing in place with input and output both naming in.bin.
        EncCmpThread t(false, ttCompressEncrypt, in, in);
        t.WaitFor();
        ASSERT_TRUE(t.IsSuccessful()) << t.GetErrorText();
        // In place, the file is exactly as long as the result, unlike a shared stream, which keeps
        // its extra tail.
        EXPECT_EQ(std::int64_t(fs::file_size(in)), t.GetOutputSize());
    }
    struct stat st {};
    ASSERT_EQ(stat(in.c_str(), &st), 0);
    // Replacing the file must keep its 0640 mode.
    EXPECT_EQ(st.st_mode & 0777, 0640u);
    {
        DecUncmpThread t(false, ttCompressEncrypt, in, in);
        t.WaitFor();
        ASSERT_TRUE(t.IsSuccessful()) << t.GetErrorText();
    }
    EXPECT_TRUE(testenv::readFile(in) == input);
    expectNoLeftovers();
}

// An input that, each time the conversion reads it, looks at the partial
// output files in a directory: what anyone could open while they are written.
class PartialFileWatch : public MemoryStream {
public:
    PartialFileWatch(const std::string& data, std::string dir)
        : MemoryStream(std::vector<std::uint8_t>(data.begin(), data.end())), dir_(std::move(dir)) {}
    // Called on each read by the conversion, so every partial output present at that moment is
    // sampled. lstat keeps a link from being followed.
    std::size_t read(void* buffer, std::size_t n) override {
        for (const auto& e : fs::directory_iterator(dir_)) {
            struct stat st {};
            if (e.path().extension() == ".part" && lstat(e.path().c_str(), &st) == 0) {
                ++seen;
                // ORing the permission bits keeps any bit that any sample ever had, so a moment of
                // wider access is not lost.
                widestMode |= st.st_mode & 07777;
            }
        }
        return MemoryStream::read(buffer, n);
    }
    int seen = 0;
    mode_t widestMode = 0;

private:
    std::string dir_;
};

// The output replaces whatever is under its name, a planted link itself and
// never the file it names; while it is written it is its owner's alone, and
// only the finished file gets the mode others may read it by.
TEST_F(PipelineTest, FileOutputReplacesTheNameAndIsPrivateUntilComplete) {
    // The usual mode is then wider than 0600.
    const struct UmaskGuard {
        mode_t saved;
        // umask returns the previous mask, which is kept here and restored when the test ends, so
        // other tests see the mask unchanged.
        ~UmaskGuard() { umask(saved); }
    } guard{umask(022)};
    const std::string input = testenv::postScriptOfSize(40000);
    const std::string out = work + "/out.bin", victim = work + "/victim", nowhere = work + "/nowhere";
    const auto regularFile = [&](mode_t mode) {
        // mode is captured by value because the planter runs after regularFile has returned; the
        // same holds for target in linkTo.
        return [&, mode] {
            testenv::writeFile(out, "old");
            chmod(out.c_str(), mode);
        };
    };
    const auto linkTo = [&](const std::string& target) { return [&, target] { fs::create_symlink(target, out); }; };
    const struct {
        const char* name;
        bool jobFile;
        std::function<void()> plant;
        mode_t mode;
    } cases[] = {
        {"nothing", false, [] {}, 0644},
        {"a regular file of mode 0640", false, regularFile(0640), 0640},
        {"a link to another file", false, linkTo(victim), 0644},
        {"a dangling link", false, linkTo(nowhere), 0644},
        {"a job file over a regular file of mode 0644", true, regularFile(0644), 0600},
        {"a job file over a link", true, linkTo(victim), 0600},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        clearWork();
        testenv::writeFile(victim, "precious");
        chmod(victim.c_str(), 0604);
        c.plant();

        PartialFileWatch watch(input, work);
        // Created suspended so that the job file rules can be set before the thread runs; resume()
        // then starts it.
        EncCmpThread t(true, ttNone, &watch, out);
        if (c.jobFile) t.SetJobFileRules(-1);
        t.resume();
        t.WaitFor();
        ASSERT_TRUE(t.IsSuccessful()) << t.GetErrorText();
        EXPECT_GT(watch.seen, 0) << "the input was read while the output was being written";
        // At least one partial file was seen, and no bit beyond 0600 was ever set on any of them.
        EXPECT_EQ(watch.widestMode, 0600u);

        struct stat st {};
        // lstat, so a link left at the name would show as a link and fail the S_ISREG check.
        ASSERT_EQ(lstat(out.c_str(), &st), 0);
        EXPECT_TRUE(S_ISREG(st.st_mode));
        EXPECT_EQ(st.st_mode & 07777, c.mode);
        EXPECT_TRUE(testenv::readFile(out) == input);
        EXPECT_TRUE(testenv::readFile(victim) == "precious") << "written through the link";
        ASSERT_EQ(stat(victim.c_str(), &st), 0);
        EXPECT_EQ(st.st_mode & 07777, 0604u);
        // The dangling link's target must not have been created by writing through it.
        EXPECT_FALSE(fs::exists(fs::symlink_status(nowhere)));
        expectNoLeftovers();
    }
}

// Job files: no link is followed on either side, pipes are refused before
// they could block, and the input is read no further than its size at arrival.
TEST_F(PipelineTest, JobFileRulesFollowNoLinkAndReadNoMoreThanTheJobHad) {
    const std::string input = testenv::postScriptOfSize(40000);
    const std::string data = work + "/ztp_1.ztp", packed = work + "/ztp_1.gz", victim = work + "/victim";
    testenv::writeFile(data, input);
    testenv::writeFile(victim, "precious");
    // Each pack starts suspended, takes the size limit, and only then resumes.
    auto pack = [&](const std::string& in, std::int64_t limit) {
        EncCmpThread t(true, ttCompress, in, packed);
        t.SetJobFileRules(limit);
        t.resume();
        t.WaitFor();
        return t.IsSuccessful();
    };

    // The packed name is a link: the link itself is replaced.
    fs::create_symlink(victim, packed);
    ASSERT_TRUE(pack(data, std::int64_t(input.size())));
    EXPECT_FALSE(fs::is_symlink(packed));
    EXPECT_EQ(testenv::readFile(victim), "precious");
    EXPECT_TRUE(gunzipWithTheProgram(testenv::readFile(packed)) == input);
    struct stat st {};
    ASSERT_EQ(stat(packed.c_str(), &st), 0);
    // The finished packed job file has no group or other permission bits.
    EXPECT_EQ(st.st_mode & 077, 0u) << "readable by others";

    // Data that grew after its job arrived: only what it had is packed.
    ASSERT_TRUE(pack(data, 1000));
    EXPECT_TRUE(gunzipWithTheProgram(testenv::readFile(packed)) == input.substr(0, 1000));

    // Data that is a link, or a pipe nobody writes to, is refused at once.
    const std::string linked = work + "/ztp_2.ztp", pipe = work + "/ztp_3.ztp";
    fs::create_symlink(data, linked);
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    const auto start = std::chrono::steady_clock::now();
    // Both refusals must come quickly. Opening the FIFO to read would wait for a writer that never
    // comes, so staying under 5 seconds shows it was rejected first.
    EXPECT_FALSE(pack(linked, -1));
    EXPECT_FALSE(pack(pipe, -1));
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    // The failed packs left the earlier packed file untouched.
    EXPECT_TRUE(gunzipWithTheProgram(testenv::readFile(packed)) == input.substr(0, 1000)) << "left as it was";
}

// ---- Failures -------------------------------------------------------------

struct BadPayload {
    const char* name;
    TransportType type;
    // A maker rather than a value, so sample data is built only when a case runs.
    std::function<std::string()> make;
};

void PrintTo(const BadPayload& p, std::ostream* os) { *os << p.name; }

std::string flipped(std::string s, std::size_t at) {
    // XOR with a nonzero value always changes the byte; at() throws if the position lies outside
    // the string.
    s.at(at) ^= 0x55;
    return s;
}

std::string enciphered(const std::string& body) {
    MemoryStream in = memoryOf(body), out;
    // EncryptStream requires an empty output, which out is here.
    EXPECT_TRUE(EncCmpThread::EncryptStream(&in, &out));
    return contentOf(out);
}

const std::string& sampleGzip() {
    // Static, so the system gzip runs once and every case shares the result.
    static const std::string gz = gzipWithTheProgram(testenv::postScriptOfSize(200000));
    return gz;
}

// The writer's own form: several members, so that damage can sit in a later one.
const std::string& sampleMembers() {
    static const std::string gz = [] {
        const std::string plain = testenv::postScriptOfSize(200000);
        std::string out;
        auto append = [&](const std::uint8_t* data, std::size_t n) {
            out.append(reinterpret_cast<const char*>(data), n);
        };
        // The output sink appends each piece handed to it to out; finish() must be called to
        // complete the data.
        GzipWriter writer(append, 32 * 1024);
        writer.write(plain.data(), plain.size());
        writer.finish();
        return out;
    }();
    return gz;
}

class UnpackFailure : public PipelineTest, public ::testing::WithParamInterface<BadPayload> {};

TEST_P(UnpackFailure, FailsAndLeavesNothingBehind) {
    const std::string payload = GetParam().make();
    // Both files and streams are covered, plus the two forms where input and output coincide.
    for (Form form : {Form::Files, Form::Streams, Form::StreamToFile, Form::SameStream, Form::SameFile}) {
        SCOPED_TRACE(formName(form));
        clearWork();
        // An output file that exists must survive a failed conversion.
        if (form == Form::Files || form == Form::StreamToFile) testenv::writeFile(work + "/out.bin", "keep me");
        const Outcome o = convert<DecUncmpThread>(GetParam().type, form, payload, work);
        EXPECT_FALSE(o.ok);
        EXPECT_FALSE(o.error.empty());
        if (form == Form::Files || form == Form::StreamToFile) {
            // The planted output file still holds "keep me" after the failure.
            EXPECT_EQ(o.output, "keep me");
        }
        if (form == Form::SameFile) {
            EXPECT_TRUE(o.output == payload) << "the original file is intact";
        }
        expectNoLeftovers();
    }
}

// The truncations drop half the data, the last 4 bytes (gzip's stored length) or all but 12 bytes.
// CorruptChecksum flips a byte inside the trailer's CRC-32. The enciphered cases decipher
// correctly and then fail in gzip. BlockShorterThanItsKey is a 100-byte block with the same first
// and last bytes as a 256-byte-key block.
INSTANTIATE_TEST_SUITE_P(
    Payloads, UnpackFailure,
    ::testing::Values(
        BadPayload{"TruncatedGzip", ttCompress, [] { return sampleGzip().substr(0, sampleGzip().size() / 2); }},
        BadPayload{"TruncatedTrailer", ttDecompressOnly,
                   [] { return sampleGzip().substr(0, sampleGzip().size() - 4); }},
        BadPayload{"HeaderOnly", ttCompress, [] { return sampleGzip().substr(0, 12); }},
        BadPayload{"CorruptBody", ttCompress, [] { return flipped(sampleGzip(), sampleGzip().size() / 2); }},
        BadPayload{"CorruptChecksum", ttDecompressOnly, [] { return flipped(sampleGzip(), sampleGzip().size() - 6); }},
        BadPayload{"CorruptLaterMember", ttCompress,
                   [] { return flipped(sampleMembers(), sampleMembers().size() * 3 / 4); }},
        BadPayload{"TruncatedInLaterMember", ttCompress,
                   [] { return sampleMembers().substr(0, sampleMembers().size() - 100); }},
        BadPayload{"TruncatedGzipEnciphered", ttCompressEncrypt,
                   [] { return enciphered(sampleGzip().substr(0, sampleGzip().size() - 100)); }},
        BadPayload{"CorruptGzipEnciphered", ttEncryptDecompress,
                   [] { return enciphered(flipped(sampleGzip(), 5000)); }},
        BadPayload{"BlockShorterThanItsKey", ttEncrypt, [] { return "\x01" + std::string(98, 'x') + '\0'; }},
        BadPayload{"OneByteBlock", ttEncryptDecompress, [] { return std::string("\x01"); }},
        BadPayload{"EmptyBlock", ttEncrypt, [] { return std::string(); }},
        BadPayload{"ZeroKeyLength", ttCompressEncrypt, [] { return std::string(10, '\0'); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PipelineTest, UnusableArgumentsFail) {
    struct Case {
        const char* name;
        // Built lazily, so each failing construction happens inside the loop that checks it.
        std::function<std::unique_ptr<BaseThread>()> make;
    };
    const std::string in = work + "/in.bin";
    testenv::writeFile(in, "data");
    MemoryStream out;
    const Case cases[] = {
        {"missing input file", [&] { return std::make_unique<EncCmpThread>(false, ttCompress, work + "/none", &out); }},
        {"empty input name", [&] { return std::make_unique<DecUncmpThread>(false, ttNone, "", work + "/o"); }},
        {"empty output name", [&] { return std::make_unique<EncCmpThread>(false, ttCompress, &out, ""); }},
        {"output in a missing directory",
         [&] { return std::make_unique<EncCmpThread>(false, ttNone, in, work + "/no/such/out"); }},
        {"output is a directory", [&] { return std::make_unique<EncCmpThread>(false, ttCompress, in, work); }},
        {"null input stream", [&] { return std::make_unique<EncCmpThread>(false, ttEncrypt, nullptr, &out); }},
        {"null output stream", [&] { return std::make_unique<DecUncmpThread>(false, ttEncrypt, in, nullptr); }},
        {"unknown transport type",
         [&] { return std::make_unique<DecUncmpThread>(false, TransportType(7), in, &out); }},
    };
    for (const auto& c : cases) {
        auto t = c.make();
        // Even a worker that fails on its arguments must let WaitFor return and report itself
        // finished with an error.
        t->WaitFor();
        EXPECT_FALSE(t->IsSuccessful()) << c.name;
        EXPECT_TRUE(t->IsFinished()) << c.name;
        EXPECT_FALSE(t->GetErrorText().empty()) << c.name;
    }
    // The failing conversion with an empty input name must not have created its output file.
    EXPECT_FALSE(fs::exists(work + "/o"));
    expectNoLeftovers();
}

TEST_F(PipelineTest, TerminationRequestedBeforeTheStartStopsTheConversion) {
    const std::string input = testenv::postScriptOfSize(100000);
    for (TransportType type : {ttCompress, ttCompressEncrypt}) {
        MemoryStream in = memoryOf(input), out;
        EncCmpThread stopped(true, type, &in, &out);
        // Termination is requested while the thread is still suspended, before it has read
        // anything.
        stopped.terminate();
        stopped.resume();
        stopped.WaitFor();
        EXPECT_FALSE(stopped.IsSuccessful());

        MemoryStream packed;
        EncCmpThread resumed(true, type, &in, &packed);
        // Created with true, so the thread does nothing until resume() is called.
        EXPECT_FALSE(resumed.IsFinished()) << "a suspended thread waits for resume";
        resumed.resume();
        resumed.WaitFor();
        EXPECT_TRUE(resumed.IsSuccessful());
    }
    expectNoLeftovers();
}

TEST_F(PipelineTest, ConversionsRunSideBySide) {
    constexpr int kCount = 6;
    std::vector<std::string> inputs;
    // All the input streams exist before any thread takes a pointer to them, so no later push_back
    // can move them.
    std::vector<MemoryStream> ins, packed(kCount), unpacked(kCount);
    // Every input is above the 300000-byte in-memory limit, so concurrent conversions use
    // temporary files at the same time.
    for (int i = 0; i < kCount; ++i) inputs.push_back(testenv::postScriptOfSize(350000 + std::size_t(i) * 1000, unsigned(i)));
    for (const auto& s : inputs) ins.push_back(memoryOf(s));
    {
        std::vector<std::unique_ptr<EncCmpThread>> threads;
        for (int i = 0; i < kCount; ++i)
            threads.push_back(std::make_unique<EncCmpThread>(false, TransportType(1 + i % 5), &ins[i], &packed[i]));
        for (auto& t : threads) {
            t->WaitFor();
            EXPECT_TRUE(t->IsSuccessful()) << t->GetErrorText();
        }
    }
    {
        std::vector<std::unique_ptr<DecUncmpThread>> threads;
        for (int i = 0; i < kCount; ++i)
            threads.push_back(
                std::make_unique<DecUncmpThread>(false, TransportType(1 + i % 5), &packed[i], &unpacked[i]));
        for (auto& t : threads) {
            t->WaitFor();
            EXPECT_TRUE(t->IsSuccessful()) << t->GetErrorText();
        }
    }
    for (int i = 0; i < kCount; ++i) EXPECT_TRUE(contentOf(unpacked[i]) == inputs[i]) << i;
    expectNoLeftovers();
}

// ---- The cipher step on streams -------------------------------------------

TEST(CipherStep, RefusesMissingStreamsAndNonEmptyOutputs) {
    MemoryStream in = memoryOf("body"), full = memoryOf("x"), out;
    EXPECT_FALSE(EncCmpThread::EncryptStream(nullptr, &out));
    EXPECT_FALSE(EncCmpThread::EncryptStream(&in, nullptr));
    // An output stream that already holds data is refused, and its content is left as it was.
    EXPECT_FALSE(EncCmpThread::EncryptStream(&in, &full));
    EXPECT_FALSE(DecUncmpThread::DecryptStream(nullptr, &out));
    EXPECT_FALSE(DecUncmpThread::DecryptStream(&in, &full));
    EXPECT_EQ(contentOf(full), "x");
}

// The stream forms work in pieces; they must agree with the one-piece
// functions for every key length and for bodies across piece boundaries.
TEST(CipherStep, StreamFormsAgreeWithTheBufferForms) {
    for (int keyLength : {1, 2, 255, 256, 257, 4097, 65535}) {
        for (std::size_t size : {std::size_t(0), std::size_t(1), std::size_t(keyLength), std::size_t(262143),
                                 std::size_t(262144), std::size_t(600001)}) {
            SCOPED_TRACE("key " + std::to_string(keyLength) + ", body " + std::to_string(size));
            const std::string body = testenv::postScriptOfSize(size, unsigned(keyLength));
            Key a, b;
            const auto block =
                encrypt_buffer(body.size(), reinterpret_cast<const std::uint8_t*>(body.data()), keyLength, a, b);
            ASSERT_TRUE(block);
            EXPECT_EQ(decipher(std::string(block->begin(), block->end())), body);
        }
    }
    for (std::size_t size : {std::size_t(0), std::size_t(262144), std::size_t(262145)}) {
        const std::string body = testenv::postScriptOfSize(size);
        const std::string block = enciphered(body);
        // The stream form adds 258 bytes, as in the round trips; the one-piece decipher must undo
        // it.
        ASSERT_EQ(block.size(), size + 258);
        const auto plain = decrypt_buffer(block.size(), reinterpret_cast<const std::uint8_t*>(block.data()));
        ASSERT_TRUE(plain);
        EXPECT_TRUE(std::string(plain->begin(), plain->end()) == body);
    }
}

}  // namespace
