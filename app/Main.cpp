// The demonstration program: one form, read from its description resource, run until it is closed.
#include "app/Unit1.h"
#include "ui/controls/Application.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    using namespace veneer;
    RegisterDemoClasses();
    TApplication application;
    application.Initialize();
    TForm1* form = nullptr;
    application.CreateForm(form); // reads TFORM1 and runs every component's Loaded
    application.Run();
    return 0;
}
