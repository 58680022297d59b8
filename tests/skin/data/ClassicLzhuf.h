// REFERENCE MODEL for cross-checking, not engine code: a plain transcription of the classic 1988
// LZHUF program (encoder and decoder, getc/putc style, 16-bit bit buffers), kept as close to the
// original as C++ allows. The engine's decoder and encoder are compared with it byte for byte.
#pragma once

#include <cstdint>
#include <cstdio>
#include <span>
#include <vector>

namespace veneer::classic {

// Byte sources and sinks for the model: memory, or stdio streams as the original used.
struct MemoryIo {
    std::span<const std::uint8_t> in;
    std::size_t next = 0;
    std::vector<std::uint8_t> out;
    int Get() { return next < in.size() ? in[next++] : EOF; }
    void Put(int c) { out.push_back(static_cast<std::uint8_t>(c)); }
    long InputSize() const { return static_cast<long>(in.size()); }
};

struct FileIo {
    std::FILE* infile;
    std::FILE* outfile;
    int Get() { return std::getc(infile); }
    void Put(int c) { std::putc(c, outfile); }
    long InputSize() const; // the original: fseek to the end, ftell, rewind
};

// The original's decoder and encoder; one object per run, like the original's globals.
template <class Io> class Lzhuf {
public:
    explicit Lzhuf(Io& io) : io(io) {}
    void Decode();
    void Encode();
    // Set when the encoder met a code longer than its 16-bit buffer holds (the original then
    // writes wrong bits; the engine's encoder does not have this limit).
    bool longCodeSeen = false;

private:
    static constexpr int N = 4096, F = 60, THRESHOLD = 2, NIL = N;
    static constexpr int N_CHAR = 256 - THRESHOLD + F, T = N_CHAR * 2 - 1, R = T - 1;
    static constexpr unsigned MAX_FREQ = 0x8000;

    void StartHuff();
    void reconst();
    void update(int c);
    int GetBit();
    int GetByte();
    int DecodeChar();
    int DecodePosition();
    void InitTree();
    void InsertNode(int r);
    void DeleteNode(int p);
    void Putcode(int l, unsigned c);
    void EncodeChar(unsigned c);
    void EncodePosition(unsigned c);
    void EncodeEnd();

    Io& io;
    unsigned char text_buf[N + F - 1] = {};
    int match_position = 0, match_length = 0;
    int lson[N + 1] = {}, rson[N + 257] = {}, dad[N + 1] = {};
    unsigned freq[T + 1] = {};
    int prnt[T + N_CHAR] = {};
    int son[T] = {};
    std::uint16_t getbuf = 0;
    std::uint8_t getlen = 0;
    std::uint16_t putbuf = 0;
    std::uint8_t putlen = 0;
};

extern template class Lzhuf<MemoryIo>;
extern template class Lzhuf<FileIo>;

// Convenience for tests: the original's output for a buffer.
std::vector<std::uint8_t> Decode(std::span<const std::uint8_t> package);
std::vector<std::uint8_t> Encode(std::span<const std::uint8_t> data, bool* longCodeSeen = nullptr);

} // namespace veneer::classic
