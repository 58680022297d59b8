// REFERENCE MODEL (see ClassicLzhuf.h). Structure, names and tables follow the original program.
#include "tests/skin/data/ClassicLzhuf.h"

#include <cstring>

namespace veneer::classic {

namespace {

// Tables for encoding and decoding the upper 6 bits of a position, as published.
// clang-format off
const unsigned char p_len[64] = {
    0x03, 0x04, 0x04, 0x04, 0x05, 0x05, 0x05, 0x05, 0x05, 0x05, 0x05, 0x05, 0x06, 0x06, 0x06, 0x06,
    0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x06, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07,
    0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07, 0x07,
    0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08, 0x08};

// Codes sit at the top of the byte, and p_len says how many of the bits count: entry 1 is 0x20
// with length 4, so its code is 0010.
const unsigned char p_code[64] = {
    0x00, 0x20, 0x30, 0x40, 0x50, 0x58, 0x60, 0x68, 0x70, 0x78, 0x80, 0x88, 0x90, 0x94, 0x98, 0x9C,
    0xA0, 0xA4, 0xA8, 0xAC, 0xB0, 0xB4, 0xB8, 0xBC, 0xC0, 0xC2, 0xC4, 0xC6, 0xC8, 0xCA, 0xCC, 0xCE,
    0xD0, 0xD2, 0xD4, 0xD6, 0xD8, 0xDA, 0xDC, 0xDE, 0xE0, 0xE2, 0xE4, 0xE6, 0xE8, 0xEA, 0xEC, 0xEE,
    0xF0, 0xF1, 0xF2, 0xF3, 0xF4, 0xF5, 0xF6, 0xF7, 0xF8, 0xF9, 0xFA, 0xFB, 0xFC, 0xFD, 0xFE, 0xFF};
// clang-format on

// The original spells out d_code and d_len as 256-entry tables; they are the inverse of the two
// above: every byte value that begins with p_code[i] (in its top p_len[i] bits) maps to i.
struct DecodeTables {
    unsigned char d_code[256], d_len[256];
    DecodeTables() {
        for (int i = 0; i < 64; i++) {
            // The bits below the code are free, so a 3-bit code covers 32 byte values and an 8-bit
            // code just one.
            const int span = 1 << (8 - p_len[i]);
            for (int b = p_code[i]; b < p_code[i] + span; b++) {
                d_code[b] = static_cast<unsigned char>(i);
                d_len[b] = p_len[i];
            }
        }
    }
};
// The constructor fills the tables while the program's statics are initialised, so no decoding may
// run before that.
const DecodeTables tables;
const unsigned char* const d_code = tables.d_code;
const unsigned char* const d_len = tables.d_len;

} // namespace

long FileIo::InputSize() const {
    // Needs a seekable stream. The position ends at the start again, so that Encode can read the
    // data after asking for its size.
    std::fseek(infile, 0L, SEEK_END);
    const long size = std::ftell(infile);
    std::rewind(infile);
    return size;
}

// Builds the starting tree, in which every symbol has count 1. Nodes 0 to 313 are leaves, 314 to
// 626 are inner nodes and R = 626 is the root. A son value of T or more marks a leaf and holds T
// plus the symbol; a smaller one is the first of two neighbouring children.
template <class Io> void Lzhuf<Io>::StartHuff() {
    int i, j;
    for (i = 0; i < N_CHAR; i++) {
        freq[i] = 1;
        son[i] = i + T;
        prnt[i + T] = i;
    }
    i = 0;
    j = N_CHAR;
    while (j <= R) {
        // Neighbours are joined in pairs: node 314 gets nodes 0 and 1 and count 2. Counts
        // therefore never fall as the index rises, an order that update and reconst must keep.
        freq[j] = freq[i] + freq[i + 1];
        son[j] = i;
        prnt[i] = prnt[i + 1] = j;
        i += 2;
        j++;
    }
    // A sentinel above any real count, which stops the scan in update at the end of the array.
    freq[T] = 0xffff;
    // Zero ends the climb in update. It can't be mistaken for a parent, because a parent always
    // lies above its children.
    prnt[R] = 0;
}

// Halves the counts and rebuilds the tree from its leaves. Encoder and decoder reach this at the
// same symbol, so both get the same new tree.
template <class Io> void Lzhuf<Io>::reconst() {
    int i, j, k;
    unsigned f, l;
    j = 0;
    for (i = 0; i < T; i++) {
        if (son[i] >= T) {
            // Rounding up keeps a count of 1 at 1; a zero would break the ordering. Leaves move
            // only downwards, so packing them in place overwrites nothing still needed.
            freq[j] = (freq[i] + 1) / 2;
            son[j] = son[i];
            j++;
        }
    }
    for (i = 0, j = N_CHAR; j < T; i += 2, j++) {
        k = i + 1;
        f = freq[j] = freq[i] + freq[k];
        // Finds the sorted place for the new inner node. With f = 5 after counts 4, 6, 7 the scan
        // stops at 4, and 6 and 7 move up one slot.
        for (k = j - 1; f < freq[k]; k--)
            ;
        k++;
        l = (j - k) * sizeof(freq[0]);
        std::memmove(&freq[k + 1], &freq[k], l);
        freq[k] = f;
        l = (j - k) * sizeof(son[0]);
        std::memmove(&son[k + 1], &son[k], l);
        son[k] = i;
    }
    // The moves above changed node positions, so the parent links are derived afresh from son. The
    // root is nobody's child and keeps its 0.
    for (i = 0; i < T; i++) {
        if ((k = son[i]) >= T) {
            prnt[k] = i;
        } else {
            prnt[k] = prnt[k + 1] = i;
        }
    }
}

// Adds one to the symbol's count and to those of its ancestors, swapping nodes where needed to
// keep the counts sorted.
template <class Io> void Lzhuf<Io>::update(int c) {
    int i, j, l;
    unsigned k;
    // Checked before the increment, so the root's count stays at or below 0x8000 and under the
    // sentinel.
    if (freq[R] == MAX_FREQ) reconst();
    c = prnt[c + T];
    do {
        k = ++freq[c];
        if (k > freq[l = c + 1]) {
            // Looks for the last node with a smaller count. If the first of 3, 3, 3, 5 becomes 4,
            // it changes places with the third, giving 3, 3, 4, 5.
            while (k > freq[++l])
                ;
            l--;
            freq[c] = freq[l];
            freq[l] = k;
            i = son[c];
            prnt[i] = l;
            // An inner node has two children, at i and i + 1, and both must learn its new
            // position; a leaf has a single link.
            if (i < T) prnt[i + 1] = l;
            j = son[l];
            son[l] = i;
            prnt[j] = c;
            if (j < T) prnt[j + 1] = c;
            son[c] = j;
            // The node now lives at l, so the climb goes on from there.
            c = l;
        }
    } while ((c = prnt[c]) != 0);
}

template <class Io> int Lzhuf<Io>::GetBit() {
    int i;
    while (getlen <= 8) {
        // Past the end of the input the decoder is fed zero bits.
        if ((i = io.Get()) < 0) i = 0;
        // The new byte goes right below the getlen bits still waiting at the top: with 3 waiting
        // it is shifted left by 5.
        getbuf |= i << (8 - getlen);
        getlen += 8;
    }
    i = getbuf;
    getbuf <<= 1;
    getlen--;
    return (i >> 15) & 1; // the original: (i < 0) with a 16-bit int
}

template <class Io> int Lzhuf<Io>::GetByte() {
    unsigned i;
    while (getlen <= 8) {
        int c;
        if ((c = io.Get()) < 0) c = 0;
        getbuf |= c << (8 - getlen);
        getlen += 8;
    }
    i = getbuf;
    getbuf <<= 8;
    getlen -= 8;
    return i >> 8;
}

template <class Io> int Lzhuf<Io>::DecodeChar() {
    unsigned c;
    c = son[R];
    while (c < T) {
        // Children are neighbours, so a 1 bit simply selects the second one.
        c += GetBit();
        c = son[c];
    }
    c -= T;
    // Must follow the decoding, as EncodeChar also updates after writing; otherwise the two trees
    // would drift apart.
    update(c);
    return c;
}

template <class Io> int Lzhuf<Io>::DecodePosition() {
    unsigned i, j, c;
    i = GetByte();
    c = (unsigned)d_code[i] << 6;
    j = d_len[i];
    // The byte already read holds 8 - len of the six low bits, so len - 2 are missing. For a 3-bit
    // code 5 are there and 1 more is read.
    j -= 2;
    while (j--) {
        i = (i << 1) + GetBit();
    }
    return c | (i & 0x3f);
}

template <class Io> void Lzhuf<Io>::Decode() {
    int i, j, k, r, c;
    std::int32_t textsize = 0;
    long count;
    for (int b = 0; b < 4; b++) { // the original: fread(&textsize, sizeof textsize, 1, infile)
        int byte = io.Get();
        if (byte < 0) return;
        textsize |= static_cast<std::int32_t>(static_cast<std::uint32_t>(byte) << (8 * b));
    }
    if (textsize == 0) return;
    StartHuff();
    // Encode fills its window with the same spaces and may refer back to them, so the contents
    // must agree.
    for (i = 0; i < N - F; i++)
        text_buf[i] = ' ';
    r = N - F;
    for (count = 0; count < textsize;) {
        c = DecodeChar();
        if (c < 256) {
            io.Put(c);
            text_buf[r++] = static_cast<unsigned char>(c);
            r &= (N - 1);
            count++;
        } else {
            // Position 0 means the byte just before r.
            i = (r - DecodePosition() - 1) & (N - 1);
            // Code 256 gives length 3, the shortest match, and 313 gives 60, which is F.
            j = c - 255 + THRESHOLD;
            // Going byte by byte lets a match overlap its own output: position 0 with length 3
            // after an a yields aaa.
            for (k = 0; k < j; k++) {
                c = text_buf[(i + k) & (N - 1)];
                io.Put(c);
                text_buf[r++] = static_cast<unsigned char>(c);
                r &= (N - 1);
                count++;
            }
        }
    }
}

template <class Io> void Lzhuf<Io>::InitTree() {
    int i;
    // Entries above N in rson are the tree roots, one for each possible first byte. NIL in dad
    // means that a position is in no tree.
    for (i = N + 1; i <= N + 256; i++)
        rson[i] = NIL;
    for (i = 0; i < N; i++)
        dad[i] = NIL;
}

// Inserts the string at r into the tree for its first byte and, on the way down, records the
// longest match in match_length and match_position.
template <class Io> void Lzhuf<Io>::InsertNode(int r) {
    int i, p, cmp;
    unsigned char* key;
    unsigned c;
    // A root has only a right branch, so the first step is made to go right.
    cmp = 1;
    key = &text_buf[r];
    p = N + 1 + key[0];
    rson[r] = lson[r] = NIL;
    match_length = 0;
    for (;;) {
        if (cmp >= 0) {
            if (rson[p] != NIL)
                p = rson[p];
            else {
                rson[p] = r;
                dad[r] = p;
                return;
            }
        } else {
            if (lson[p] != NIL)
                p = lson[p];
            else {
                lson[p] = r;
                dad[r] = p;
                return;
            }
        }
        for (i = 1; i < F; i++)
            if ((cmp = key[i] - text_buf[p + i]) != 0) break;
        if (i > THRESHOLD) {
            if (i > match_length) {
                match_position = ((r - p) & (N - 1)) - 1;
                if ((match_length = i) >= F) break;
            }
            if (i == match_length) {
                // Among matches of equal length the nearest wins, since smaller positions have
                // codes that are no longer.
                if ((c = ((r - p) & (N - 1)) - 1) < (unsigned)match_position) {
                    match_position = c;
                }
            }
        }
    }
    // All F bytes were equal, so r takes over p's place in the tree; p is older and would leave
    // the window sooner.
    dad[r] = dad[p];
    lson[r] = lson[p];
    rson[r] = rson[p];
    dad[lson[p]] = r;
    dad[rson[p]] = r;
    if (rson[dad[p]] == p)
        rson[dad[p]] = r;
    else
        lson[dad[p]] = r;
    dad[p] = NIL;
}

template <class Io> void Lzhuf<Io>::DeleteNode(int p) {
    int q;
    // InsertNode may already have replaced this position by an equal string.
    if (dad[p] == NIL) return;
    if (rson[p] == NIL)
        q = lson[p];
    else if (lson[p] == NIL)
        q = rson[p];
    else {
        // With two children, the largest node of the left subtree steps in, which keeps the search
        // order.
        q = lson[p];
        if (rson[q] != NIL) {
            do {
                q = rson[q];
            } while (rson[q] != NIL);
            rson[dad[q]] = lson[q];
            dad[lson[q]] = dad[q];
            lson[q] = lson[p];
            dad[lson[p]] = q;
        }
        rson[q] = rson[p];
        dad[rson[p]] = q;
    }
    dad[q] = dad[p];
    if (rson[dad[p]] == p)
        rson[dad[p]] = q;
    else
        lson[dad[p]] = q;
    dad[p] = NIL;
}

// Expects the code at the top of 16 bits; putlen counts the bits still waiting in putbuf.
template <class Io> void Lzhuf<Io>::Putcode(int l, unsigned c) {
    putbuf |= c >> putlen;
    if ((putlen += l) >= 8) {
        io.Put(putbuf >> 8);
        if ((putlen -= 8) >= 8) {
            io.Put(putbuf & 0xff);
            putlen -= 8;
            // Keeps the code's unwritten tail: 6 waiting bits plus a 12-bit code fill two bytes,
            // and the last 2 bits move to the top.
            putbuf = static_cast<std::uint16_t>(c << (l - putlen));
        } else {
            putbuf <<= 8;
        }
    }
}

template <class Io> void Lzhuf<Io>::EncodeChar(unsigned c) {
    std::uint16_t i; // the original's 16-bit unsigned
    int j, k;
    i = 0;
    j = 0;
    k = prnt[c + T];
    do {
        // The climb meets the bits last to first, so each new one enters at the top and pushes the
        // earlier ones down. Second children have odd indexes, which makes k & 1 the bit
        // DecodeChar adds.
        i >>= 1;
        if (k & 1) i += 0x8000;
        j++;
    } while ((k = prnt[k]) != R);
    if (j > 16) longCodeSeen = true;
    Putcode(j, i);
    update(c);
}

template <class Io> void Lzhuf<Io>::EncodePosition(unsigned c) {
    unsigned i;
    // The upper six bits get a variable code and the lower six go out as they are: 100 splits into
    // 1 and 36 and takes 4 + 6 bits.
    i = c >> 6;
    Putcode(p_len[i], (unsigned)p_code[i] << 8);
    Putcode(6, (c & 0x3f) << 10);
}

template <class Io> void Lzhuf<Io>::EncodeEnd() {
    if (putlen) io.Put(putbuf >> 8);
}

template <class Io> void Lzhuf<Io>::Encode() {
    int i, c, len, r, s, last_match_length;
    const long textsize = io.InputSize();
    for (int b = 0; b < 4; b++)
        io.Put(static_cast<int>((static_cast<unsigned long>(textsize) >> (8 * b)) & 0xff));
    if (textsize == 0) return;
    StartHuff();
    InitTree();
    s = 0;
    r = N - F;
    for (i = s; i < r; i++)
        text_buf[i] = ' ';
    for (len = 0; len < F && (c = io.Get()) != EOF; len++)
        text_buf[r + len] = static_cast<unsigned char>(c);
    // The strings of spaces before the text are inserted too, so that leading spaces can be
    // matched. The text itself goes in last, leaving its own match in the fields.
    for (i = 1; i <= F; i++)
        InsertNode(r - i);
    InsertNode(r);
    do {
        // A match may run past the end of the data, so it is cut to the bytes that remain.
        if (match_length > len) match_length = len;
        if (match_length <= THRESHOLD) {
            match_length = 1;
            EncodeChar(text_buf[r]);
        } else {
            EncodeChar(255 - THRESHOLD + match_length);
            EncodePosition(match_position);
        }
        last_match_length = match_length;
        for (i = 0; i < last_match_length && (c = io.Get()) != EOF; i++) {
            DeleteNode(s);
            text_buf[s] = static_cast<unsigned char>(c);
            // The first F - 1 bytes are repeated after the ring, so that InsertNode can compare
            // across its end without wrapping.
            if (s < F - 1) text_buf[s + N] = static_cast<unsigned char>(c);
            s = (s + 1) & (N - 1);
            r = (r + 1) & (N - 1);
            InsertNode(r);
        }
        // Once the input has run out the window still advances by the rest of the match: with 5
        // matched and 2 read, three more steps shrink len.
        while (i++ < last_match_length) {
            DeleteNode(s);
            s = (s + 1) & (N - 1);
            r = (r + 1) & (N - 1);
            if (--len) InsertNode(r);
        }
    } while (len > 0);
    EncodeEnd();
}

template class Lzhuf<MemoryIo>;
template class Lzhuf<FileIo>;

std::vector<std::uint8_t> Decode(std::span<const std::uint8_t> package) {
    MemoryIo io{package, 0, {}};
    Lzhuf<MemoryIo>(io).Decode();
    return std::move(io.out);
}

std::vector<std::uint8_t> Encode(std::span<const std::uint8_t> data, bool* longCodeSeen) {
    MemoryIo io{data, 0, {}};
    Lzhuf<MemoryIo> model(io);
    model.Encode();
    if (longCodeSeen) *longCodeSeen = model.longCodeSeen;
    return std::move(io.out);
}

} // namespace veneer::classic
