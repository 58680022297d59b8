// The skinlint program.
#include "tools/ToolFrame.h"
#include "tools/skinlint/SkinLint.h"

#ifdef _WIN32
int wmain(int argc, wchar_t** argv) {
    return veneer::ToolMain(veneer::RunSkinLint, argc, argv);
}
#else
int main(int argc, char** argv) {
    return veneer::ToolMain(veneer::RunSkinLint, argc, argv);
}
#endif
