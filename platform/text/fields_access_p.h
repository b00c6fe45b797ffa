// Inside the platform layer: the text fields' interfaces on a screen reader (fields_access.cpp),
// one line and several lines, for Qt's line edits and multi-line boxes whatever made them.
// Part of text/, for windows/; uses access/ below it. Install them once, as the application starts.
#pragma once

class QAccessibleInterface;
class QLineEdit;
class QPlainTextEdit;

namespace plat {

// Installs the factory that gives every line edit (a combo box's too) and every multi-line box
// its interface, once per application; Qt asks it before its own.
void installFieldAccessibility();

// A line edit's accessible interface: its text read item by item, the end included, and its
// attributes as one run.
QAccessibleInterface* makeLineEditAccessible(QLineEdit* edit);
// A multi-line box's, editable or read-only: the same, its lines the lines it shows.
QAccessibleInterface* makeTextEditAccessible(QPlainTextEdit* box);

}  // namespace plat
