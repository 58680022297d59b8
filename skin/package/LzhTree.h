// The adaptive Huffman code of LZHUF over 256 literals and 58 match lengths; the decoder and the
// encoder keep identical trees by updating them with the same symbols.
#pragma once

#include "skin/package/LzhFormat.h"

#include <array>
#include <cstdint>

namespace veneer::lzh {

// The arrays keep the names of the published algorithm so that it can be read side by side.
// Nodes are kept in order of non-decreasing frequency (the sibling property); the children of
// node c are son[c] and son[c] + 1, and a son value of T or more is the leaf of symbol son - T.
class TLzhTree {
public:
    TLzhTree() { Start(); }

    void Start();

    // Counts one more occurrence of `symbol` and restores the order of the nodes.
    void Update(unsigned symbol) {
        if (freq[R] == MAX_FREQ) Rebuild();
        unsigned c = prnt[symbol + T];
        do {
            const unsigned k = ++freq[c];
            if (k > freq[c + 1]) {
                // Swap with the last node of lower frequency; the sentinel freq[T] ends the scan.
                unsigned l = c + 1;
                while (k > freq[l + 1])
                    ++l;
                freq[c] = freq[l];
                freq[l] = static_cast<std::uint16_t>(k);
                const unsigned i = son[c];
                prnt[i] = static_cast<std::uint16_t>(l);
                if (i < T) prnt[i + 1] = static_cast<std::uint16_t>(l);
                const unsigned j = son[l];
                son[l] = static_cast<std::uint16_t>(i);
                prnt[j] = static_cast<std::uint16_t>(c);
                if (j < T) prnt[j + 1] = static_cast<std::uint16_t>(c);
                son[c] = static_cast<std::uint16_t>(j);
                c = l;
            }
            c = prnt[c];
        } while (c != 0); // the root's parent is 0
    }

    std::array<std::uint16_t, T + 1> freq;      // freq[T] is a sentinel of $FFFF
    std::array<std::uint16_t, T + N_CHAR> prnt; // prnt[T + s] is the leaf of symbol s
    std::array<std::uint16_t, T> son;

private:
    // Halves every frequency (rounded up) and rebuilds the tree from the leaves.
    void Rebuild();
};

} // namespace veneer::lzh
