// The report document: a copy of a word-processor template (DOCX package, .dotx) turned into a
// document, with a picture placed inline at the template's bookmark "Picture".
#pragma once

#include <string>

// Writes `ziel` from the template `vorlage` with the picture file `bild` (BMP or JPEG, named by
// its extension) at the bookmark. The package is built under a temporary name beside `ziel` and
// renamed over it only when complete, so `ziel` is either the former file or the new report.
// False (nothing changed at `ziel`) when the template cannot be read, has no main part or no
// bookmark "Picture", the picture cannot be read, or the report cannot be written.
bool Bericht_Erstellen(const std::string& vorlage, const std::string& ziel, const std::string& bild);

// Content types of the main part of a template and of a document.
inline constexpr const char* VORLAGE_HAUPTTEIL = "application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml";
inline constexpr const char* DOKUMENT_HAUPTTEIL = "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";
