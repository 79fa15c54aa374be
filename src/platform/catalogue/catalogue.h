// SPDX-License-Identifier: MIT
#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Every text a user reads is written in the sources once, as the design's Czech or, for the
// command-line help and messages, in English, marked for the catalogue (po/grafolin.pot,
// extracted by xgettext), and looked up where it is shown, so that a face that has opened a
// translation (Czech among them, for the English texts) shows that language and every other
// face the text as the sources write it.

// Marks a text for the catalogue where it is only named (a design table, a message the caller
// shows); it is looked up with Tr where it is shown.
#define N_(text) text
// The same, for a text that another place writes alike but another language may not: the
// context tells them apart in the catalogue (gettext's msgctxt), and is never shown.
#define NC_(context, text) context "\004" text

namespace grafolin {

// What a face looks a text up with: gettext for the window and the renderer, the page's own
// catalogue on the web. Without one every text is as the sources write it.
using Translator = const char* (*)(const char* text);
void SetTranslator(Translator translator);

// The text in the face's language. A text named with N_ or NC_ and looked up later goes through
// here as well, so the marker and the lookup stay one pair.
const char* Tr(const char* text);
std::string Tr(std::string_view text);

// The pattern with %1 ... %9 replaced by the values, which a translation may put in any order.
std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace grafolin
