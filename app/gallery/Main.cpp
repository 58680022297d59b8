// The gallery program: every control kind on one form, read from its description resource.
//   veneer_gallery [--skin FILE] [--active] [--unattended]
#include "app/gallery/GalleryProgram.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    return veneer::RunGallery(veneer::CommandLineArguments());
}
