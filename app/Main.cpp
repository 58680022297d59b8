// The demonstration program: one form, read from its description resource, run until it is closed.
//   veneer_demo [--skin FILE] [--active] [--unattended]
#include "app/DemoProgram.h"

#include <windows.h>

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    veneer::TDemoStart start;
    start.Arguments = veneer::CommandLineArguments();
    return veneer::RunDemo(start);
}
