// QUON_TEXT marks a text of the core that the desktop program shows, so
// that the translation files gather it (scripts/update_translations.sh
// reads it as Qt's QT_TRANSLATE_NOOP). It changes nothing here: the core
// keeps its texts as they are, and the desktop translates them where it
// shows them, in the context named.
#pragma once

#define QUON_TEXT(context, text) text
