/*
 * Implements byte streams over memory and over C library files behind common Read, Write and Seek
 * calls. Read and Write report how many bytes they moved; ReadBuffer and WriteBuffer turn a short
 * count into an exception, and copying, loading and saving are built on those two. Each stream has
 * a single position shared by reading and writing. Loading or saving a memory stream by file name
 * opens a TFileStream just for that call.
 */
#include "ui/core/Stream.h"
#include "ui/core/ClassBuilder.h"
#include "ui/core/Exceptions.h"

#include <algorithm>
#include <cstring>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace veneer {

VENEER_PUBLISH(TStream) {}
VENEER_PUBLISH(TMemoryStream) {}
VENEER_PUBLISH(TFileStream) {}

void TStream::ReadBuffer(void* buffer, size_t count) {
    size_t got = Read(buffer, count);
    if (got != count)
        throw EReadError("stream read error: " + std::to_string(count) + " bytes wanted, " +
                         std::to_string(got) + " available");
}

void TStream::WriteBuffer(const void* buffer, size_t count) {
    if (Write(buffer, count) != count)
        throw EWriteError("stream write error: " + std::to_string(count) + " bytes");
}

// A count of 0 copies the whole source from its start; a positive count copies from the source's
// current position. 150000 bytes go as 65536, 65536 and 18928. If the source runs out, ReadBuffer
// raises and the chunks already written stay in this stream.
int64_t TStream::CopyFrom(TStream& source, int64_t count) {
    if (count == 0) {
        source.SetPosition(0);
        count = source.Size();
    }
    if (count < 0) throw EReadError("stream copy of a negative size");
    uint8_t chunk[64 * 1024];
    int64_t left = count;
    while (left > 0) {
        size_t part = static_cast<size_t>(std::min<int64_t>(left, sizeof chunk));
        source.ReadBuffer(chunk, part);
        WriteBuffer(chunk, part);
        left -= static_cast<int64_t>(part);
    }
    return count;
}

// ---- TMemoryStream

size_t TMemoryStream::Read(void* buffer, size_t count) {
    // The position may lie past the end, and the subtraction below would then wrap to a huge
    // size_t.
    if (position_ >= Size() || count == 0) return 0;
    size_t available = static_cast<size_t>(Size() - position_);
    size_t n = std::min(count, available);
    std::memcpy(buffer, data_.data() + position_, n);
    position_ += static_cast<int64_t>(n);
    return n;
}

size_t TMemoryStream::Write(const void* buffer, size_t count) {
    if (count == 0) return 0;
    // With 10 bytes stored and the position at 12, writing 4 bytes grows the data to 16.
    size_t end = static_cast<size_t>(position_) + count;
    if (end > data_.size()) data_.resize(end); // a gap left by seeking past the end reads as zeros
    std::memcpy(data_.data() + position_, buffer, count);
    position_ = static_cast<int64_t>(end);
    return count;
}

int64_t TMemoryStream::Seek(int64_t offset, TSeekOrigin origin) {
    int64_t base = origin == TSeekOrigin::Beginning ? 0 : origin == TSeekOrigin::Current ? position_ : Size();
    int64_t target = base + offset;
    if (target < 0) throw EStreamError("seek before the start of a stream");
    // There is no upper limit: past the end Read returns 0 and Write fills the gap.
    position_ = target;
    return position_;
}

void TMemoryStream::SetSize(int64_t size) {
    if (size < 0) throw EStreamError("negative stream size");
    // The position stays where it was, even when the data shrinks below it.
    data_.resize(static_cast<size_t>(size));
}

void TMemoryStream::Clear() {
    data_.clear();
    // clear alone keeps the capacity; this asks for the memory to be given back.
    data_.shrink_to_fit();
    position_ = 0;
}

void TMemoryStream::LoadFromStream(TStream& source) {
    source.SetPosition(0);
    int64_t size = source.Size();
    SetSize(size);
    position_ = 0;
    if (size > 0) source.ReadBuffer(data_.data(), static_cast<size_t>(size));
}

