/*
 * Starts the gallery by giving RunProgram two callbacks, one that registers the component classes
 * and one that creates the form and answers it together with its skin component.
 */
#include "app/gallery/GalleryProgram.h"

#include "app/gallery/GalleryForm.h"
#include "ui/controls/Application.h"

namespace veneer {

TProgramForm CreateGalleryForm(TApplication& application) {
    TGalleryForm* form = nullptr;
    // Must come before the return, since form is null until this call fills it and SkinData1 is
    // read through it.
    application.CreateForm(form); // reads TGALLERYFORM and runs every component's Loaded
    return {form, form->SkinData1};
}

int RunGallery(const std::vector<String>& arguments, TProgramErrorHandler showError) {
    return RunProgram({"veneer_gallery", "The gallery form", arguments, std::move(showError),
                       RegisterGalleryClasses, CreateGalleryForm});
}

} // namespace veneer
