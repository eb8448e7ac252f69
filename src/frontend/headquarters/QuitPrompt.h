#pragma once

/// The question that the back key raises in the headquarters.
namespace QuitPrompt {

/// Opens the message box. Its tick leaves this breadcrumb, unless that is empty, and quits.
void Show(const char* breadcrumb = "");

} // namespace QuitPrompt
