// Reading a form description (the text form of a component tree):
//   object Form1: TForm1
//     Caption = 'Form1'
//     Font.Style = [fsBold]
//     object Button1: TButton
//       OnClick = Button1Click
//     end
//   end
// Components are created by class name, owned by the root, their properties assigned in text order
// while they are csReading/csLoading; binary data goes to DefineProperties, events are bound to the
// root's published methods, and Loaded runs on every component once the whole tree is read.
#pragma once

#include "ui/core/Component.h"

#include <memory>

namespace veneer {

// Reads the description into root (a form reading itself): the text's top object must name root's class
// or an ancestor of it. Errors raise EParserError naming the line; exceptions from a component's own
// code (a setter, Loaded) pass through unchanged. Components created before an error stay owned by root.
void ReadFormText(std::string_view text, TComponent& root);

// Creates the top object by its class name and reads the description into it.
std::unique_ptr<TComponent> CreateFromFormText(std::string_view text);

} // namespace veneer
