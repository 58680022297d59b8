/* A C file of a program that links Veneer::veneer and uses what <windows.h> gives C programs (its min and
   max macros): the package must not define anything, such as NOMINMAX, into the program's own sources. */
#include <windows.h>

int ConsumerWiderOf(int a, int b) {
    return max(a, b);
}
