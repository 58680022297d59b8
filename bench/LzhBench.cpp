// Decoding and encoding speed of skin packages, file to file, for the engine's LZHUF coder and the
// reference model of the classic program. Prints MB/s of unpacked data; times nothing in tests.
//
//   lzh_bench PACKAGE [ITERATIONS]      decode PACKAGE to a scratch file, both decoders
//   lzh_bench --encode FILE [ITERATIONS] pack FILE in memory, both encoders (sizes too)
//   lzh_bench --make-sample PACKAGE     write the generated sample skin (about 711 KB) as a package
//   lzh_bench --decode-once PACKAGE OUT [--classic]
//                                       one file-to-file decode and exit, for timing whole processes
#include "skin/package/Lzh.h"
#include "skin/package/LzhEncoder.h"
#include "skin/package/SkinArchiveWriter.h"
#include "tests/skin/data/ClassicLzhuf.h"
#include "tests/skin/data/SampleSkin.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

using namespace veneer;

namespace {

// Sizes the buffer by seeking to the end of the file. A file that cannot be opened ends the whole
// process with exit code 1, so callers get no error to test for.
std::vector<std::uint8_t> ReadFile(const char* name) {
    std::FILE* file = std::fopen(name, "rb");
    if (!file) {
        std::fprintf(stderr, "lzh_bench: cannot open %s\n", name);
        std::exit(1);
    }
    std::fseek(file, 0, SEEK_END);
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::ftell(file)));
    std::rewind(file);
    // Cuts the buffer to the count fread delivered, so a short read leaves no zero bytes at the
    // end.
    bytes.resize(std::fread(bytes.data(), 1, bytes.size(), file));
    std::fclose(file);
    return bytes;
}

void WriteFile(const char* name, const std::vector<std::uint8_t>& bytes) {
    std::FILE* file = std::fopen(name, "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), file);
    std::fclose(file);
}

// The best of `iterations` runs, in seconds: the least disturbed by the other work of the machine.
double BestTime(int iterations, const std::function<void()>& run) {
    // Stands for "no run yet"; the first real time is smaller and replaces it.
    double best = 1e30;
    for (int i = 0; i < iterations; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run();
        best =
            std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    return best;
}

// Both speeds count unpacked bytes, with a megabyte as 1,000,000 bytes: 711,000 bytes in 0.01 s
// print as 71.1 MB/s and 10.00 ms.
void Report(const char* what, std::size_t bytes, double seconds) {
    std::printf("%-28s %8.1f MB/s  (%zu bytes in %.2f ms)\n", what, bytes / seconds / 1e6, bytes,
                seconds * 1e3);
}

// Both decoders write to one scratch file beside the package, and each timed run includes opening,
// reading, writing and closing, so the two times compare like with like. The exit code is 1 when
// the outputs differ.
int BenchDecode(const char* package, int iterations) {
    const std::string scratch = std::string(package) + ".bench-out";
    std::size_t unpacked = 0;
    const double classicTime = BestTime(iterations, [&] {
        std::FILE* in = std::fopen(package, "rb");
        std::FILE* out = std::fopen(scratch.c_str(), "wb");
        classic::FileIo io{in, out};
        classic::Lzhuf<classic::FileIo>(io).Decode();
        // Closing inside the timed run counts the flush of buffered output, as WriteFile does for
        // the other decoder.
        std::fclose(in);
        std::fclose(out);
    });
    // Has to be read now, because the runs below overwrite the scratch file.
    const std::vector<std::uint8_t> classicOutput = ReadFile(scratch.c_str());
    const double oursTime = BestTime(iterations, [&] {
        std::vector<std::uint8_t> output;
        TLZH().Decode(ReadFile(package), output);
        WriteFile(scratch.c_str(), output);
        // The output buffer ends with each run, so its size is carried out for the report.
        unpacked = output.size();
    });
    // Compares what the last TLZH run left on disk, so the writing is covered as well as the
    // decoding.
    const bool same = ReadFile(scratch.c_str()) == classicOutput;
    std::remove(scratch.c_str());
    Report("classic decoder (reference)", classicOutput.size(), classicTime);
    Report("TLZH", unpacked, oursTime);
    std::printf("outputs %s\n", same ? "identical" : "DIFFER");
    return same ? 0 : 1;
}

// The input is read once, outside the timing. Each run replaces the previous package, and the last
// one of each encoder supplies the size printed below.
int BenchEncode(const char* name, int iterations) {
    const std::vector<std::uint8_t> data = ReadFile(name);
    std::vector<std::uint8_t> classicPackage, ours;
    const double classicTime = BestTime(iterations, [&] { classicPackage = classic::Encode(data); });
    const double oursTime = BestTime(iterations, [&] { ours = TLzhEncoder().Encode(data); });
    Report("classic encoder (reference)", data.size(), classicTime);
    Report("TLzhEncoder", data.size(), oursTime);
    // A negative percentage means the engine's package is smaller: 198,000 bytes against 200,000
    // gives 100 * (0.99 - 1) = -1.00 %.
    std::printf("packed sizes: classic %zu, ours %zu (%+.2f %%)\n", classicPackage.size(), ours.size(),
                100.0 * (static_cast<double>(ours.size()) / static_cast<double>(classicPackage.size()) - 1));
    return 0;
}

int DecodeOnce(const char* package, const char* output, bool classicDecoder) {
    if (classicDecoder) {
        std::FILE* in = std::fopen(package, "rb");
        std::FILE* out = std::fopen(output, "wb");
        if (!in || !out) return 1;
        classic::FileIo io{in, out};
        classic::Lzhuf<classic::FileIo>(io).Decode();
        std::fclose(in);
        // Closing writes out what is still buffered, so its result decides the exit code.
        return std::fclose(out) == 0 ? 0 : 1;
    }
    std::vector<std::uint8_t> unpacked;
    TLZH().Decode(ReadFile(package), unpacked);
    WriteFile(output, unpacked);
    return 0;
}

int MakeSample(const char* package) {
    std::vector<TSkinArchiveEntry> entries;
    // Taken by non-const reference so that the file data can be moved into the entry instead of
    // copied.
    for (auto& file : testkit::MakeSampleSkin())
        entries.push_back({file.Name, std::move(file.Data)});
    const std::vector<std::uint8_t> bytes = WriteSkinPackage(entries);
    WriteFile(package, bytes);
    std::printf("%s: %zu bytes, %zu entries\n", package, bytes.size(), entries.size());
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    const std::string mode = argc > 1 ? argv[1] : "";
    if (mode == "--make-sample" && argc == 3) return MakeSample(argv[2]);
    // Any argument after OUT selects the classic decoder; its text is not compared.
    if (mode == "--decode-once" && argc >= 4) return DecodeOnce(argv[2], argv[3], argc > 4);
    if (mode == "--encode" && argc >= 3) return BenchEncode(argv[2], argc > 3 ? std::atoi(argv[3]) : 5);
    // Searching from position 0 makes this a prefix test, so an unknown option falls through to
    // the usage text and exit code 2 instead of being opened as a package.
    if (argc >= 2 && mode.rfind("--", 0) != 0)
        return BenchDecode(argv[1], argc > 2 ? std::atoi(argv[2]) : 20);
    std::fprintf(
        stderr,
        "usage: lzh_bench PACKAGE [ITERATIONS] | --encode FILE [ITERATIONS] | --make-sample PACKAGE\n");
    return 2;
}
