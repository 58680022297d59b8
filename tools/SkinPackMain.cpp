// The skinpack program.
#include "tools/SkinPack.h"
#include "tools/ToolFrame.h"

#ifdef _WIN32
// Wide arguments keep every character of a path; ToolMain converts them for the tool.
int wmain(int argc, wchar_t** argv) {
    return veneer::ToolMain(veneer::RunSkinPack, argc, argv);
}
#else
int main(int argc, char** argv) {
    return veneer::ToolMain(veneer::RunSkinPack, argc, argv);
}
#endif
