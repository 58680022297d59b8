// The skinunpack program.
#include "tools/SkinUnpack.h"
#include "tools/ToolFrame.h"

#ifdef _WIN32
// ToolMain converts the wide arguments to UTF-8 before RunSkinUnpack sees them.
int wmain(int argc, wchar_t** argv) {
    return veneer::ToolMain(veneer::RunSkinUnpack, argc, argv);
}
#else
int main(int argc, char** argv) {
    return veneer::ToolMain(veneer::RunSkinUnpack, argc, argv);
}
#endif
