/*
 * Hands RunProgram what is particular to this program: its names, its class registration, and a
 * maker that creates the form first and only then reads SkinData1, which stays null until the form
 * has been read.
 */
#include "app/DemoProgram.h"

#include "app/Unit1.h"
#include "ui/controls/Application.h"

namespace veneer {

TForm1* CreateDemoForm(TApplication& application) {
    TForm1* form = nullptr;
    application.CreateForm(form); // reads TFORM1 and runs every component's Loaded
    return form;
}

int RunDemo(const TDemoStart& start) {
    return RunProgram({"veneer_demo", "The demonstration form", start.Arguments, start.ShowError,
                       RegisterDemoClasses, [&](TApplication& application) {
                           TForm1* form = start.MakeForm(application);
                           return TProgramForm{form, form->SkinData1};
                       }});
}

} // namespace veneer
