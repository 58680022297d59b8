// Byte streams: TStream (position, size, exact reads and writes, copying), TMemoryStream and TFileStream.
#pragma once

#include "ui/core/Object.h"

#include <cstdint>
#include <cstdio>
#include <span>
#include <vector>

namespace veneer {

enum class TSeekOrigin { Beginning, Current, End };

class TStream : public TObject {
    VENEER_CLASS(TStream, TObject)
public:
    // Reads or writes at most count bytes at Position, advances it and returns how many were moved.
    virtual size_t Read(void* buffer, size_t count) = 0;
    virtual size_t Write(const void* buffer, size_t count) = 0;
    // Moves the position and returns it; raises EStreamError for a position before the start.
    virtual int64_t Seek(int64_t offset, TSeekOrigin origin) = 0;
    virtual int64_t Size() const = 0;
    virtual void SetSize(int64_t size) = 0;
    virtual int64_t Position() const = 0;
    void SetPosition(int64_t position) { Seek(position, TSeekOrigin::Beginning); }

    // Exactly count bytes, or EReadError / EWriteError.
    void ReadBuffer(void* buffer, size_t count);
    void WriteBuffer(const void* buffer, size_t count);
    // Little-endian integers, read or written exactly.
    template <class I>
    requires std::is_integral_v<I> I ReadInteger() {
        uint8_t bytes[sizeof(I)];
        ReadBuffer(bytes, sizeof(I));
        std::make_unsigned_t<I> value = 0;
        for (size_t i = sizeof(I); i-- > 0;)
            value = static_cast<std::make_unsigned_t<I>>((value << 8) | bytes[i]);
        return static_cast<I>(value);
    }
    template <class I>
    requires std::is_integral_v<I>
    void WriteInteger(I value) {
        uint8_t bytes[sizeof(I)];
        auto bits = static_cast<std::make_unsigned_t<I>>(value);
        for (size_t i = 0; i < sizeof(I); ++i, bits = static_cast<decltype(bits)>(bits >> 8))
            bytes[i] = static_cast<uint8_t>(bits & 0xFF);
        WriteBuffer(bytes, sizeof(I));
    }

    // Copies count bytes from source's position; count 0 copies all of source from its start.
    // Raises EReadError when source has fewer. Returns the number of bytes copied.
    int64_t CopyFrom(TStream& source, int64_t count);
};

class TMemoryStream : public TStream {
    VENEER_CLASS(TMemoryStream, TStream)
public:
    TMemoryStream() = default;

    size_t Read(void* buffer, size_t count) override;
    size_t Write(const void* buffer, size_t count) override;
    int64_t Seek(int64_t offset, TSeekOrigin origin) override;
    int64_t Size() const override { return static_cast<int64_t>(data_.size()); }
    void SetSize(int64_t size) override; // new bytes are zero; the position stays where it was
    int64_t Position() const override { return position_; }

    uint8_t* Memory() { return data_.data(); }
    const uint8_t* Memory() const { return data_.data(); }
    std::span<const uint8_t> Bytes() const { return data_; }
    void Clear(); // size and position 0

    // Replace the contents with all of a stream (from its start) or a file; the position goes to 0.
    void LoadFromStream(TStream& source);
    void LoadFromFile(const String& fileName);
    void SaveToStream(TStream& target) const;
    void SaveToFile(const String& fileName) const;

private:
    std::vector<uint8_t> data_;
    int64_t position_ = 0;
};

enum class TFileMode { Create, OpenRead, OpenWrite, OpenReadWrite }; // Create truncates or creates

class TFileStream : public TStream {
    VENEER_CLASS(TFileStream, TStream)
public:
    // Raises EFOpenError naming the file when it cannot be opened.
    TFileStream(const String& fileName, TFileMode mode);
    ~TFileStream() override;

    size_t Read(void* buffer, size_t count) override;
    size_t Write(const void* buffer, size_t count) override;
    int64_t Seek(int64_t offset, TSeekOrigin origin) override;
    int64_t Size() const override;
    void SetSize(int64_t size) override;
    int64_t Position() const override;
    const String& FileName() const { return fileName_; }

private:
    std::FILE* file_;
    String fileName_;
};

} // namespace veneer