void TMemoryStream::LoadFromFile(const String& fileName) {
    TFileStream file(fileName, TFileMode::OpenRead);
    LoadFromStream(file);
}

// Saves all the data whatever the position, and leaves the position unchanged.
void TMemoryStream::SaveToStream(TStream& target) const {
    if (!data_.empty()) target.WriteBuffer(data_.data(), data_.size());
}

void TMemoryStream::SaveToFile(const String& fileName) const {
    TFileStream file(fileName, TFileMode::Create);
    SaveToStream(file);
}

// ---- TFileStream

namespace {

std::FILE* OpenFile(const String& fileName, TFileMode mode) {
    // Create empties an existing file, while both other modes need the file to exist. The "b"
    // keeps Windows from translating line ends.
    const char* modeText = mode == TFileMode::Create ? "w+b" : mode == TFileMode::OpenRead ? "rb" : "r+b";
#ifdef _WIN32
    return _wfopen(Widen(fileName).c_str(), Widen(modeText).c_str());
#else
    return std::fopen(fileName.c_str(), modeText);
#endif
}

int SeekFile(std::FILE* file, int64_t offset, int whence) {
#ifdef _WIN32
    return _fseeki64(file, offset, whence);
#else
    return fseeko(file, offset, whence);
#endif
}

int64_t TellFile(std::FILE* file) {
#ifdef _WIN32
    return _ftelli64(file);
#else
    return ftello(file);
#endif
}

} // namespace

TFileStream::TFileStream(const String& fileName, TFileMode mode)
    : file_(OpenFile(fileName, mode)), fileName_(fileName) {
    if (!file_)
        throw EFOpenError(
            String(mode == TFileMode::Create ? "cannot create file \"" : "cannot open file \"") + fileName +
            "\"");
}

// file_ cannot be null here: the constructor throws in that case, and the destructor does not run
// for an object whose constructor threw.
TFileStream::~TFileStream() {
    std::fclose(file_);
}

size_t TFileStream::Read(void* buffer, size_t count) {
    // The C library wants a positioning call between a write and a read on the same file.
    SeekFile(file_, 0, SEEK_CUR);
    return std::fread(buffer, 1, count, file_);
}

size_t TFileStream::Write(const void* buffer, size_t count) {
    // Covers the opposite order from Read: a write that follows a read.
    SeekFile(file_, 0, SEEK_CUR);
    return std::fwrite(buffer, 1, count, file_);
}

int64_t TFileStream::Seek(int64_t offset, TSeekOrigin origin) {
    int whence = origin == TSeekOrigin::Beginning ? SEEK_SET
                 : origin == TSeekOrigin::Current ? SEEK_CUR
                                                  : SEEK_END;
    if (SeekFile(file_, offset, whence) != 0) throw EStreamError("cannot seek in \"" + fileName_ + "\"");
    return TellFile(file_);
}

int64_t TFileStream::Position() const {
    return TellFile(file_);
}

// Measures by moving to the end and back, so the file's position changes during the call although
// the method is const.
int64_t TFileStream::Size() const {
    int64_t here = TellFile(file_);
    SeekFile(file_, 0, SEEK_END);
    int64_t size = TellFile(file_);
    SeekFile(file_, here, SEEK_SET);
    return size;
}

void TFileStream::SetSize(int64_t size) {
    if (size < 0) throw EStreamError("negative stream size");
    // Buffered writes must reach the file first, because the resize works on the descriptor
    // beneath the buffer and a later flush could lengthen the file again.
    std::fflush(file_);
#ifdef _WIN32
    bool ok = _chsize_s(_fileno(file_), size) == 0;
#else
    bool ok = ftruncate(fileno(file_), size) == 0;
#endif
    if (!ok) throw EStreamError("cannot resize \"" + fileName_ + "\"");
    // Cutting a file to 40 bytes with the position at 70 moves it to 40; a position within the new
    // size stays.
    if (Position() > size) Seek(size, TSeekOrigin::Beginning);
}

} // namespace veneer
