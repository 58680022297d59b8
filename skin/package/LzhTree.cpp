/*
 * Builds the starting code tree and, through Rebuild, scales it down once the root's count reaches
 * the limit tested in Update. Both leave the nodes in the frequency order that Update's swaps rely
 * on, with siblings side by side.
 */
#include "skin/package/LzhTree.h"

#include <algorithm>

namespace veneer::lzh {

void TLzhTree::Start() {
    for (unsigned i = 0; i < N_CHAR; ++i) {
        freq[i] = 1;
        son[i] = static_cast<std::uint16_t>(i + T);
        prnt[i + T] = static_cast<std::uint16_t>(i);
    }
    for (unsigned i = 0, j = N_CHAR; j <= R; i += 2, ++j) {
        freq[j] = static_cast<std::uint16_t>(freq[i] + freq[i + 1]);
        son[j] = static_cast<std::uint16_t>(i);
        prnt[i] = prnt[i + 1] = static_cast<std::uint16_t>(j);
    }
    freq[T] = 0xFFFF;
    prnt[R] = 0;
}

void TLzhTree::Rebuild() {
    // Collect the leaves, in node order, at the front.
    unsigned leaves = 0;
    for (unsigned i = 0; i < T; ++i) {
        if (son[i] >= T) {
            // Rounding up keeps a count of 1 at 1, so no leaf drops to zero; 5 becomes 3.
            freq[leaves] = static_cast<std::uint16_t>((freq[i] + 1) / 2);
            son[leaves] = son[i];
            ++leaves;
        }
    }
    // Join pairs in order; each new node is inserted where its frequency keeps the order.
    for (unsigned i = 0, j = N_CHAR; j < T; i += 2, ++j) {
        const std::uint16_t f = static_cast<std::uint16_t>(freq[i] + freq[i + 1]);
        unsigned k = j;
        // The scan stops before it reaches the pair itself, since f is at least freq[i + 1]; nodes
        // of equal frequency stay in front of the new one.
        while (f < freq[k - 1])
            --k;
        std::copy_backward(freq.begin() + k, freq.begin() + j, freq.begin() + j + 1);
        std::copy_backward(son.begin() + k, son.begin() + j, son.begin() + j + 1);
        freq[k] = f;
        son[k] = static_cast<std::uint16_t>(i);
    }
    for (unsigned k = 0; k < T; ++k) {
        const unsigned s = son[k];
        prnt[s] = static_cast<std::uint16_t>(k);
        if (s < T) prnt[s + 1] = static_cast<std::uint16_t>(k);
    }
}

} // namespace veneer::lzh
